# What a drill installs beside itself, all under its installed name
# mathdrills-NAME (the build tree keeps the short name NAME):
#   bin/mathdrills-NAME                                  the program, stripped by --strip
#   share/applications/mathdrills-NAME.desktop           its menu entry
#   share/icons/hicolor/SIZExSIZE/apps/mathdrills-NAME.png, .../scalable/apps/mathdrills-NAME.svg
#   share/metainfo/PREFIX.NAME.metainfo.xml              its AppStream metadata
#   share/man/man1/mathdrills-NAME.1.gz                  its manual page
# The window class (hosts/launcher/window_class.h), StartupWMClass, Icon and
# Exec all say mathdrills-NAME. Everything is made in share/ of the build
# tree, laid out as it is installed.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(DRILLS_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(DRILLS_ICON_SIZES 16 24 32 48 64 128 256)
find_package(Python3 COMPONENTS Interpreter QUIET)
find_program(DRILLS_GZIP gzip)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "Icons and the AppStream release notes need Python 3: without it there are no icons")
endif()

# The AppStream release notes, from CHANGELOG.md (cmake/release.cmake), when
# the project has them.
set(DRILLS_APPSTREAM_RELEASES "")
if(Python3_Interpreter_FOUND AND DRILLS_CHANGELOG)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} -B ${DRILLS_CHANGELOG_TOOL} ${DRILLS_CHANGELOG} appstream
            ${CMAKE_BINARY_DIR}/packaging/releases.xml
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "CHANGELOG.md could not be read")
  endif()
  file(READ ${CMAKE_BINARY_DIR}/packaging/releases.xml DRILLS_APPSTREAM_RELEASES)
  string(STRIP "${DRILLS_APPSTREAM_RELEASES}" DRILLS_APPSTREAM_RELEASES)
endif()

