# Builds a small tree with includes and links of both kinds and runs the folder check on it: every
# wrong-way edge must be named, and none of the allowed ones.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})

# file | line in it | flagged
set(cases
    "gameplay/field.cpp|#include \"menu/menu_wrapper.h\"|yes"
    "gameplay/field_more.cpp|#include \"end_of_run/test_script.h\"|yes"
    "platform/engine/deep/part.h|#include \"gameplay/rectangle.h\"|yes"
    "songsheet/sheet.cpp|  #  include \"app/options.h\"|yes"
    "end_of_run/offer.cpp|#include \"gameplay/continue_offer.h\"|no"
    "menu/launcher.cpp|#include \"end_of_run/test_script.h\"|no"
    "catalog/store.cpp|#include \"services/settings.h\"|yes"
    "services/settings.cpp|#include \"catalog/song_info.h\"|no"
    "gameplay/own.cpp|#include \"gameplay/rectangle.h\"|no"
    "platform/storage/folder.cpp|#include \"platform/sdl/user_data_folder.h\"|yes"
    "platform/audio/mix.cpp|#include \"platform/headless/runner.h\"|yes"
    "menu/sound.cpp|#include \"platform/sdl/sdl_app.h\"|yes"
    "platform/sdl/window.cpp|#include \"platform/engine/engine.h\"|no"
    "platform/sdl/sound/output.cpp|#include \"platform/sdl/sdl_handles.h\"|no"
    "platform/headless/runner.cpp|#include \"platform/audio/mixer.h\"|no"
    "app/main.cpp|#include \"platform/sdl/sdl_app.h\"|no"
    "gameplay/outside.cpp|#include \"nlohmann/json.hpp\"|no"
    "menu/timing_row.cpp|#include \"timing/timing_screen.h\"|yes"
    "timing/screen.cpp|#include \"menu/menu_wrapper.h\"|yes"
    "timing/offset.cpp|#include \"catalog/game_stats.h\"|no"
    "app/settings.cpp|#include \"timing/timing_screen.h\"|no"
    "menu/CMakeLists.txt|keyfall_library(keyfall_menu SOURCES launcher.cpp DEPS keyfall_gameplay)|no"
    "end_of_run/CMakeLists.txt|keyfall_library(keyfall_end_of_run SOURCES offer.cpp DEPS keyfall_gameplay)|no"
    "gameplay/CMakeLists.txt|keyfall_library(keyfall_gameplay SOURCES field.cpp DEPS keyfall_catalog keyfall_menu)|yes"
    "catalog/CMakeLists.txt|keyfall_library(keyfall_catalog SOURCES store.cpp)\ntarget_link_libraries(keyfall_catalog PRIVATE keyfall_end_of_run)|yes"
    "platform/engine/CMakeLists.txt|keyfall_library(keyfall_engine SOURCES deep/part.h)|no"
    "platform/sdl/CMakeLists.txt|keyfall_library(keyfall_sdl SOURCES window.cpp)\ntarget_link_libraries(keyfall_sdl PRIVATE keyfall_engine keyfall_menu)|yes"
    "platform/storage/CMakeLists.txt|keyfall_library(keyfall_storage SOURCES folder.cpp DEPS keyfall_sdl)|yes")

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  string(REPLACE "\\n" "\n" line "${line}")
  file(APPEND ${WORK_DIR}/${file} "${line}\n")
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with wrong-way edges:\n${output}")
endif()

set(failures)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 2 flagged)
  string(FIND "${output}" "${file} " at)
  if(flagged STREQUAL "yes" AND at EQUAL -1)
    list(APPEND failures "${file} was not named")
  elseif(flagged STREQUAL "no" AND NOT at EQUAL -1)
    list(APPEND failures "${file} was named though it depends the right way")
  endif()
endforeach()
foreach(expected "gameplay/CMakeLists.txt links keyfall_menu" "catalog/CMakeLists.txt links keyfall_end_of_run"
                 "platform/sdl/CMakeLists.txt links keyfall_menu" "platform/storage/CMakeLists.txt links keyfall_sdl")
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    list(APPEND failures "missing: ${expected}")
  endif()
endforeach()
foreach(allowed "links keyfall_catalog" "links keyfall_engine")
  string(FIND "${output}" "${allowed}" at)
  if(NOT at EQUAL -1)
    list(APPEND failures "an allowed link was named: ${allowed}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}\nThe check said: ${output}")
endif()
