# In a folder without the drawing files pekshot stops with the game's message
# for the first missing one and exit status 1.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${PEKSHOT} --ticks 3 --trace WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, expected 1\n${err}")
endif()
if(NOT err MATCHES "ﾌｧｲﾙ hira.ldt が見つかりません")
  message(FATAL_ERROR "expected the message for hira.ldt, got:\n${err}")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "no tick should run, but it printed:\n${out}")
endif()
file(GLOB left ${WORK_DIR}/*)
if(left)
  message(FATAL_ERROR "it wrote files: ${left}")
endif()
