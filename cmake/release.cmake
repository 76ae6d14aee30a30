# The release: who makes it, where problems go, and its date, read from
# CHANGELOG.md, whose newest entry must be the project's version. The manual
# pages, the AppStream metadata and the Debian package use these.
#
#   DRILLS_RELEASE_DATE    YYYY-MM-DD of the newest release in CHANGELOG.md
set(DRILLS_BUG_REPORT_URL "${PROJECT_HOMEPAGE_URL}/issues" CACHE STRING
  "Where --help, the manual pages and the AppStream metadata send problem reports")
set(DRILLS_MAINTAINER "mathdrills maintainers <maintainers@mathdrills.example.org>" CACHE STRING
  "Maintainer of the Debian package, also named in its changelog")

find_package(Python3 COMPONENTS Interpreter QUIET)
set(DRILLS_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(DRILLS_CHANGELOG_TOOL ${PROJECT_SOURCE_DIR}/packaging/changelog.py)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${DRILLS_CHANGELOG} ${DRILLS_CHANGELOG_TOOL})
if(Python3_Interpreter_FOUND)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} -B ${DRILLS_CHANGELOG_TOOL} ${DRILLS_CHANGELOG} date ${PROJECT_VERSION}
    OUTPUT_VARIABLE DRILLS_RELEASE_DATE ERROR_VARIABLE problem RESULT_VARIABLE status
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${problem}")
  endif()
else()
  string(TIMESTAMP DRILLS_RELEASE_DATE "%Y-%m-%d" UTC)
  message(STATUS "Without Python 3 the release date is today's and no changelog is packaged")
endif()

# The version for the scripts (the web pages' footer).
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
file(WRITE ${CMAKE_BINARY_DIR}/packaging/version "${PROJECT_VERSION}\n")

# AppStream ids are reverse domain names: the homepage's, then the program.
set(DRILLS_APPSTREAM_PREFIX "org.example.mathdrills" CACHE STRING
  "AppStream component ids are this, a dot and the program's short name")
set(DRILLS_SCREENSHOT_URL "${PROJECT_HOMEPAGE_URL}/screens" CACHE STRING
  "Where the pictures of docs/screens/ are published, for the AppStream screenshots")
