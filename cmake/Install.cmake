# Installation. Zorvadi lives in a folder of its own: bin/ holds zorvadi, tallibox and the class
# board tallibox-board, and the
# Resources folder lies beside bin/, where the program looks for it. A teacher's key file goes
# into that bin/ folder, beside the program.
#
#   cmake --install build --prefix /opt/zorvadi      -> /opt/zorvadi/bin, /opt/zorvadi/Resources
#
# For the Debian package (ZORVADI_SYSTEM_LAYOUT=ON, prefix /usr) the program's folder is
# /usr/lib/zorvadi, with /usr/bin/zorvadi, /usr/bin/tallibox and /usr/bin/tallibox-board as links,
# a menu entry, an icon and AppStream metadata for the program and for the class board, and the
# Debian copyright file.
option(ZORVADI_SYSTEM_LAYOUT "Install as a system package under lib/zorvadi with links in bin" OFF)

if(ZORVADI_SYSTEM_LAYOUT)
  set(ZORVADI_APP_DIR lib/zorvadi)
else()
  set(ZORVADI_APP_DIR .)
endif()

install(TARGETS zorvadi RUNTIME DESTINATION ${ZORVADI_APP_DIR}/bin)
# The modules the program loads from its own folder when first needed: the audio output (first
# sound), the print dialog (first certificate), the report sender (first report) and the voice of
# Read Aloud (first opening of its menu).
install(TARGETS zorvadi_audio zorvadi_print zorvadi_report zorvadi_speech LIBRARY DESTINATION ${ZORVADI_APP_DIR}/bin)
if(TARGET tallibox)
  install(TARGETS tallibox tallibox-board RUNTIME DESTINATION ${ZORVADI_APP_DIR}/bin)
endif()
install(DIRECTORY ${ZORVADI_RESOURCE_DIR}/ DESTINATION ${ZORVADI_APP_DIR}/Resources
        PATTERN "zorvadi.png" EXCLUDE)

if(ZORVADI_SYSTEM_LAYOUT)
  foreach(_program zorvadi tallibox tallibox-board)
    install(CODE "
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
      file(CREATE_LINK ../lib/zorvadi/bin/${_program}
           \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${_program}\" SYMBOLIC)")
  endforeach()
  install(FILES ${ZORVADI_DESKTOP_FILE} DESTINATION share/applications)
  install(FILES ${ZORVADI_METAINFO_FILE} DESTINATION share/metainfo)
  install(FILES ${ZORVADI_RESOURCE_DIR}/zorvadi.png DESTINATION share/icons/hicolor/256x256/apps)
  install(FILES ${ZORVADI_BOARD_DESKTOP_FILE} DESTINATION share/applications)
  install(FILES ${ZORVADI_BOARD_METAINFO_FILE} DESTINATION share/metainfo)
  install(FILES ${ZORVADI_RESOURCE_DIR}/tallibox-board.png DESTINATION share/icons/hicolor/256x256/apps)
  # The licence as Debian states it: machine-readable, pointing to the GPL text every Debian
  # system has in /usr/share/common-licenses.
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/zorvadi)
else()
  # A folder of its own carries the licence's full text.
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${ZORVADI_APP_DIR})
endif()

# Debian package: cpack -G DEB in a build configured with -DZORVADI_SYSTEM_LAYOUT=ON
# -DCMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGE_NAME zorvadi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZORVADI_SUPPORT_MAIL}")
set(CPACK_PACKAGE_VENDOR "The Zorvadi developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Division practice for pupils, with a classroom score collector")
set(CPACK_PACKAGE_DESCRIPTION "Zorvadi drills simple division facts and long division, with and
without remainders, keeps score and time, and prints a certificate. It can be
played with the keyboard alone and speaks to screen readers. With a teacher's
key file it reports each finished round to the score collector tallibox on
the local network, and the teacher's class board tallibox-board shows the
class live: who has finished, each pupil over the weeks, and which facts and
steps of long division the class should practise.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs go into the package without their debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# tallibox and the class board keep their store in a SQLite file through Qt's SQLite driver, a
# plugin that the library dependencies do not show; the PostgreSQL driver only for a store on a
# server. The board's charts (Qt Charts) come with its library dependencies.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libqt6sql6-psql")
# A voice for Read Aloud (the speech library itself comes with the module's shared-library
# dependencies). Without one the program runs as well, with Read Aloud switched off.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-speech-flite-plugin")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORVADI_INFO_URL}")
include(CPack)
