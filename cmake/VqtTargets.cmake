# vqt_library(<name> DIR <folder> [DEPS <targets...>])
# Builds one library from every source under <folder>. A folder without sources yet
# gives an interface library, so later work only adds files.
function(vqt_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.qrc)
  set(_cpp ${_sources})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(_cpp)
    add_library(${name} STATIC ${_sources})
    target_link_libraries(${name} PUBLIC project_options ${ARG_DEPS})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE project_options ${ARG_DEPS})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()

# vqt_test(<name> DIR <folder> DEPS <targets...>)
# One GoogleTest executable per library; skipped while the folder has no tests.
# CTest runs each test in a process of its own (ctest -R picks single tests), or, with
# VQT_TEST_PER_EXECUTABLE (CI), each executable once: every test process starts Qt and the
# embedded database engine, which costs more CPU than most tests themselves.
option(VQT_TEST_PER_EXECUTABLE "One CTest entry per test executable instead of one per test" OFF)
# Test files are compiled VQT_UNITY_TESTS at a time (0: one by one): each spends most of
# its compile parsing the same Qt and GoogleTest headers, and batches of 8 cut the tests'
# share of a clean build by more than half. Every build batches, so a name two test files
# both define at file scope fails where it is written, not first in CI: give file-local
# helpers names of their own, or share them through a fixture header.
set(VQT_UNITY_TESTS 8 CACHE STRING "Test files compiled together per batch (0: each alone)")
function(vqt_test name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.qrc)
  set(_cpp ${_sources})
  list(FILTER _cpp INCLUDE REGEX "\\.cpp$")
  if(NOT _cpp)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE project_options ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(VQT_UNITY_TESTS GREATER 0)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VQT_UNITY_TESTS})
  endif()
  # Widgets are tested offscreen; a test never needs a display. The label names the
  # executable, so a run can pick executables (ctest -L, as .ci/run's sanitizer run does).
  if(VQT_TEST_PER_EXECUTABLE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      LABELS ${name}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      ENVIRONMENT_MODIFICATION "VQT_TEST_DATA=set:${PROJECT_SOURCE_DIR}/tests/data")
  else()
    # One value per property: the discovery splits a list value into separate arguments.
    gtest_discover_tests(${name}
      PROPERTIES LABELS ${name}
                 ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                 ENVIRONMENT_MODIFICATION "VQT_TEST_DATA=set:${PROJECT_SOURCE_DIR}/tests/data"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# vqt_fuzz_target(<name> DEPS <targets...>)
# fuzz/<name>.cpp feeds one parser of outside input from LLVMFuzzerTestOneInput. It gives
#   fuzz_<name>         the libFuzzer target (VQT_BUILD_FUZZERS, clang; scripts/fuzz runs it);
#   fuzz_replay_<name>  with the tests, any compiler: a GoogleTest run by CTest as
#                       "fuzz_replay.<name>" that feeds it every file of fuzz/corpus/<name>/
#                       and fuzz/regressions/<name>/.
function(vqt_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(_source ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  if(VQT_BUILD_FUZZERS)
    add_executable(fuzz_${name} ${_source})
    target_link_libraries(fuzz_${name} PRIVATE project_options ${ARG_DEPS})
    target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
  elseif(VQT_BUILD_TESTS)
    # The replay's main is the same for every target: compiled once.
    if(NOT TARGET vqt_fuzz_replay_main)
      add_library(vqt_fuzz_replay_main OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/support/replay_main.cpp)
      target_link_libraries(vqt_fuzz_replay_main PRIVATE project_options Qt6::Core GTest::gtest)
    endif()
    add_executable(fuzz_replay_${name} ${_source} $<TARGET_OBJECTS:vqt_fuzz_replay_main>)
    target_link_libraries(fuzz_replay_${name} PRIVATE project_options ${ARG_DEPS} GTest::gtest)
    target_include_directories(fuzz_replay_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME fuzz_replay.${name}
      COMMAND fuzz_replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}
              ${CMAKE_CURRENT_SOURCE_DIR}/regressions/${name})
    set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS fuzz_replay)
  endif()
endfunction()
