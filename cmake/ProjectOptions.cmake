# One interface target carries the language level, warnings and Qt's defines.
add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)
set_target_properties(project_options PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
target_compile_options(project_options INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual>
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
)
# CI builds with every warning an error (.ci/run), so a new one fails there first. Off by
# default: a newer compiler on another machine may warn of what this one does not, and
# should not stop scripts/run. Qt's and GoogleTest's headers come in as system headers,
# whose warnings the compiler does not report.
option(VQT_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (CI)" OFF)
if(VQT_WARNINGS_AS_ERRORS)
  target_compile_options(project_options INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Werror>)
endif()
target_compile_definitions(project_options INTERFACE
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_USE_QSTRINGBUILDER
  QT_NO_KEYWORDS
  VQT_VERSION_TEXT="${PROJECT_VERSION}"
  VQT_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
)

# The fuzz targets under fuzz/ (libFuzzer, so clang): every library is built with the
# fuzzer's coverage and, unless VQT_SANITIZERS says otherwise, AddressSanitizer and
# UndefinedBehaviorSanitizer. scripts/fuzz configures such a build in build/fuzz.
option(VQT_BUILD_FUZZERS "Build the libFuzzer targets under fuzz/ (needs clang)" OFF)
if(VQT_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VQT_BUILD_FUZZERS needs clang (-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang)")
  endif()
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link)
  if(NOT DEFINED VQT_SANITIZERS)
    set(VQT_SANITIZERS "address;undefined")
  endif()
endif()

# Sanitizers for every target of the project, for instance "address;undefined" (the CI's
# sanitizer build and the fuzzers). Any report ends the process with an error.
set(VQT_SANITIZERS "${VQT_SANITIZERS}" CACHE STRING "Sanitizers for every target (e.g. address;undefined)")
if(VQT_SANITIZERS)
  list(JOIN VQT_SANITIZERS "," _vqt_sanitizers)
  target_compile_options(project_options INTERFACE
    -fsanitize=${_vqt_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=${_vqt_sanitizers})
endif()
