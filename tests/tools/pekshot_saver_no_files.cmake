# The saver reads no files: in an empty folder pekshot --saver runs its title
# and clips from the built-in tables, draws a picture and writes nothing else.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${PEKSHOT} --saver --seed 3 --ticks 300 --trace --png 300:${WORK_DIR}/last.png
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}, expected 0\n${err}")
endif()
string(REGEX MATCHALL "tick=[0-9]+ " ticks "${out}")
list(LENGTH ticks count)
if(NOT count EQUAL 300)
  message(FATAL_ERROR "expected 300 trace lines, got ${count}")
endif()
# Within 300 ticks the title hands over to clips (negative scene ids) and back.
if(NOT out MATCHES "scene=-[2-6] " OR NOT out MATCHES "scene=0 .*scene=-[2-6] .*scene=0 ")
  message(FATAL_ERROR "no clip between two titles in the trace:\n${out}")
endif()
file(GLOB left RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
if(NOT left STREQUAL "last.png")
  message(FATAL_ERROR "expected only last.png in the folder, found: ${left}")
endif()
