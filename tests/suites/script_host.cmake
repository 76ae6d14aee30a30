# The scripted host on its own: key script syntax and the virtual clock.
drills_test(script_host_test SOURCES script_host_test.cpp LIBS console host_script)
