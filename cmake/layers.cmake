# Include roots that hold the layering. Includes name a header by its folder in
# the source tree ("audio/playback.h"), and each library's root, a folder under
# build/include/, holds only the links that make its own headers reachable by
# those names: a library sees its own headers and those of the libraries it
# links, so an include against the layering does not compile.
set(RAFILON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)

# rafilon_link_folder(ROOT FOLDER): ROOT/FOLDER links to the source folder
# FOLDER, its sub-folders included.
function(rafilon_link_folder root folder)
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
endfunction()

# rafilon_link_files(ROOT FOLDER [FILE...]): ROOT/FOLDER/ holds one link per
# header of the source folder FOLDER (or per FILE named), its sub-folders left
# out. Links to headers since removed are removed.
function(rafilon_link_files root folder)
  set(dir ${root}/${folder})
  file(MAKE_DIRECTORY ${dir})
  file(GLOB old_links LIST_DIRECTORIES false ${dir}/*)
  if(old_links)
    file(REMOVE ${old_links})
  endif()
  if(ARGN)
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/${folder}/ OUTPUT_VARIABLE headers)
  else()
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  endif()
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${dir}/${name} SYMBOLIC)
  endforeach()
endfunction()

# rafilon_library(NAME FOLDER [HEADERS_ONLY] [EXCEPT FILE...]): the static
# library NAME of the sources FOLDER/*.cpp (less the FILEs), whose root is
# build/include/NAME. HEADERS_ONLY makes only FOLDER's own headers reachable,
# not those of its sub-folders (which are libraries of their own).
function(rafilon_library name folder)
  cmake_parse_arguments(arg "HEADERS_ONLY" "" "EXCEPT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS arg_EXCEPT)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${file})
  endforeach()
  add_library(${name} STATIC ${sources})
  set(root ${RAFILON_INCLUDE_DIR}/${name})
  if(arg_HEADERS_ONLY)
    rafilon_link_files(${root} ${folder})
  else()
    rafilon_link_folder(${root} ${folder})
  endif()
  target_include_directories(${name} PUBLIC ${root})
endfunction()
