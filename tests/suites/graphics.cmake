# Graphics primitives, drawing strings, pixel labels and whole figures.
drills_test(graphics_test SOURCES graphics_test.cpp LIBS console)
drills_test(draw_string_test SOURCES draw_string_test.cpp LIBS console host_script)
drills_test(pixel_label_test SOURCES pixel_label_test.cpp LIBS console)
