# The browser host's key mapping, plain C++ tested natively. The pages
# themselves are tested in headless Chromium by tests/web/run.sh.
drills_test(web_keys_test SOURCES web/browser_keys_test.cpp ../hosts/web/browser_keys.cpp LIBS console)
