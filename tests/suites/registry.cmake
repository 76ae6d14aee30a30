# The program registry: a project with a template drill of its own, built in
# a build tree of its own (so the second run only checks).
# (Not for a cross build: the template project is built for the machine.)
if(CMAKE_CROSSCOMPILING)
  return()
endif()
add_test(NAME program_registry_sixth
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${CMAKE_CURRENT_BINARY_DIR}/registry_sixth
          -DGENERATOR=${CMAKE_GENERATOR} -DCXX=${CMAKE_CXX_COMPILER}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/registry_test.cmake)
set_tests_properties(program_registry_sixth PROPERTIES TIMEOUT 300)
