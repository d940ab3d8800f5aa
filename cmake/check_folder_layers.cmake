# Checks that the game's folders depend one way: a file includes headers only of its own folder and of
# the folders its row below allows, and a folder's libraries link only libraries of those folders.
#   cmake -DSOURCE_DIR=<tree> -P check_folder_layers.cmake
# Fails with one line per forbidden include or link. The README's layout section draws the same graph.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_folder_layers: set SOURCE_DIR to the tree to check")
endif()

# The folders each folder may use besides itself. The four beside each other above platform/ may use
# each other, but for the catalog, which does not use the services; timing/ sits beside menu/ and neither
# uses the other; own_music/ (placing tiles on a player's own music) sits beside gameplay/ under menu/;
# nothing below a folder may use it. The desktop's backend and the headless one (platform/sdl,
# platform/headless) are the top of platform/: only the program uses them, and the rest of
# platform/ uses neither.
set(layer_folders app menu timing end_of_run gameplay own_music catalog services songsheet battle platform/sdl
    platform/headless platform)
set(allowed_app menu timing end_of_run gameplay own_music catalog services songsheet battle platform/sdl platform/headless
    platform)
set(allowed_menu end_of_run gameplay own_music catalog services songsheet battle platform)
set(allowed_timing end_of_run gameplay catalog services songsheet battle platform)
set(allowed_end_of_run gameplay catalog services songsheet battle platform)
set(allowed_gameplay catalog services songsheet battle platform)
set(allowed_own_music catalog services songsheet battle platform)
set(allowed_catalog songsheet battle platform)
set(allowed_services catalog songsheet battle platform)
set(allowed_songsheet catalog services battle platform)
set(allowed_battle catalog services songsheet platform)
set(allowed_platform/sdl platform)
set(allowed_platform/headless platform)
set(allowed_platform)

set(violations)

# The layer a path under the tree belongs to: its first folder, or platform/sdl and platform/headless.
function(layer_of path result)
  if(path MATCHES "^platform/(sdl|headless)/")
    set(${result} platform/${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    string(REGEX REPLACE "/.*" "" first "${path}")
    set(${result} ${first} PARENT_SCOPE)
  endif()
endfunction()

# The files of a layer's folder that are its own, not a sub-layer's.
function(layer_files folder pattern result)
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/${pattern})
  set(own)
  foreach(path IN LISTS found)
    layer_of(${path} layer)
    if(layer STREQUAL folder)
      list(APPEND own ${path})
    endif()
  endforeach()
  set(${result} ${own} PARENT_SCOPE)
endfunction()

function(is_allowed from to result)
  if(from STREQUAL to OR to IN_LIST allowed_${from})
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Includes: every quoted include whose first part names one of the folders.
foreach(folder IN LISTS layer_folders)
  layer_files(${folder} "*.h" headers)
  layer_files(${folder} "*.cpp" sources)
  foreach(source IN LISTS headers sources)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      layer_of(${header} target)
      if(NOT target IN_LIST layer_folders)
        continue()
      endif()
      is_allowed(${folder} ${target} ok)
      if(NOT ok)
        list(APPEND violations "${source} includes ${header}: ${folder}/ may not use ${target}/")
      endif()
    endforeach()
  endforeach()
endforeach()

# Links: which folder declares each of our libraries, then what each library lists.
set(declared)
foreach(folder IN LISTS layer_folders)
  layer_files(${folder} CMakeLists.txt lists)
  foreach(list_file IN LISTS lists)
    file(READ ${SOURCE_DIR}/${list_file} text)
    string(REGEX MATCHALL "keyfall_library\\([ \t\r\n]*keyfall_[a-z_0-9]+" names "${text}")
    foreach(name IN LISTS names)
      string(REGEX REPLACE ".*(keyfall_[a-z_0-9]+)$" "\\1" name "${name}")
      set(folder_of_${name} ${folder})
      list(APPEND declared ${name})
    endforeach()
  endforeach()
endforeach()

foreach(folder IN LISTS layer_folders)
  layer_files(${folder} CMakeLists.txt lists)
  foreach(list_file IN LISTS lists)
    file(READ ${SOURCE_DIR}/${list_file} text)
    string(REGEX MATCHALL "(keyfall_library|target_link_libraries)\\([^)]*\\)" calls "${text}")
    foreach(call IN LISTS calls)
      string(REGEX MATCHALL "keyfall_[a-z_0-9]+" used "${call}")
      foreach(library IN LISTS used)
        if(NOT library IN_LIST declared)
          continue()
        endif()
        is_allowed(${folder} ${folder_of_${library}} ok)
        if(NOT ok)
          list(APPEND violations
               "${list_file} links ${library}: ${folder}/ may not use ${folder_of_${library}}/")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(REMOVE_DUPLICATES violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "Folders that depend the wrong way:\n${report}")
endif()
message(STATUS "Every folder depends one way")
