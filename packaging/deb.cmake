# The Debian package, made by `cpack -G DEB` in a build (scripts/build-deb.sh
# makes the build and the package): every drill with its files
# (program_files.cmake), stripped, with the copyright file and the changelog
# in share/doc/mathdrills, and the libraries it needs found by
# dpkg-shlibdeps. Included after everything that installs.
include(GNUInstallDirs)
set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/mathdrills)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${doc})
if(Python3_Interpreter_FOUND AND DRILLS_CHANGELOG)
  set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
    COMMAND ${Python3_EXECUTABLE} -B ${DRILLS_CHANGELOG_TOOL} ${DRILLS_CHANGELOG} debian ${changelog}
            mathdrills "${DRILLS_MAINTAINER}"
    DEPENDS ${DRILLS_CHANGELOG} ${DRILLS_CHANGELOG_TOOL}
    COMMENT "Debian changelog from CHANGELOG.md"
    VERBATIM)
  add_custom_target(debian_changelog ALL DEPENDS ${changelog})
  install(FILES ${changelog} DESTINATION ${doc})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mathdrills)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DRILLS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The synopsis, then the long description; CPack indents its lines and marks
# the empty one between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard drills for students of technical mathematics")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Five practice programs, each with its own window, menu entry and manual
page: the geometry of circles, oblique triangles with the laws of sines and
cosines, equations with one unknown solved step by step, English-metric unit
conversions, and combined algebraic operations.

Each drill explains the rule it practises, poses its problems in a shuffled
order, gives further attempts, shows the expected answer when they are used
up, and asks whether to go on. The drills show the screen of an old colour
PC, in a window or, for the drills without figures, in a terminal.")
include(CPack)
