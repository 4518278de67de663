# Helpers that keep every folder's CMakeLists to a line or two.

set(DERURIRO_WARNINGS -Wall -Wextra -Wpedantic)

# The rank of the current source folder: twice its index in DERURIRO_FOLDERS, plus one for its
# screens/ subfolder. A library may link only libraries of a lower rank, and a rule library (even
# rank) none of screens (odd rank); a library of a later folder is not defined yet, so a link to one
# shows as an unknown name of the project's form.
function(deruriro_folder_rank out)
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(screens 0)
  if(here MATCHES "/screens$")
    string(REGEX REPLACE "/screens$" "" here "${here}")
    set(screens 1)
  endif()
  list(FIND DERURIRO_FOLDERS "${here}" index)
  if(index EQUAL -1)
    message(FATAL_ERROR "src/${here} is not in DERURIRO_FOLDERS")
  endif()
  math(EXPR rank "${index} * 2 + ${screens}")
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

function(deruriro_check_links name rank)
  math(EXPR own_parity "${rank} % 2")
  foreach(dep IN LISTS ARGN)
    get_property(dep_rank GLOBAL PROPERTY DERURIRO_RANK_${dep})
    if("${dep_rank}" STREQUAL "")
      if(NOT dep MATCHES "::")
        message(FATAL_ERROR "${name} links ${dep}, which is not a library of an earlier folder")
      endif()
      continue()
    endif()
    math(EXPR dep_parity "${dep_rank} % 2")
    if(NOT dep_rank LESS rank)
      message(FATAL_ERROR "${name} links ${dep}, which comes later in the folder order")
    elseif(own_parity EQUAL 0 AND dep_parity EQUAL 1)
      message(FATAL_ERROR "${name} links ${dep}: rules never link screens")
    endif()
  endforeach()
endfunction()

# deruriro_library(<name> [DEPS <targets>...])
# One library per source folder, built from the folder's own .cpp files (not its subfolders).
function(deruriro_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  deruriro_folder_rank(rank)
  deruriro_check_links(${name} ${rank} ${ARG_DEPS})
  set_property(GLOBAL PROPERTY DERURIRO_RANK_${name} ${rank})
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
