# Holds the game's libraries to their layer order (docs/architecture.md): a
# source file includes only headers of its own part or of a lower one, and a
# library links only libraries of its own part or lower. The platform is the
# lowest part and includes nothing of the game.
#
#   cmake -DSRC=<src folder> -DKNOWN=<known_upward.txt> -P check_layers.cmake
#
# KNOWN lists the upward steps that are still to be turned into interfaces
# registered from above. A step that is not in it fails, and so does an entry
# whose step is gone, so the list only ever shrinks. The libraries' links must
# form no cycle, within a part as well as across parts.

cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)

# Parts from the lowest up; a part is a folder under src/.
set(QV_LAYERS
  platform
  core        # the game's base: context, log, singletons, messages, timer
  analysis
  resources
  data
  services
  ui
  level
  songimport
  songlist
  meta
  flow        # start-up, the facade, the scene controllers
  app)

foreach(var SRC KNOWN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layers: -D${var}=... is missing")
  endif()
endforeach()

# The rank of the part that the path (relative to src/) belongs to, or -1.
function(qv_rank path out)
  string(REGEX MATCH "^[^/]+" part "${path}")
  list(FIND QV_LAYERS "${part}" rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(found "")

# Includes.
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(file IN LISTS sources)
  qv_rank("${file}" own)
  if(own LESS 0)
    continue()
  endif()
  file(STRINGS "${SRC}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    qv_rank("${header}" rank)
    if(rank GREATER own)
      list(APPEND found "${file} -> ${header}")
    endif()
  endforeach()
endforeach()

# Links: first the part of every library defined under src/, then every
# target_link_libraries that names a library of a higher part.
file(GLOB_RECURSE lists RELATIVE "${SRC}" "${SRC}/*CMakeLists.txt")
foreach(list_file IN LISTS lists)
  file(READ "${SRC}/${list_file}" text)
  string(REGEX MATCHALL "add_library\\([ \t\n]*[A-Za-z0-9_]+" defs "${text}")
  foreach(def IN LISTS defs)
    string(REGEX REPLACE "add_library\\([ \t\n]*" "" lib "${def}")
    qv_rank("${list_file}" rank)
    set(part_of_${lib} ${rank})
  endforeach()
endforeach()
foreach(list_file IN LISTS lists)
  file(READ "${SRC}/${list_file}" text)
  string(REGEX MATCHALL "target_link_libraries\\([^)]*\\)" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "#[^\n]*" "" call "${call}")
    string(REGEX MATCHALL "[A-Za-z0-9_:]+" words "${call}")
    list(REMOVE_AT words 0)  # target_link_libraries
    list(POP_FRONT words target)
    if(NOT DEFINED part_of_${target})
      continue()
    endif()
    foreach(lib IN LISTS words)
      if(NOT DEFINED part_of_${lib})
        continue()
      endif()
      list(APPEND links_of_${target} ${lib})
      list(APPEND libraries ${target})
      if(part_of_${lib} GREATER part_of_${target})
        list(APPEND found "link ${target} -> ${lib}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Link cycles, also between libraries of one part: take away every library
# whose links all lead to libraries already taken away, then every library
# that none of those left links to; what remains lies on a cycle.
list(REMOVE_DUPLICATES libraries)
set(left ${libraries})
set(progress TRUE)
while(progress)
  set(progress FALSE)
  foreach(lib IN LISTS left)
    set(leaf TRUE)
    foreach(dep IN LISTS links_of_${lib})
      if(NOT dep STREQUAL lib AND dep IN_LIST left)
        set(leaf FALSE)
        break()
      endif()
    endforeach()
    if(leaf)
      list(REMOVE_ITEM left ${lib})
      set(progress TRUE)
    endif()
  endforeach()
endwhile()
set(progress TRUE)
while(progress)
  set(progress FALSE)
  foreach(lib IN LISTS left)
    set(linked FALSE)
    foreach(other IN LISTS left)
      if(NOT other STREQUAL lib AND lib IN_LIST links_of_${other})
        set(linked TRUE)
        break()
      endif()
    endforeach()
    if(NOT linked)
      list(REMOVE_ITEM left ${lib})
      set(progress TRUE)
    endif()
  endforeach()
endwhile()
set(cycle_failed FALSE)
if(left)
  list(JOIN left ", " names)
  message("link cycle among: ${names}")
  set(cycle_failed TRUE)
endif()

list(REMOVE_DUPLICATES found)
file(STRINGS "${KNOWN}" known REGEX "^[^#]")
set(failed FALSE)
foreach(step IN LISTS found)
  list(FIND known "${step}" at)
  if(at LESS 0)
    message("upward step: ${step}")
    set(failed TRUE)
  endif()
endforeach()
foreach(step IN LISTS known)
  list(FIND found "${step}" at)
  if(at LESS 0)
    message("gone from the code, remove it from the known list: ${step}")
    set(failed TRUE)
  endif()
endforeach()
list(LENGTH found count)
list(LENGTH known known_count)
if(failed OR cycle_failed)
  message(FATAL_ERROR "layer order broken (order: ${QV_LAYERS})")
endif()
message("layer order kept; ${known_count} known upward steps remain")
