# Shared build settings of the suite.

add_library(suite_warnings INTERFACE)
target_compile_options(suite_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
target_compile_definitions(suite_warnings INTERFACE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)

# suite_library(<name> <folder-with-sources> LIBS <libs...>)
# Builds every .cpp/.h in the folder (not below) into one static library.
function(suite_library name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB cpps CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT cpps)
    # Nothing compiled yet: a header-only interface keeps dependants linking.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE suite_warnings)
endfunction()

# suite_test(<name> <folder-with-test-sources> LIBS <libs...>)
# One GoogleTest executable per test folder; each test runs offscreen with its own
# temporary XDG folders (see tests/support/TestMain.cpp).
function(suite_test name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE suite_test_main ${ARG_LIBS} suite_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 120)
endfunction()
