# The browser build's site, in RAFILON_SITE_DIR: the page (program/web/), the
# app as rafilon.js, rafilon.wasm and rafilon.data (the art, and the fonts cut
# down to what the app draws), the icons, and the placeholder recitations
# under audio/ (KEY/067.ogg … and KEY/067.mp3 …, with one timings.json). The
# art, fonts, audio and icons come from the native build in RAFILON_HOST_BUILD;
# the service worker is written last, with a version made from every file it
# keeps; then every text and WebAssembly file gets its compressed copies, for a
# static host to send.
set(RAFILON_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the browser build's site is made")
set(host_share ${RAFILON_HOST_BUILD}/share/rafilon)
set(web_source ${CMAKE_SOURCE_DIR}/program/web)

# The page's devices, run inside the app's JavaScript before main().
file(GLOB device_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.js)

# SDL's audio calls on these JavaScript helpers; the link keeps only what the
# app's own code names unless told. (CMake would mangle the "$" in a link option.)
file(WRITE ${CMAKE_BINARY_DIR}/kept_js_functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")

# The fonts, cut down to the code points the app can draw.
include(${CMAKE_SOURCE_DIR}/cmake/cut_fonts.cmake)
rafilon_cut_fonts(rafilon_web_fonts ${CMAKE_BINARY_DIR}/fonts
  ${RAFILON_HOST_BUILD}/bin/list_drawn_code_points
  ${RAFILON_HOST_BUILD}/generated/surah_texts_data.h ${host_share}/fonts)
set(web_fonts ${CMAKE_BINARY_DIR}/fonts/Amiri-Regular.ttf ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf)
find_program(RAFILON_NODE node REQUIRED)

# The browser's entry and the page's assembly of the devices: program/web/.
file(GLOB web_sources CONFIGURE_DEPENDS ${web_source}/*.cpp)
add_executable(rafilon_web ${web_sources})
rafilon_link_folder(${RAFILON_INCLUDE_DIR}/rafilon_web program/web)
target_include_directories(rafilon_web PRIVATE ${RAFILON_INCLUDE_DIR}/rafilon_web)
target_link_libraries(rafilon_web PRIVATE rafilon_program rafilon_devices_web -lidbfs.js)
set_target_properties(rafilon_web PROPERTIES OUTPUT_NAME rafilon SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${RAFILON_SITE_DIR} LINK_DEPENDS "${device_scripts};${web_fonts}")
add_dependencies(rafilon_web rafilon_web_fonts)
list(TRANSFORM device_scripts PREPEND "--pre-js=" OUTPUT_VARIABLE pre_js_options)
# -Oz: the link optimises the WebAssembly for size; the code is compiled for speed.
target_link_options(rafilon_web PRIVATE
  -Oz -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sMIN_WEBGL_VERSION=1
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/kept_js_functions.json
  "--preload-file=${host_share}/art@/share/rafilon/art"
  "--preload-file=${CMAKE_BINARY_DIR}/fonts@/share/rafilon/fonts"
  ${pre_js_options})

set(page_files index.html page.js manifest.webmanifest)
list(TRANSFORM page_files PREPEND ${web_source}/ OUTPUT_VARIABLE page_sources)
add_custom_target(rafilon_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${page_sources} ${RAFILON_SITE_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RAFILON_SITE_DIR}/icons
  COMMAND ${RAFILON_HOST_BUILD}/bin/make_web_icons ${CMAKE_SOURCE_DIR}/assets/art/sprite0_0.svg
          ${RAFILON_SITE_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${RAFILON_SITE_DIR}/audio
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${host_share}/audio ${RAFILON_SITE_DIR}/audio
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${RAFILON_HOST_BUILD}/placeholder_mp3
          ${RAFILON_SITE_DIR}/audio
  COMMAND ${CMAKE_COMMAND} -DSITE=${RAFILON_SITE_DIR} -DTEMPLATE=${web_source}/sw.js
          -P ${CMAKE_SOURCE_DIR}/cmake/web_service_worker.cmake
  COMMAND ${RAFILON_NODE} ${CMAKE_SOURCE_DIR}/tools/web/precompress.js ${RAFILON_SITE_DIR}
  DEPENDS rafilon_web ${page_sources} ${web_source}/sw.js
  COMMENT "Making the site in ${RAFILON_SITE_DIR}")
