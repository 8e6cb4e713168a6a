# The Latin hand as an OCR engine (tesseract and its English model) reads it:
# every English sample drawn by the game's renderer at 20- and 32-pixel cells
# must be read at least 90 and 95 % right (docs/legibility.md). The engine is
# one of the packages scripts/setup.sh installs.
find_program(TESSERACT tesseract)
if(NOT TESSERACT)
  message(FATAL_ERROR "tesseract is not installed: scripts/setup.sh installs it (tesseract-ocr, tesseract-ocr-eng)")
endif()
execute_process(COMMAND ${TESSERACT} --list-langs OUTPUT_VARIABLE langs ERROR_VARIABLE langs)
if(NOT langs MATCHES "\neng")
  message(FATAL_ERROR "tesseract has no English model: scripts/setup.sh installs it (tesseract-ocr-eng)")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${PEKLEGIBLE} english ${DATA_DIR} ${WORK_DIR} --sizes 20,32 --seeds 1,2,3,4,5,6,7,8
                        --confusions 8 --require 20:90,32:95
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Latin hand reads below its figures (exit status ${status}); the readings are in "
                      "${WORK_DIR}/english-readings.tsv\n${err}")
endif()
