# The libraries of the browser build, under the names the desktop build's
# pkg-config targets have: SDL2, its libraries and FreeType as static
# WebAssembly libraries in RAFILON_SYSROOT (made by tools/web/sysroot.sh), and
# the header-only libraries of this machine through a folder of links, since
# the whole of /usr/include would put the C library's headers before
# emscripten's.
if(NOT IS_DIRECTORY "${RAFILON_SYSROOT}")
  message(FATAL_ERROR "The browser build needs RAFILON_SYSROOT, the folder that "
    "tools/web/sysroot.sh prints (tools/build-web.sh passes it)")
endif()
list(APPEND CMAKE_PREFIX_PATH ${RAFILON_SYSROOT})
list(APPEND CMAKE_FIND_ROOT_PATH ${RAFILON_SYSROOT})

set(header_links ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${header_links})
file(CREATE_LINK /usr/include/nlohmann ${header_links}/nlohmann SYMBOLIC)
file(CREATE_LINK /usr/include/SimpleIni.h ${header_links}/SimpleIni.h SYMBOLIC)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${header_links})
# Debian's SimpleIni keeps its code behind SI_IMPLEMENTATION (the desktop links
# it compiled instead).
add_library(PkgConfig::SIMPLEINI INTERFACE IMPORTED)
set_target_properties(PkgConfig::SIMPLEINI PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${header_links} INTERFACE_COMPILE_DEFINITIONS SI_IMPLEMENTATION)

# sysroot_library(NAME LIBRARY...): PkgConfig::NAME links the sysroot's LIBRARY files.
function(sysroot_library name)
  list(TRANSFORM ARGN PREPEND ${RAFILON_SYSROOT}/lib/)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${RAFILON_SYSROOT}/include/SDL2 INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
sysroot_library(SDL2 libSDL2.a)
sysroot_library(SDL2_IMAGE libSDL2_image.a)
sysroot_library(SDL2_TTF libSDL2_ttf.a libfreetype.a)
sysroot_library(SDL2_MIXER libSDL2_mixer.a)
