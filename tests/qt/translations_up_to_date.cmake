# The translations hold exactly what lupdate makes from the sources now: a
# copy of each .ts file brought up to date must come out unchanged (no text
# missing, none left over) and with no unfinished entry.
# -DLUPDATE=<lupdate> -DLIST_FILE=<sources and -I folders, one a line>
# -DTS_FILES=<files joined by "|"> -DOPTIONS=<lupdate options joined by "|">
# -DWORK_DIR=<scratch folder>
string(REPLACE "|" ";" ts_files "${TS_FILES}")
string(REPLACE "|" ";" options "${OPTIONS}")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
if(NOT ts_files)
  message(FATAL_ERROR "no translations given")
endif()
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} ${options} @${LIST_FILE} -ts ${copy}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
  endif()
  message(STATUS "${name}: ${out}")
  file(READ ${ts} before)
  file(READ ${copy} after)
  if(NOT before STREQUAL after)
    execute_process(COMMAND diff -u ${ts} ${copy} OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "${name} is not up to date with the sources; bring it up to date with "
                        "`cmake --build build --target pekqt_lupdate` and translate what is new:\n${diff}")
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\""
         open "${after}")
  if(open OR after MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    message(FATAL_ERROR "${name} has entries without a finished translation:\n${open}")
  endif()
endforeach()
