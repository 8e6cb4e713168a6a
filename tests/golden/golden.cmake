# Golden runs of the headless frame tool: fixed seeds and scripted input, each
# compared line by line with its file in tests/golden/: the --trace output of
# every tick and the SHA-256 of the pictures drawn at chosen ticks. Any change
# of behaviour (rules, the order of random draws, drawing) shows here.
#
# Refresh on purpose only, and say why in the commit:
#   cmake -DPEKSHOT=build/pekshot -DDATA_DIR=build -DGOLDEN_DIR=tests/golden \
#         -DOUT_DIR=build/golden -DUPDATE=ON -P tests/golden/golden.cmake
# -DONLY="name;name" runs (or writes) only the named cases.
#
# Each case: name, then pekshot's arguments. Pictures every PNG_EVERY ticks.
cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
set(PNG_EVERY 100)
set(CASES
  "title|--seed 1 --start EnterTitle --ticks 1400"
  "title_small|--seed 5 --start EnterTitle --ticks 400 --size 320x240"
  "kak_play_race|--seed 2 --start KakStartPlay --ticks 1500 --input @race_input.txt --name ぺけ"
  "kak_play_keys|--seed 2 --start KakStartPlay --ticks 1200 --input @keys_input.txt --name ぺけ"
  "kak_play_wide|--seed 9 --start KakStartPlay --ticks 600 --input @race_input.txt --size 1024x600"
  "kak_attract|--seed 3 --start KakStartAttract --ticks 700"
  "kak_title_card|--seed 4 --start KakStartTitleCard --ticks 900"
  "kak_instructions|--seed 6 --start KakStartInstructions --ticks 600"
  "tob_play|--seed 2 --start TobStartPlay --ticks 1300 --input @tob_input.txt --name ぺけ"
  "tob_attract|--seed 3 --start TobStartAttract --ticks 700"
  "tob_title_card|--seed 4 --start TobStartTitleCard --ticks 900"
  "tob_instructions|--seed 6 --start TobStartInstructions --ticks 600"
  "gfi_play|--seed 2 --start GfiStartPlay --ticks 900 --input @gfi_input.txt --name ぺけ"
  "gfi_attract|--seed 3 --start GfiStartAttract --ticks 700"
  "gfi_title_card|--seed 4 --start GfiStartTitleCard --ticks 200"
  "gfi_instructions|--seed 6 --start GfiStartInstructions --ticks 600"
  "ook_play|--seed 2 --start OokStartPlay --ticks 500 --input @tug_input.txt --name ぺけ"
  "ook_attract|--seed 3 --start OokStartAttract --ticks 700"
  "ook_title_card|--seed 4 --start OokStartTitleCard --ticks 700"
  "ook_instructions|--seed 6 --start OokStartInstructions --ticks 500"
  "hng_play|--seed 2 --start HngStartPlay --ticks 900 --input @hng_input.txt --name ぺけ"
  "hng_attract|--seed 3 --start HngStartAttract --ticks 500"
  "hng_title_card|--seed 4 --start HngStartTitleCard --ticks 600"
  "hng_instructions|--seed 6 --start HngStartInstructions --ticks 400"
  "saver|--saver --seed 1 --ticks 1200"
  "saver_seed7|--saver --seed 7 --ticks 900"
  "saver_wide|--saver --seed 11 --ticks 600 --size 1024x600"
)

if(NOT PEKSHOT OR NOT DATA_DIR OR NOT GOLDEN_DIR OR NOT OUT_DIR)
  message(FATAL_ERROR "needs -DPEKSHOT, -DDATA_DIR, -DGOLDEN_DIR and -DOUT_DIR")
endif()

# A folder of its own with only the drawing files: no .hsc or pek.cfg of
# another run changes what the tables hold.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR}/work)
foreach(data hira.ldt latin.ldt man.ldt dlch.ldt)
  file(COPY ${DATA_DIR}/${data} DESTINATION ${OUT_DIR}/work)
endforeach()

set(failed "")
foreach(case IN LISTS CASES)
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} name)
  if(ONLY AND NOT name IN_LIST ONLY)
    continue()
  endif()
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${case}" ${from} -1 args)
  string(REPLACE "@" "${GOLDEN_DIR}/" args "${args}")
  separate_arguments(args UNIX_COMMAND "${args}")
  list(FIND args --ticks at)
  math(EXPR at "${at} + 1")
  list(GET args ${at} ticks)

  set(pngs "")
  foreach(tick RANGE 0 ${ticks} ${PNG_EVERY})
    list(APPEND pngs --png ${tick}:${OUT_DIR}/${name}_${tick}.png)
  endforeach()
  execute_process(COMMAND ${PEKSHOT} ${args} --trace ${pngs}
                  WORKING_DIRECTORY ${OUT_DIR}/work
                  RESULT_VARIABLE status OUTPUT_VARIABLE trace ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${name}: pekshot exit status ${status}\n${err}")
    continue()
  endif()

  set(actual "${trace}")
  foreach(tick RANGE 0 ${ticks} ${PNG_EVERY})
    file(SHA256 ${OUT_DIR}/${name}_${tick}.png hash)
    string(APPEND actual "png tick=${tick} sha256=${hash}\n")
  endforeach()
  file(WRITE ${OUT_DIR}/${name}.txt "${actual}")

  if(UPDATE)
    file(WRITE ${GOLDEN_DIR}/${name}.txt "${actual}")
    message(STATUS "${name}: golden file written")
  elseif(NOT EXISTS ${GOLDEN_DIR}/${name}.txt)
    message(SEND_ERROR "${name}: no golden file ${GOLDEN_DIR}/${name}.txt")
  else()
    file(READ ${GOLDEN_DIR}/${name}.txt expected)
    if(NOT expected STREQUAL actual)
      # Name the first line that differs; the whole run is in OUT_DIR.
      string(REPLACE "\n" ";" expected_lines "${expected}")
      string(REPLACE "\n" ";" actual_lines "${actual}")
      list(LENGTH expected_lines n_expected)
      list(LENGTH actual_lines n_actual)
      set(i 0)
      set(where "the line counts differ (${n_expected} expected, ${n_actual} now)")
      while(i LESS n_expected AND i LESS n_actual)
        list(GET expected_lines ${i} e)
        list(GET actual_lines ${i} a)
        if(NOT e STREQUAL a)
          math(EXPR line "${i} + 1")
          set(where "line ${line}: expected \"${e}\", now \"${a}\"")
          break()
        endif()
        math(EXPR i "${i} + 1")
      endwhile()
      message(SEND_ERROR "${name}: differs from ${GOLDEN_DIR}/${name}.txt, ${where}; "
                         "this run: ${OUT_DIR}/${name}.txt")
      list(APPEND failed ${name})
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "golden runs changed: ${failed}")
endif()
