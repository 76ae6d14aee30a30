# Graphics primitives, drawing strings, pixel labels and whole figures.
drills_test(graphics_test SOURCES graphics_test.cpp LIBS console)
