# The triangle drill end to end on the scripted host.
drills_test(triangles_test SOURCES triangles_test.cpp LIBS console host_script triangles_program)
