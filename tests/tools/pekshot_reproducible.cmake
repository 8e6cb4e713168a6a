# The same seed and input give the same trace and the same pictures, and the
# trace has one line per tick; another seed gives another picture.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
set(TICKS 400)

function(run_pekshot name seed)
  execute_process(COMMAND ${PEKSHOT} --seed ${seed} --input ${INPUT} --ticks ${TICKS} --trace
                          --png 0:${OUT_DIR}/${name}_0.png --png ${TICKS}:${OUT_DIR}/${name}_last.png
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${name}: exit status ${status}\n${err}")
  endif()
  set(${name}_trace "${out}" PARENT_SCOPE)
endfunction()

function(expect_same_file a b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a} ${b} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()

run_pekshot(first 7)
run_pekshot(second 7)
run_pekshot(other 8)

if(NOT first_trace STREQUAL second_trace)
  message(FATAL_ERROR "the traces differ:\n${first_trace}\n---\n${second_trace}")
endif()
string(REGEX MATCHALL "tick=[0-9]+ scene=-?[0-9]+ phase=-?[0-9]+\n" lines "${first_trace}")
list(LENGTH lines count)
if(NOT count EQUAL TICKS)
  message(FATAL_ERROR "expected ${TICKS} trace lines, got ${count}:\n${first_trace}")
endif()
if(NOT first_trace MATCHES "^tick=1 scene=0 phase=0\n" OR NOT first_trace MATCHES "\ntick=${TICKS} ")
  message(FATAL_ERROR "the trace does not run from tick 1 on the title to tick ${TICKS}:\n${first_trace}")
endif()

expect_same_file(${OUT_DIR}/first_0.png ${OUT_DIR}/second_0.png)
expect_same_file(${OUT_DIR}/first_last.png ${OUT_DIR}/second_last.png)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/first_0.png ${OUT_DIR}/other_0.png
                RESULT_VARIABLE differ)
if(NOT differ)
  message(FATAL_ERROR "seeds 7 and 8 drew the same first frame: the seed is not used")
endif()
