# The drills, each named once: drills_add_program() makes everything a
# program has, and drills_write_program_lists() writes the lists that the
# replay tool, the tests, the benchmarks and the scripts read.
#
#   drills_add_program(NAME circles TITLE "Circles" SCREEN graphics SUMMARY "The geometry of …")
#
# NAME is the program's folder, executable and namespace: the folder holds
# NAME.h declaring NAME::run_NAME(console::Console&), and every .cpp in it
# belongs to the program (files can be added or renamed there freely).
# SCREEN is text or graphics: a graphics drill needs the window, a text
# drill also runs in a terminal. TITLE and SUMMARY name and describe the
# drill in the desktop menu and on the web pages.
#
# For each program this makes
#   NAME_program   the program as a library, for tests, replay and benchmarks
#   NAME           the executable, in NAME/ of the build tree, installed as
#                  bin/mathdrills-NAME with its desktop entry, icons, manual
#                  page and AppStream metadata (where the launcher is built;
#                  packaging/program_files.cmake)
#   NAME_web       its web page's code, web/NAME.js and .wasm (emscripten only)
include_guard(GLOBAL)

set(DRILLS_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
# The project's own sources: where the shared mains and packaging files are,
# also when a project of its own uses this file (the registry's test does).
get_filename_component(DRILLS_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(DRILLS_LISTS_DIR ${CMAKE_BINARY_DIR}/programs)

# The C++ runtime linked into each program: the shared one alone, loaded and
# relocated at every start, costs a program in a terminal about as much
# memory again as the program itself. Only the window module, loaded for a
# window, then loads the shared runtime; nothing allocated on one side of its
# interface is freed on the other and no exception crosses it
# (hosts/window/window_module.h). The sanitizers need the shared runtime to
# see its exceptions and allocations; Windows links everything in already.
if(NOT WIN32 AND NOT DRILLS_SANITIZE AND NOT DRILLS_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(static_runtime_default ON)
else()
  set(static_runtime_default OFF)
endif()
option(DRILLS_STATIC_CXX_RUNTIME "Link the C++ runtime into the programs (not into the window module)"
  ${static_runtime_default})

include(${DRILLS_SOURCE_DIR}/packaging/program_files.cmake)

function(drills_add_program)
  cmake_parse_arguments(P "" "NAME;TITLE;SCREEN;SUMMARY" "" ${ARGN})
  if(NOT P_NAME OR NOT P_TITLE OR NOT P_SUMMARY OR NOT P_SCREEN MATCHES "^(text|graphics)$")
    message(FATAL_ERROR "drills_add_program needs NAME, TITLE, SUMMARY and SCREEN text or graphics")
  endif()
  set(name ${P_NAME})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  if(NOT EXISTS ${folder}/${name}.h)
    message(FATAL_ERROR "drills_add_program(${name}): no ${folder}/${name}.h")
  endif()

  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name}_program STATIC ${sources})
  target_link_libraries(${name}_program PUBLIC console)
  target_include_directories(${name}_program PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${name}_program PROPERTIES
    DRILLS_TITLE "${P_TITLE}" DRILLS_SCREEN ${P_SCREEN} DRILLS_SUMMARY "${P_SUMMARY}")
  set_property(GLOBAL APPEND PROPERTY DRILLS_PROGRAMS ${name})

  # The launcher's screen need and the run function, by the naming rule above.
  if(P_SCREEN STREQUAL "graphics")
    set(need Graphics)
  else()
    set(need Text)
  endif()
  set(entry DRILLS_PROGRAM_HEADER="${name}/${name}.h" DRILLS_PROGRAM_RUN=${name}::run_${name})

  if(TARGET host_launcher)
    add_executable(${name} ${DRILLS_SOURCE_DIR}/hosts/launcher/program_main.cpp)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${name})
    target_compile_definitions(${name} PRIVATE ${entry}
      DRILLS_PROGRAM_NAME="${name}" DRILLS_PROGRAM_TITLE="${P_TITLE}" DRILLS_PROGRAM_SUMMARY="${P_SUMMARY}"
      DRILLS_PROGRAM_SCREEN=hosts::ScreenNeed::${need})
    target_link_libraries(${name} PRIVATE ${name}_program host_launcher)
    if(DRILLS_STATIC_CXX_RUNTIME)
      target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
    endif()
    drills_program_files(${name} "${P_TITLE}" "${P_SUMMARY}" ${P_SCREEN})
    if(TARGET window_module)
      # Not linked: loaded when the program opens its window.
      add_dependencies(${name} window_module)
    endif()
  endif()

  if(TARGET host_web)
    add_executable(${name}_web ${DRILLS_SOURCE_DIR}/hosts/web/web_main.cpp)
    set_target_properties(${name}_web PROPERTIES
      OUTPUT_NAME ${name} SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/web)
    target_compile_definitions(${name}_web PRIVATE ${entry})
    target_link_libraries(${name}_web PRIVATE ${name}_program host_web)
    add_dependencies(web ${name}_web)
  endif()
endfunction()

# Every program's name, in the order of the drills_add_program calls.
function(drills_programs out)
  get_property(names GLOBAL PROPERTY DRILLS_PROGRAMS)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The programs whose SCREEN is `screen`.
function(drills_programs_with_screen screen out)
  set(found "")
  drills_programs(names)
  foreach(name ${names})
    get_target_property(kind ${name}_program DRILLS_SCREEN)
    if(kind STREQUAL screen)
      list(APPEND found ${name})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Writes `content` to `path` only when it differs, so that what includes
# the file is not rebuilt at every configure.
function(_drills_write_if_changed path content)
  file(WRITE ${path}.new "${content}")
  configure_file(${path}.new ${path} COPYONLY)
  file(REMOVE ${path}.new)
endfunction()

# Once every program is added: in programs/ of the build tree,
#   program_table.h  every program's name, title and run function, for C++
#                    (the replay tool); its include directory is
#                    DRILLS_LISTS_DIR
#   programs.tsv     one line per program: name, title, screen, summary,
#                    separated by tabs, for the scripts
function(drills_write_program_lists)
  drills_programs(names)
  set(includes "")
  set(entries "")
  set(tsv "")
  foreach(name ${names})
    get_target_property(title ${name}_program DRILLS_TITLE)
    get_target_property(screen ${name}_program DRILLS_SCREEN)
    get_target_property(summary ${name}_program DRILLS_SUMMARY)
    string(APPEND includes "#include \"${name}/${name}.h\"\n")
    string(APPEND entries "    {\"${name}\", \"${title}\", ${name}::run_${name}},\n")
    string(APPEND tsv "${name}\t${title}\t${screen}\t${summary}\n")
  endforeach()
  _drills_write_if_changed(${DRILLS_LISTS_DIR}/program_table.h
"// Written by cmake/programs.cmake from the drills_add_program calls; do not edit.
#pragma once

#include \"console/console.h\"

${includes}
namespace drills {

struct ProgramInfo {
    const char* name;
    const char* title;
    void (*run)(console::Console&);
};

inline constexpr ProgramInfo kPrograms[] = {
${entries}};

}  // namespace drills
")
  _drills_write_if_changed(${DRILLS_LISTS_DIR}/programs.tsv "${tsv}")
  drills_manual_pages()
endfunction()
