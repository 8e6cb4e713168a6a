# The drawing data: ldtc compiles data/*.pekd into the four .ldt files beside
# the programs and into the screen saver's built-in lists (pekdata_builtin),
# so both always come from the same source.
add_executable(ldtc ldtc.cpp)
# Header-only helpers (the record format, little-endian): ldtc does not link the core.
target_include_directories(ldtc PRIVATE ${PROJECT_SOURCE_DIR}/src)

set(PEK_DATA_SOURCES
    ${PROJECT_SOURCE_DIR}/data/glyphs.pekd
    ${PROJECT_SOURCE_DIR}/data/figures.pekd
    ${PROJECT_SOURCE_DIR}/data/links.pekd
    ${PROJECT_SOURCE_DIR}/data/latin.pekd)
set(PEK_DATA_FILES
    ${CMAKE_BINARY_DIR}/hira.ldt
    ${CMAKE_BINARY_DIR}/man.ldt
    ${CMAKE_BINARY_DIR}/dlch.ldt
    ${CMAKE_BINARY_DIR}/latin.ldt)
set(PEK_BUILTIN_LISTS ${CMAKE_CURRENT_BINARY_DIR}/builtin_lists.cpp)

add_custom_command(
  OUTPUT ${PEK_DATA_FILES} ${PEK_BUILTIN_LISTS}
  COMMAND ldtc -o ${CMAKE_BINARY_DIR} --lists ${PEK_BUILTIN_LISTS} ${PEK_DATA_SOURCES}
  DEPENDS ldtc ${PEK_DATA_SOURCES}
  COMMENT "Compiling the drawing data (hira.ldt, man.ldt, dlch.ldt, latin.ldt, built-in lists)"
  VERBATIM)
add_custom_target(pekdata ALL DEPENDS ${PEK_DATA_FILES} ${PEK_BUILTIN_LISTS})

# The lists are data only; the core unpacks them (saver/builtin_data.h) and
# links them, so that any program can start the saver.
add_library(pekdata_builtin STATIC ${PEK_BUILTIN_LISTS})
target_include_directories(pekdata_builtin PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_dependencies(pekdata_builtin pekdata)
target_link_libraries(pekcore PUBLIC pekdata_builtin)

# pekcontact: the contact sheets of the drawing data, drawn by the game's own
# renderer (docs/contact-sheet.png, docs/text-sheet.png, docs/kana-sheet.png,
# docs/latin-sheet.png, docs/english-sheet.png):
#   build/pekcontact build docs/contact-sheet.png docs/text-sheet.png docs/kana-sheet.png \
#       docs/latin-sheet.png docs/english-sheet.png
add_executable(pekcontact contact_sheet.cpp)
target_link_libraries(pekcontact PRIVATE pekcore pekpng)
add_dependencies(pekcontact pekdata)

# peklegible: how well the glyphs and the Latin hand read to an OCR engine at
# each size (scripts/check-legibility.sh, docs/legibility.md); the test
# legibility.latin holds the Latin hand to its figures.
add_library(peklegiblescore STATIC legibility_score.cpp)
target_include_directories(peklegiblescore PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
add_executable(peklegible legibility.cpp)
target_link_libraries(peklegible PRIVATE pekcore pekpng peklegiblescore)
add_dependencies(peklegible pekdata)

# The catalogues of the program's texts: textc compiles translations/*.ts
# into one source (library pektexts) that the core's language module reads
# (src/lang/catalogue.h). The core links it, so every program and test has
# the same texts in every language.
add_executable(textc textc.cpp)
file(GLOB PEK_TS_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/pekgame_*.ts)
set(PEK_CATALOGUES ${CMAKE_CURRENT_BINARY_DIR}/catalogues.cpp)
add_custom_command(
  OUTPUT ${PEK_CATALOGUES}
  COMMAND textc -o ${PEK_CATALOGUES} ${PEK_TS_SOURCES}
  DEPENDS textc ${PEK_TS_SOURCES}
  COMMENT "Compiling the text catalogues (translations/*.ts)"
  VERBATIM)
add_library(pektexts STATIC ${PEK_CATALOGUES})
target_include_directories(pektexts PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pekcore PUBLIC pektexts)
