# The tests and their helpers are built unless KIT_TESTS is OFF: ./run turns
# them off on a machine without GoogleTest, since running needs none of it.
# Every folder adds its tests/ (and any other test target) inside
# if(KIT_TESTS).
option(KIT_TESTS "Build the tests (needs GoogleTest)" ON)

# GoogleTest for both builds. The native build uses the installed libraries;
# the Windows build compiles GoogleTest from the Debian source package with
# the cross compiler, since no prebuilt mingw GoogleTest exists.
set(GOOGLETEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH
    "GoogleTest sources (Debian package googletest)")

if(NOT WIN32)
  find_package(benchmark QUIET)
endif()
if(NOT KIT_TESTS)
  return()
endif()
if(WIN32)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # GoogleTest's own CMake file defines the GTest:: aliases.
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# kit_test(NAME [RUN_SERIAL] SOURCES... LIBS ...): one test executable, its
# cases registered with CTest one by one. Under the Windows build CTest runs
# them through the emulator (Wine inside Xvfb). RUN_SERIAL keeps other tests
# from running beside its cases (for tests that need the keyboard focus of
# the shared X server).
function(kit_test name)
  cmake_parse_arguments(KT "RUN_SERIAL" "" "SOURCES;LIBS" ${ARGN})
  set(serial)
  if(KT_RUN_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE ${KT_LIBS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
      KIT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KIT_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # Parameterised cases are named by their index, not by a print of their
  # value: a value's print can hold pointers and padding that change from
  # run to run, and a name that changes between listing and running fails.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES TIMEOUT 300 ENVIRONMENT "KIT_BINARY_DIR=${PROJECT_BINARY_DIR}" ${serial})
endfunction()
