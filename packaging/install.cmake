# The install rules and the Debian package: the programs in games/, the drawing
# data, the help and the translations in share/pekgame, the desktop entry, the
# icon, AppStream metadata, the manual pages (English, and Japanese under
# man/ja), the package's documents, and the saver's place and description for
# xscreensaver. Included by the top-level CMakeLists.txt
# after qt/, so that it sees which programs exist.
set(PEK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PEK_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(PEK_APP_ID io.github.pekgame.pekgame)
file(MAKE_DIRECTORY ${PEK_PACKAGING_OUT})

# Manual pages and the changelog go in compressed, reproducibly (no name or time).
set(PEK_GZIPPED "")
file(MAKE_DIRECTORY ${PEK_PACKAGING_OUT}/man/ja)
foreach(file pekgame.6 peksaver.6 changelog man/ja/pekgame.6 man/ja/peksaver.6)
  add_custom_command(
    OUTPUT ${PEK_PACKAGING_OUT}/${file}.gz
    COMMAND gzip -9 -n -c ${PEK_PACKAGING_DIR}/${file} > ${PEK_PACKAGING_OUT}/${file}.gz
    DEPENDS ${PEK_PACKAGING_DIR}/${file}
    COMMENT "Compressing ${file}")
  list(APPEND PEK_GZIPPED ${PEK_PACKAGING_OUT}/${file}.gz)
endforeach()
add_custom_target(pekpackaging ALL DEPENDS ${PEK_GZIPPED})

set(PEK_SHARE ${CMAKE_INSTALL_DATADIR}/pekgame)
set(PEK_DOC ${CMAKE_INSTALL_DATADIR}/doc/pekgame)

if(TARGET pekgame)
  install(TARGETS pekgame RUNTIME DESTINATION ${PEK_INSTALL_GAMESDIR})
  # Beside the data, as in the build folder: the help in each language (the
  # translations of the texts are built into the program).
  install(FILES ${CMAKE_BINARY_DIR}/hira.ldt ${CMAKE_BINARY_DIR}/latin.ldt ${CMAKE_BINARY_DIR}/man.ldt
                ${CMAKE_BINARY_DIR}/dlch.ldt ${PEK_HELP_BUILT}
          DESTINATION ${PEK_SHARE})
  install(FILES ${PEK_PACKAGING_DIR}/pekgame.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PEK_PACKAGING_DIR}/pekgame.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME ${PEK_APP_ID}.metainfo.xml)
  foreach(size ${PEK_ICON_SIZES})
    install(FILES ${PEK_ICON_DIR}/pekgame-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME pekgame.png)
  endforeach()
  install(FILES ${PEK_PACKAGING_OUT}/pekgame.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${PEK_PACKAGING_OUT}/man/ja/pekgame.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)
  install(FILES ${PEK_PACKAGING_DIR}/copyright ${PEK_PACKAGING_OUT}/changelog.gz DESTINATION ${PEK_DOC})
endif()

# The saver: in games/ with the game, linked from xscreensaver's folder of
# savers, and described for its settings dialog.
if(TARGET peksaver)
  install(TARGETS peksaver RUNTIME DESTINATION ${PEK_INSTALL_GAMESDIR})
  install(FILES ${PEK_PACKAGING_OUT}/peksaver.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${PEK_PACKAGING_OUT}/man/ja/peksaver.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)
  file(RELATIVE_PATH PEK_SAVER_FROM_HACKS ${CMAKE_INSTALL_FULL_LIBEXECDIR}/xscreensaver
       ${CMAKE_INSTALL_PREFIX}/${PEK_INSTALL_GAMESDIR}/peksaver)
  file(CREATE_LINK ${PEK_SAVER_FROM_HACKS} ${PEK_PACKAGING_OUT}/peksaver SYMBOLIC)
  install(FILES ${PEK_PACKAGING_OUT}/peksaver DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
  install(FILES ${PEK_PACKAGING_DIR}/peksaver.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
endif()

# cpack -G DEB: pekgame_<version>_<arch>.deb, its library dependencies found
# by dpkg-shlibdeps, the Japanese font named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pekgame)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sports-parody game played by rubbing the mouse")
# The long description, without the synopsis (CPack puts that first).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Peketakun Hi! (ぺけたくんハイ!) takes its hero through five absurd events:
a street race up a stepped slope, a vaulting box that grows under him, a tug
of war over a person, a person thrown off a cliff and an escape across a
burning roof. Rub the mouse to run and press a button for the action.
Everything is drawn in wobbling, hand-drawn strokes. Every event and the
challenge run of all five keep a table of the three best results. The menus,
dialogs, help and manual pages are in English, and in Japanese on a Japanese
system.")
if(TARGET peksaver)
  string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION "
.
The package also holds peksaver, a screen saver for xscreensaver that
plays the five events by itself.")
endif()
set(PEK_PACKAGE_MAINTAINER "pekgame developers <pekgame@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT ${PEK_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PEK_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
if(TARGET peksaver)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
