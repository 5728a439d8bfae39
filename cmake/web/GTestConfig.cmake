# GoogleTest in the browser build: cmake/web.cmake builds it from its sources, whose
# targets GTest::gtest and GTest::gtest_main are already defined when this is found.
set(GTest_FOUND TRUE)
