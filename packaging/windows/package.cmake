# The drills as Windows programs, and the zip a teacher gets: once every
# directory has been read, each drill that is built becomes a window program
# (no console behind it), stripped, with its resources linked in: its icon at
# every size packaging/make_icon.py draws, a manifest (DPI awareness) and a
# version. The zip holds the five programs, a
# README.txt and the licences.
if(CMAKE_VERSION VERSION_LESS 3.19)
  message(FATAL_ERROR "The Windows build needs CMake 3.19 or later")
endif()
set(DRILLS_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")

function(drills_windows_licences stage out_list)
  # Each part linked into the programs, with its licence.
  set(licences
    "fonts.txt|${PROJECT_SOURCE_DIR}/tools/fonts/LICENSE-fonts.txt|\
the screen fonts and the glyph tables made from them"
    "GPL-2.0.txt|${PROJECT_SOURCE_DIR}/tools/fonts/GPL-2.0.txt|the licence text the fonts' licence refers to")
  if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
    list(PREPEND licences "mathdrills.txt|${PROJECT_SOURCE_DIR}/LICENSE|the drills themselves")
  endif()
  if(SDL2_DIR AND EXISTS ${SDL2_DIR}/../../../share/licenses/SDL2/LICENSE.txt)
    list(APPEND licences
      "SDL2.txt|${SDL2_DIR}/../../../share/licenses/SDL2/LICENSE.txt|the SDL2 library (window, keyboard, sound)")
  endif()
  if(EXISTS /usr/share/doc/mingw-w64-common/copyright)
    list(APPEND licences
      "mingw-w64-runtime.txt|/usr/share/doc/mingw-w64-common/copyright|\
the Windows C runtime start-up code and thread library")
  endif()
  set(text "")
  set(files "")
  foreach(entry ${licences})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 source)
    list(GET fields 2 what)
    string(APPEND text "- ${name}: ${what}\n")
    list(APPEND files ${stage}/LICENSES/${name})
    add_custom_command(OUTPUT ${stage}/LICENSES/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${stage}/LICENSES/${name}
      DEPENDS ${source} VERBATIM)
  endforeach()
  set(DRILLS_LICENCE_TEXT "${text}" PARENT_SCOPE)
  set(${out_list} ${files} PARENT_SCOPE)
endfunction()

function(drills_windows_programs)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(NOT Python3_Interpreter_FOUND)
    message(FATAL_ERROR "The Windows programs' icons need Python 3")
  endif()
  set(VERSION ${PROJECT_VERSION})
  if(NOT VERSION)
    set(VERSION 1.0.0)
  endif()
  string(REGEX MATCHALL "[0-9]+" numbers "${VERSION}.0.0.0")
  list(SUBLIST numbers 0 4 numbers)
  string(REPLACE ";" "," VERSION_COMMAS "${numbers}")

  set(out ${CMAKE_BINARY_DIR}/windows)
  set(root mathdrills-windows-${VERSION})
  set(stage ${out}/zip/${root})
  set(MANIFEST ${DRILLS_WINDOWS_DIR}/drills.manifest)
  set(drills_text "")
  set(staged "")
  drills_programs(programs)
  foreach(PROGRAM ${programs})
    if(NOT TARGET ${PROGRAM})
      continue()
    endif()
    get_target_property(TITLE ${PROGRAM}_program DRILLS_TITLE)
    get_target_property(DESCRIPTION ${PROGRAM}_program DRILLS_SUMMARY)
    set(ICON ${out}/${PROGRAM}.ico)
    set(pictures "")
    foreach(size ${DRILLS_ICON_SIZES})
      list(APPEND pictures ${out}/${PROGRAM}-icons/${size}x${size}/apps/mathdrills-${PROGRAM}.png)
    endforeach()
    configure_file(${DRILLS_WINDOWS_DIR}/program.rc.in ${out}/${PROGRAM}.rc @ONLY)
    set(resources ${out}/${PROGRAM}-resources.o)
    add_custom_command(OUTPUT ${resources}
      COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/packaging/make_icon.py
              ${PROGRAM} ${out}/${PROGRAM}-icons
      COMMAND ${Python3_EXECUTABLE} -B ${DRILLS_WINDOWS_DIR}/make_ico.py ${ICON} ${pictures}
      COMMAND ${CMAKE_RC_COMPILER} -O coff -i ${out}/${PROGRAM}.rc -o ${resources}
      DEPENDS ${out}/${PROGRAM}.rc ${MANIFEST} ${DRILLS_WINDOWS_DIR}/make_ico.py
              ${PROJECT_SOURCE_DIR}/packaging/make_icon.py ${PROJECT_SOURCE_DIR}/packaging/pngio.py
      COMMENT "Windows resources of ${PROGRAM}: its icon, manifest and version"
      VERBATIM)
    add_custom_target(${PROGRAM}_resources DEPENDS ${resources})
    add_dependencies(${PROGRAM} ${PROGRAM}_resources)
    target_link_libraries(${PROGRAM} PRIVATE ${resources})
    set_property(TARGET ${PROGRAM} APPEND PROPERTY LINK_DEPENDS ${resources})
    set_target_properties(${PROGRAM} PROPERTIES WIN32_EXECUTABLE ON)
    target_link_options(${PROGRAM} PRIVATE -s)

    add_custom_command(OUTPUT ${stage}/${PROGRAM}.exe
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${PROGRAM}> ${stage}/${PROGRAM}.exe
      DEPENDS ${PROGRAM} VERBATIM)
    list(APPEND staged ${stage}/${PROGRAM}.exe)
    string(APPEND drills_text "${PROGRAM}.exe - ${TITLE}\n    ${DESCRIPTION}\n")
  endforeach()

  drills_windows_licences(${stage} licence_files)
  list(APPEND staged ${licence_files})
  set(DRILLS "${drills_text}")
  set(LICENCES "${DRILLS_LICENCE_TEXT}")
  configure_file(${DRILLS_WINDOWS_DIR}/README.txt.in ${stage}/README.txt @ONLY NEWLINE_STYLE CRLF)
  list(APPEND staged ${stage}/README.txt)

  set(zip ${CMAKE_BINARY_DIR}/${root}.zip)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${root}
    WORKING_DIRECTORY ${out}/zip
    DEPENDS ${staged}
    COMMENT "The zip for teachers: ${root}.zip"
    VERBATIM)
  add_custom_target(windows_zip ALL DEPENDS ${zip})
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL drills_windows_programs)
