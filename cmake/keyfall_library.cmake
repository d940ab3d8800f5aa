# Flags for our own code only; dependencies keep their own.
add_library(keyfall_options INTERFACE)
target_compile_options(keyfall_options INTERFACE -Wall -Wextra $<$<BOOL:${KEYFALL_WERROR}>:-Werror>)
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
  set_property(GLOBAL APPEND PROPERTY KEYFALL_LIBRARIES ${name})
endfunction()

# SDL, SQLite, curl and utf8proc are linked PRIVATE, so that a library's users do not get their include paths:
# checked once every library is defined.
function(keyfall_check_private_links)
  get_property(libraries GLOBAL PROPERTY KEYFALL_LIBRARIES)
  foreach(library IN LISTS libraries)
    get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link MATCHES "^PkgConfig::(SDL2|SDL2_TTF|SDL2_MIXER|SQLITE3|LIBCURL|UTF8PROC)$")
        message(FATAL_ERROR "${library} links ${link} publicly; link it PRIVATE")
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL keyfall_check_private_links)

# keyfall_test(NAME SOURCES... [DEPS targets...]): a GoogleTest executable registered with CTest.
function(keyfall_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE keyfall_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "KEYFALL_ASSET_DIR=${KEYFALL_ASSET_DIR}")
endfunction()
