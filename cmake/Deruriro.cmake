# Helpers that keep every folder's CMakeLists to a line or two.

set(DERURIRO_WARNINGS -Wall -Wextra -Wpedantic)

# deruriro_library(<name> [DEPS <targets>...])
# One library per source folder, built from the folder's own .cpp files (not its subfolders).
function(deruriro_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${DERURIRO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# deruriro_tests(<name> LIBS <targets>...)
# One GoogleTest executable per test folder; every test case is registered with CTest.
function(deruriro_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${DERURIRO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} deruriro_test_support GTest::gmock GTest::gtest)
  target_compile_definitions(${name} PRIVATE DERURIRO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
