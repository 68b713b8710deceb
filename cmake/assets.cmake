# Puts the app's runtime files under share/rafilon: the art, the fonts found on
# this machine, and the generated placeholder recitations.

file(GLOB art_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*)
add_custom_target(rafilon_art ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RAFILON_SHARE_DIR}/art
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/art ${RAFILON_SHARE_DIR}/art
  DEPENDS ${art_files}
  COMMENT "Copying the art")

find_file(RAFILON_FONT_AMIRI Amiri-Regular.ttf
  PATHS /usr/share/fonts/opentype/fonts-hosny-amiri /usr/share/fonts/truetype/amiri
        /usr/share/fonts/truetype/hosny-amiri /usr/share/fonts
  PATH_SUFFIXES opentype/fonts-hosny-amiri truetype/amiri
  REQUIRED)
find_file(RAFILON_FONT_DEJAVU DejaVuSans.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts
  REQUIRED)
file(COPY ${RAFILON_FONT_AMIRI} ${RAFILON_FONT_DEJAVU} DESTINATION ${RAFILON_SHARE_DIR}/fonts)
add_dependencies(rafilon rafilon_art)
