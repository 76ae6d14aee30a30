# Graphics primitives, drawing strings, pixel labels and whole figures.
drills_test(graphics_test SOURCES graphics_test.cpp LIBS console)
drills_test(draw_string_test SOURCES draw_string_test.cpp LIBS console host_script)
drills_test(pixel_label_test SOURCES pixel_label_test.cpp LIBS console)
drills_test(figure_fixtures_test SOURCES figure_fixtures_test.cpp LIBS console)
target_compile_definitions(figure_fixtures_test PRIVATE FIXTURE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