# `text` written for a manual page: dashes and signs as roff names them.
function(_drills_roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE "–" "\\(en" text "${text}")
  string(REPLACE "×" "\\(mu" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `text` in lines of at most 78 bytes, broken at spaces, as a manual page's
# source wants them.
function(_drills_wrap out text)
  string(REPLACE " " ";" words "${text}")
  set(lines "")
  set(line "")
  foreach(word ${words})
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL "")
      set(line "${word}")
    elseif(length GREATER 78)
      string(APPEND lines "${line}\n")
      set(line "${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${out} "${lines}${line}" PARENT_SCOPE)
endfunction()

# `text` written for XML.
function(_drills_xml out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The files of the drill NAME, whose executable target is NAME: TITLE and
# SUMMARY (a sentence ending in a full stop) describe it, SCREEN is text or
# graphics.
function(drills_program_files name title summary screen)
  set(installed mathdrills-${name})
  set(share ${CMAKE_BINARY_DIR}/share)
  string(REGEX REPLACE "\\.$" "" phrase "${summary}")
  string(TOLOWER "${title}" words)
  string(REPLACE " " ";" words "${words}")

  install(PROGRAMS $<TARGET_FILE:${name}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${installed})
  # install(PROGRAMS) is not stripped by --strip as targets are: done here.
  if(CMAKE_STRIP)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${installed}\")
    endif()")
  endif()

  # The menu entry.
  set(DESKTOP_PROGRAM ${installed})
  set(DESKTOP_NAME "${title}")
  set(DESKTOP_COMMENT "${phrase}")
  list(JOIN words ";" DESKTOP_KEYWORDS)
  set(DESKTOP_KEYWORDS "${DESKTOP_KEYWORDS};")
  configure_file(${DRILLS_PACKAGING_DIR}/program.desktop.in ${share}/applications/${installed}.desktop @ONLY)
  install(FILES ${share}/applications/${installed}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # The icons, drawn by a script at every size.
  if(Python3_Interpreter_FOUND)
    set(icons "")
    foreach(size ${DRILLS_ICON_SIZES})
      list(APPEND icons ${share}/icons/hicolor/${size}x${size}/apps/${installed}.png)
      install(FILES ${share}/icons/hicolor/${size}x${size}/apps/${installed}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    list(APPEND icons ${share}/icons/hicolor/scalable/apps/${installed}.svg)
    install(FILES ${share}/icons/hicolor/scalable/apps/${installed}.svg
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    add_custom_command(OUTPUT ${icons}
      COMMAND ${Python3_EXECUTABLE} -B ${DRILLS_PACKAGING_DIR}/make_icon.py ${name} ${share}/icons/hicolor
      DEPENDS ${DRILLS_PACKAGING_DIR}/make_icon.py ${DRILLS_PACKAGING_DIR}/pngio.py
      COMMENT "Icons of ${name}"
      VERBATIM)
    add_custom_target(${name}_icons ALL DEPENDS ${icons})
  endif()

  # The AppStream metadata.
  set(METAINFO_ID ${DRILLS_APPSTREAM_PREFIX}.${name})
  set(METAINFO_PROGRAM ${installed})
  _drills_xml(METAINFO_NAME "${title}")
  _drills_xml(METAINFO_SUMMARY "${phrase}")
  if(screen STREQUAL "graphics")
    set(METAINFO_SCREEN
      "It draws the figures of its problems on the graphics screen and opens a window on the desktop.")
  else()
    set(METAINFO_SCREEN "It opens a window on the desktop, and without a display runs in a terminal \
of at least 80 by 25 characters.")
  endif()
  set(METAINFO_KEYWORDS "")
  foreach(word ${words})
    string(APPEND METAINFO_KEYWORDS "    <keyword>${word}</keyword>\n")
  endforeach()
  set(METAINFO_SCREENSHOTS "")
  set(kind default)
  foreach(picture "${name}:The first screen" "${name}-problem:A problem with its figure")
    string(REPLACE ":" ";" picture "${picture}")
    list(GET picture 0 file)
    list(GET picture 1 caption)
    if(EXISTS ${PROJECT_SOURCE_DIR}/docs/screens/${file}.png)
      string(APPEND METAINFO_SCREENSHOTS "    <screenshot type=\"${kind}\">
      <caption>${caption}</caption>
      <image type=\"source\" width=\"640\" height=\"350\">${DRILLS_SCREENSHOT_URL}/${file}.png</image>
    </screenshot>\n")
      set(kind extra)
    endif()
  endforeach()
  set(METAINFO_RELEASES "${DRILLS_APPSTREAM_RELEASES}")
  set(metainfo ${share}/metainfo/${METAINFO_ID}.metainfo.xml)
  configure_file(${DRILLS_PACKAGING_DIR}/program.metainfo.xml.in ${metainfo} @ONLY)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # The manual page is made once every drill is known, for its SEE ALSO
  # (drills_manual_pages).
  set_property(GLOBAL APPEND PROPERTY DRILLS_MANUAL_PAGES ${name})
  set_property(GLOBAL PROPERTY DRILLS_MANUAL_${name} "${title}" "${summary}" ${screen})
endfunction()

# The manual pages of every drill given to drills_program_files: called
# once, after the last of them.
function(drills_manual_pages)
  get_property(names GLOBAL PROPERTY DRILLS_MANUAL_PAGES)
  set(pages "")
  foreach(name ${names})
    get_property(facts GLOBAL PROPERTY DRILLS_MANUAL_${name})
    list(GET facts 0 title)
    list(GET facts 1 summary)
    list(GET facts 2 screen)
    _drills_roff(MAN_NAME "mathdrills-${name}")
    string(TOUPPER "${MAN_NAME}" MAN_UPPER)
    string(REGEX REPLACE "\\.$" "" phrase "${summary}")
    _drills_roff(whatis "${phrase}")
    _drills_wrap(MAN_WHATIS "${MAN_NAME} \\- ${whatis}")
    _drills_roff(summary "${summary}")
    _drills_wrap(MAN_SUMMARY "${summary}")
    _drills_roff(MAN_BUGS "${DRILLS_BUG_REPORT_URL}")
    _drills_roff(MAN_TITLE "${title}")
    if(screen STREQUAL "graphics")
      set(MAN_SCREEN "It draws the figures of its problems and needs a window: it opens one on the
display named by
.B DISPLAY
or
.BR WAYLAND_DISPLAY .")
    else()
      set(MAN_SCREEN "It opens a window when there is a display
.RB ( DISPLAY
or
.BR WAYLAND_DISPLAY ),
and otherwise runs in the terminal it was started from, which needs at least
80\\(mu25 characters; the terminal is put back as it was however the drill ends.")
    endif()
    set(others "")
    foreach(other ${names})
      if(NOT other STREQUAL name)
        _drills_roff(other_name "mathdrills-${other}")
        list(APPEND others ".BR \\%${other_name} (1)")
      endif()
    endforeach()
    list(JOIN others " ,\n" MAN_SEE_ALSO)
    set(page ${CMAKE_BINARY_DIR}/share/man/man1/mathdrills-${name}.1)
    configure_file(${DRILLS_PACKAGING_DIR}/../docs/man/program.1.in ${page} @ONLY)
    if(DRILLS_GZIP)
      # Compressed as Debian wants it: best compression, no name or time.
      add_custom_command(OUTPUT ${page}.gz
        COMMAND ${DRILLS_GZIP} -9nkf ${page}
        DEPENDS ${page}
        VERBATIM)
      list(APPEND pages ${page}.gz)
      install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
  endforeach()
  if(pages)
    add_custom_target(manual_pages ALL DEPENDS ${pages})
  endif()
endfunction()

