# Desktop launchers: for every program that is built, a .desktop entry and an
# icon made from its first screen by the replay tool, installed beside the
# program so that it appears in the desktop's menu. Programs not built yet
# are left out. This runs once every directory has been read, when it is
# known which programs exist.
set(DRILLS_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")

function(drills_desktop_entries)
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(NOT TARGET replay OR NOT Python3_Interpreter_FOUND)
    message(STATUS "Desktop icons need the replay tool and Python 3: none are made")
    return()
  endif()
  set(names "Equations;Algebraic Operations;Unit Conversions;Oblique Triangles;Circles")
  set(comments
    "Practise solving equations with one unknown, step by step"
    "Practise simplifying combined algebraic operations"
    "Practise English–metric unit conversions"
    "Practise the law of sines and the law of cosines"
    "Practise the geometry of circles: chords, arcs, tangents and arc length")
  set(index 0)
  foreach(program equations algebra conversions triangles circles)
    list(GET names ${index} DESKTOP_NAME)
    list(GET comments ${index} DESKTOP_COMMENT)
    math(EXPR index "${index} + 1")
    if(NOT TARGET ${program} OR NOT TARGET ${program}_program)
      continue()
    endif()
    set(DESKTOP_PROGRAM ${program})
    set(out ${CMAKE_BINARY_DIR}/desktop)
    set(screen ${out}/${program}-first-screen.png)
    set(icon ${out}/mathdrills-${program}.png)
    add_custom_command(OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND $<TARGET_FILE:replay> ${program} --png ${screen}
      COMMAND ${Python3_EXECUTABLE} -B ${DRILLS_DESKTOP_DIR}/make_icon.py ${screen} ${icon} 256
      DEPENDS replay ${program}_program ${DRILLS_DESKTOP_DIR}/make_icon.py ${DRILLS_DESKTOP_DIR}/pngio.py
      COMMENT "Icon of ${program} from its first screen"
      VERBATIM)
    add_custom_target(${program}_icon ALL DEPENDS ${icon})
    configure_file(${DRILLS_DESKTOP_DIR}/program.desktop.in ${out}/mathdrills-${program}.desktop @ONLY)
    install(FILES ${out}/mathdrills-${program}.desktop DESTINATION share/applications)
    install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps OPTIONAL)
  endforeach()
endfunction()

if(CMAKE_VERSION VERSION_LESS 3.19)
  message(STATUS "Desktop entries need CMake 3.19 or later: none are installed")
else()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL drills_desktop_entries)
endif()
