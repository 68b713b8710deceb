# Generates the placeholder recitations under share/rafilon/audio: KEY/067.ogg …
# KEY/077.ogg for every reciter folder key. The generator runs on every build and
# rewrites only missing or outdated files, so a rebuild costs a few file reads.

pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
# It needs only the reciter table and the naming of track files.
add_executable(make_placeholder_audio ${CMAKE_SOURCE_DIR}/tools/make_placeholder_audio.cpp
  ${CMAKE_SOURCE_DIR}/catalogue/reciter_table.cpp ${CMAKE_SOURCE_DIR}/catalogue/track_names.cpp)
target_include_directories(make_placeholder_audio PRIVATE ${RAFILON_INCLUDE_DIR}/rafilon_catalogue
  ${RAFILON_INCLUDE_DIR}/rafilon_platform)
target_link_libraries(make_placeholder_audio PRIVATE PkgConfig::VORBISENC)

add_custom_target(rafilon_placeholder_audio ALL
  COMMAND make_placeholder_audio ${RAFILON_SHARE_DIR}/audio
  COMMENT "Checking the placeholder recitations")
add_dependencies(rafilon rafilon_placeholder_audio)
# The tests play the placeholders; their target is defined later, under tests/.
cmake_language(DEFER CALL add_dependencies rafilon_tests rafilon_placeholder_audio)
