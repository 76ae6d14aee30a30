# Desktop launchers: a .desktop entry for a program and an icon made from
# its first screen by the replay tool, installed beside the program so that
# it appears in the desktop's menu. drills_add_program calls this for each
# program it installs.
set(DRILLS_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})

find_package(Python3 COMPONENTS Interpreter QUIET)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "Desktop icons need Python 3: none are made")
endif()

function(drills_desktop_entry program title comment)
  if(NOT Python3_Interpreter_FOUND)
    return()
  endif()
  set(DESKTOP_PROGRAM ${program})
  set(DESKTOP_NAME ${title})
  set(DESKTOP_COMMENT ${comment})
  set(out ${CMAKE_BINARY_DIR}/desktop)
  set(screen ${out}/${program}-first-screen.png)
  set(icon ${out}/mathdrills-${program}.png)
  # The replay tool is added after the programs; the command finds it when
  # the build is generated.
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
endfunction()
