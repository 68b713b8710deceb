add_executable(rafilon-text rafilon_text.cpp)
target_link_libraries(rafilon-text PRIVATE rafilon_text rafilon_exit_codes)

# Only the UTF-8 codecs: an edit elsewhere in the platform neither relinks it
# nor derives the texts again.
add_executable(make_surah_texts make_surah_texts.cpp ${CMAKE_SOURCE_DIR}/platform/utf8.cpp)
target_include_directories(make_surah_texts PRIVATE ${RAFILON_INCLUDE_DIR}/rafilon_platform)

# The browser app's icons, built for tools/build-web.sh only.
add_executable(make_web_icons EXCLUDE_FROM_ALL make_web_icons.cpp)
target_link_libraries(make_web_icons PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)

# The code points the browser app's fonts are cut down to, built for
# tools/build-web.sh only.
add_executable(list_drawn_code_points EXCLUDE_FROM_ALL list_drawn_code_points.cpp)
target_link_libraries(list_drawn_code_points PRIVATE rafilon_text)
# The same cut of the fonts here, where a test draws with it.
include(${CMAKE_SOURCE_DIR}/cmake/cut_fonts.cmake)
rafilon_cut_fonts(rafilon_browser_fonts ${CMAKE_BINARY_DIR}/browser-fonts list_drawn_code_points
  ${CMAKE_BINARY_DIR}/generated/surah_texts_data.h ${RAFILON_SHARE_DIR}/fonts)
