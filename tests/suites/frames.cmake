# What a host is given to show and when it draws: the changes the console
# tracks, and the blink clock of the drawing hosts.
drills_test(frames_test
  SOURCES screen_changes_test.cpp blink_clock_test.cpp
  LIBS console host_script)
