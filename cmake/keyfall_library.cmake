# Flags for our own code only; dependencies keep their own.
add_library(keyfall_options INTERFACE)
target_compile_options(keyfall_options INTERFACE -Wall -Wextra)
target_include_directories(keyfall_options INTERFACE ${PROJECT_SOURCE_DIR})
if(KEYFALL_FUZZ)
  configure_file(${PROJECT_SOURCE_DIR}/fuzz/coverage_allowlist.txt.in ${PROJECT_BINARY_DIR}/coverage_allowlist.txt @ONLY)
  # For fuzz/'s libFuzzer targets: clang only, with the sanitizers they hunt under and coverage
  # counted in the readers alone.
  target_compile_options(keyfall_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
    -fsanitize-coverage-allowlist=${PROJECT_BINARY_DIR}/coverage_allowlist.txt)
  target_link_options(keyfall_options INTERFACE -fsanitize=address,undefined)
elseif(KEYFALL_SANITIZE)
  target_compile_options(keyfall_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(keyfall_options INTERFACE -fsanitize=address,undefined)
endif()

# keyfall_library(NAME SOURCES... [DEPS targets...]): a static library of ours.
function(keyfall_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC keyfall_options ${ARG_DEPS})
endfunction()

# keyfall_test(NAME SOURCES... [DEPS targets...]): a GoogleTest executable registered with CTest.
function(keyfall_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE keyfall_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "KEYFALL_ASSET_DIR=${KEYFALL_ASSET_DIR}")
endfunction()
