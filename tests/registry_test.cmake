# A new drill is one folder and one drills_add_program call: builds the
# project in tests/fixtures/registry, whose only drill is the template
# program "sixth", and checks that the replay tool runs it, that it has its
# executable and that the scripts' list names it.
#   cmake -DSOURCE=tree -DBUILD=dir -DGENERATOR=gen -DCXX=compiler -P registry_test.cmake
foreach(variable SOURCE BUILD GENERATOR CXX)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "registry_test.cmake needs -D${variable}=…")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE}/tests/fixtures/registry -B ${BUILD} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Debug -DDRILLS_SOURCE=${SOURCE})
run(${CMAKE_COMMAND} --build ${BUILD} -j 4)

execute_process(COMMAND ${BUILD}/tools/replay/replay sixth --text -
  RESULT_VARIABLE status OUTPUT_VARIABLE screen ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "replay does not know the new drill (${status}): ${errors}")
endif()
string(REPEAT " " 80 blank)
string(REPEAT "${blank}\n" 11 above)
string(REPEAT "${blank}\n" 13 below)
string(REPEAT " " 32 before)
string(REPEAT " " 33 after)
set(expected "${above}${before}THE SIXTH DRILL${after}\n${below}")
if(NOT screen STREQUAL expected)
  message(FATAL_ERROR "replay sixth shows\n${screen}\ninstead of its greeting on row 12 from column 33")
endif()

if(NOT EXISTS ${BUILD}/sixth/sixth)
  message(FATAL_ERROR "no executable ${BUILD}/sixth/sixth")
endif()
file(READ ${BUILD}/programs/programs.tsv list)
if(NOT list STREQUAL "sixth\tSixth Drill\ttext\tA greeting and nothing more.\n")
  message(FATAL_ERROR "programs.tsv holds\n${list}")
endif()
message(STATUS "the sixth drill is built, listed and known to replay")
