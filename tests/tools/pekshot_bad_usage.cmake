# Wrong options and input files are refused with exit status 2 and a message
# that points at the fault, before anything runs.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/negative.txt "5 0\n-3 1\n")
file(WRITE ${WORK_DIR}/button2.txt "# travel button\n0 2\n")
file(WRITE ${WORK_DIR}/extra.txt "1 0 7\n")
file(WRITE ${WORK_DIR}/keys.txt "1 0 LR\n2 0 LQ\n")
file(WRITE ${WORK_DIR}/keys_extra.txt "1 0 LR\n1 0 RL x\n")

# Each case: arguments separated by "|", then "=>", then the expected message.
set(cases
  "--size|640=>--size"
  "--size|0x480=>--size"
  "--size|640x99999=>--size"
  "--seed|-1=>--seed"
  "--ticks|ten=>--ticks"
  "--png|5=>--png"
  "--png|3:=>--png"
  "--ticks|2|--png|3:x.png=>beyond --ticks"
  "--input|${WORK_DIR}/nothing.txt=>cannot read"
  "--input|${WORK_DIR}/negative.txt=>negative.txt:2:"
  "--input|${WORK_DIR}/button2.txt=>button2.txt:2:"
  "--input|${WORK_DIR}/extra.txt=>extra.txt:1:"
  "--input|${WORK_DIR}/keys.txt=>keys.txt:2:"
  "--input|${WORK_DIR}/keys_extra.txt=>keys_extra.txt:2:"
  "--colour=>unknown option --colour"
  "--seed=>needs a value"
  "--saver|--start|KakStartPlay=>--saver takes no"
  "--saver|--input|${WORK_DIR}/extra.txt=>--saver takes no"
  "--saver|--name|x=>--saver takes no")
foreach(case IN LISTS cases)
  string(FIND "${case}" "=>" split)
  string(SUBSTRING "${case}" 0 ${split} args)
  math(EXPR from "${split} + 2")
  string(SUBSTRING "${case}" ${from} -1 expected)
  string(REPLACE "|" ";" args "${args}")
  execute_process(COMMAND ${PEKSHOT} ${args} WORKING_DIRECTORY ${WORK_DIR}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 2)
    message(SEND_ERROR "${args}: exit status ${status}, expected 2\n${err}")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${args}: expected a message with \"${expected}\", got:\n${err}")
  endif()
  if(NOT out STREQUAL "")
    message(SEND_ERROR "${args}: nothing should run, but it printed:\n${out}")
  endif()
endforeach()
file(GLOB written ${WORK_DIR}/*.png)
if(written)
  message(SEND_ERROR "pictures were written: ${written}")
endif()
