# An unknown start routine is refused with exit status 2 and a list of the
# routines that exist.
execute_process(COMMAND ${PEKSHOT} --start NoSuchRoutine --ticks 1
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "exit status ${status}, expected 2\n${err}")
endif()
if(NOT err MATCHES "NoSuchRoutine" OR NOT err MATCHES "known: .*EnterTitle")
  message(FATAL_ERROR "the message does not name the routine and list the known ones:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "nothing should run, but it printed:\n${out}")
endif()
