# cmake -DROOT=<source folder> [-DIGNORE=<folders>] -P check_library_includes.cmake
#
# SDL, SQLite, curl and utf8proc are linked privately by the platform libraries that wrap them; this
# keeps their headers there too. Fails naming each file and line that includes one elsewhere.

# Where each library's headers may be included, relative to ROOT. A test that drives the library
# itself, rather than through our wrapper, is named here with its reason.
set(allowed_SDL
  platform/sdl/
  # A bare SDL window, the floor the game's frame loop is measured against.
  bench/frame_loop/)
set(allowed_SQLite
  platform/storage/
  # Stops a write at SQLite's commit, as a kill would.
  tests/gameplay/play_field/result_booking_test.cpp
  # Fails a file's opening through an SQLite file system, as a failing disk would.
  tests/storage/database_recovery_test.cpp)
set(allowed_curl
  platform/net/)
set(allowed_utf8proc
  platform/unicode/)

if(NOT ROOT)
  message(FATAL_ERROR "set ROOT to the source folder")
endif()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.hpp ${ROOT}/*.c ${ROOT}/*.cc ${ROOT}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  if(source MATCHES "^(build|\\.git|content-out)")
    continue()
  endif()
  set(ignored FALSE)
  foreach(folder IN LISTS IGNORE)
    string(FIND "${source}" "${folder}/" at)
    if(at EQUAL 0)
      set(ignored TRUE)
    endif()
  endforeach()
  if(ignored)
    continue()
  endif()

  file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL|sqlite3|curl/|utf8proc)")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "[<\"][^>\"]+[>\"]" header "${line}")
    if(header MATCHES "SDL")
      set(library SDL)
    elseif(header MATCHES "sqlite3")
      set(library SQLite)
    elseif(header MATCHES "utf8proc")
      set(library utf8proc)
    else()
      set(library curl)
    endif()
    set(allowed FALSE)
    foreach(place IN LISTS allowed_${library})
      string(FIND "${source}" "${place}" at)
      if(at EQUAL 0)
        set(allowed TRUE)
      endif()
    endforeach()
    if(NOT allowed)
      string(REPLACE ";" ", " places "${allowed_${library}}")
      string(APPEND faults "\n  ${source}: includes ${header}; ${library} headers belong in ${places}")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "SDL, SQLite, curl and utf8proc headers outside their platform folders:${faults}")
endif()
