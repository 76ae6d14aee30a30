# Key floods through the console and through whole drills.
drills_test(stress_test SOURCES stress_test.cpp LIBS console host_script)
foreach(program algebra triangles)
  if(TARGET ${program}_program)
    string(TOUPPER ${program} upper)
    target_compile_definitions(stress_test PRIVATE DRILLS_HAVE_${upper})
    target_link_libraries(stress_test PRIVATE ${program}_program)
  endif()
endforeach()
