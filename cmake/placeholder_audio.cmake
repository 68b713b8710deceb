# Generates the placeholder recitations under share/rafilon/audio: KEY/067.ogg …
# KEY/077.ogg for every reciter folder key. The generator runs on every build and
# rewrites only missing or outdated files, so a rebuild costs a few file reads.

pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
# The Ogg Vorbis writer, which the tests and benchmarks use for their own recordings too.
add_library(rafilon_ogg_vorbis_writer STATIC ${CMAKE_SOURCE_DIR}/tools/ogg_vorbis_writer.cpp)
rafilon_link_files(${RAFILON_INCLUDE_DIR}/rafilon_ogg_vorbis_writer tools ogg_vorbis_writer.h)
target_include_directories(rafilon_ogg_vorbis_writer PUBLIC
  ${RAFILON_INCLUDE_DIR}/rafilon_ogg_vorbis_writer)
target_link_libraries(rafilon_ogg_vorbis_writer PRIVATE PkgConfig::VORBISENC)

# The MP3 writer, over LAME's command (the browser's placeholders, the tests' MP3 tracks).
add_library(rafilon_mp3_writer STATIC ${CMAKE_SOURCE_DIR}/tools/mp3_writer.cpp)
rafilon_link_files(${RAFILON_INCLUDE_DIR}/rafilon_mp3_writer tools mp3_writer.h)
target_include_directories(rafilon_mp3_writer PUBLIC ${RAFILON_INCLUDE_DIR}/rafilon_mp3_writer)

# It lays out each track by the verses of the surah's text.
add_executable(make_placeholder_audio ${CMAKE_SOURCE_DIR}/tools/make_placeholder_audio.cpp)
target_link_libraries(make_placeholder_audio PRIVATE rafilon_ogg_vorbis_writer rafilon_mp3_writer
  rafilon_placeholder_layout rafilon_catalogue rafilon_platform)

add_custom_target(rafilon_placeholder_audio ALL
  COMMAND make_placeholder_audio ${RAFILON_SHARE_DIR}/audio
  COMMENT "Checking the placeholder recitations")
# The same as MP3 files, for the browser build's site (browsers without Ogg
# Vorbis) and the tests of MP3 playing; not installed.
add_custom_target(rafilon_placeholder_mp3
  COMMAND make_placeholder_audio --mp3 ${CMAKE_BINARY_DIR}/placeholder_mp3
  COMMENT "Checking the MP3 placeholder recitations")
add_dependencies(rafilon rafilon_placeholder_audio)
# The tests play the placeholders; their target is defined later, under tests/.
cmake_language(DEFER CALL add_dependencies rafilon_tests rafilon_placeholder_audio
  rafilon_placeholder_mp3)
