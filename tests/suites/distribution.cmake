# What a distribution relies on: the drills' command line, the installed
# tree, the window class, the icons. (Built for Windows, the programs run in
# tests of their own: tests/suites/windows.cmake.)
drills_test(command_line_test SOURCES hosts/command_line_test.cpp LIBS console host_launcher)
target_compile_definitions(command_line_test PRIVATE DRILLS_VERSION="${PROJECT_VERSION}")

find_package(Python3 COMPONENTS Interpreter QUIET)
drills_programs(drills)
set(drill_binaries "")
foreach(program ${drills})
  list(APPEND drill_binaries $<TARGET_FILE:${program}>)
endforeach()
if(Python3_Interpreter_FOUND AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME program_options
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/packaging/program_options_test.py
            ${PROJECT_VERSION} ${drill_binaries})
endif()

# Installing: every drill under its installed name, with all its files.
if(Python3_Interpreter_FOUND AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME installed_tree
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/packaging/installed_tree_test.py
            --install ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${drills})
endif()

# The class of each drill's window is its desktop entry's StartupWMClass.
if(Python3_Interpreter_FOUND AND TARGET host_window AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME window_class
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/packaging/window_class_test.py
            ${CMAKE_BINARY_DIR}/share/applications ${drill_binaries})
  set_tests_properties(window_class PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# The icons tell the drills apart at every size.
if(Python3_Interpreter_FOUND)
  add_test(NAME icons_distinct
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icon_test.py
            ${CMAKE_BINARY_DIR}/share/icons/hicolor ${drills})
endif()
