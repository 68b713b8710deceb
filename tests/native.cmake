file(GLOB native_suites CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/native/*/*.cpp)
target_sources(rafilon_tests PRIVATE ${native_suites})
# libogg seals the pages that the damaged-track cases edit; the Ogg Vorbis writer
# encodes the recordings that the verse timing is checked against, the MP3
# writer the MP3 tracks of the scan's cases; the track scan is checked against
# the lengths that vorbisfile finds.
pkg_check_modules(OGG REQUIRED IMPORTED_TARGET ogg)
# The media controls' test calls the player over its own sd-bus client; the
# time-stretch suite plays through SDL_mixer's music hook.
target_link_libraries(rafilon_tests PRIVATE rafilon_program_native PkgConfig::OGG
  PkgConfig::VORBISFILE rafilon_ogg_vorbis_writer rafilon_mp3_writer PkgConfig::LIBSYSTEMD
  PkgConfig::SDL2_MIXER)
target_compile_definitions(rafilon_tests PRIVATE
  RAFILON_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RAFILON_BUILD_DIR="${CMAKE_BINARY_DIR}")
# The rasters the suites make are kept in the build tree, not the user's cache.
gtest_discover_tests(rafilon_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
add_dependencies(rafilon_tests rafilon_art rafilon_browser_fonts)
add_test(NAME clang_format COMMAND ${CMAKE_SOURCE_DIR}/tools/check-format.sh)
