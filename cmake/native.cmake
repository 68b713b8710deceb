# The desktop build: the command line's program (windowed, headless, tour,
# audio check), its runtime files, the tools, the tests, the benchmarks and the
# fuzz targets.
# The desktop's decoders of recitation files (Ogg Vorbis, MP3), which the
# player's stream and the timing of recitations by themselves share, and the
# player's time-stretching stage; on the desktop only.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(SOUNDTOUCH REQUIRED IMPORTED_TARGET soundtouch)
rafilon_library(rafilon_decoding platform/decoding)
target_link_libraries(rafilon_decoding PUBLIC rafilon_platform
  PRIVATE PkgConfig::VORBISFILE PkgConfig::MPG123)
target_link_libraries(rafilon_devices_sdl PUBLIC rafilon_decoding PRIVATE PkgConfig::SOUNDTOUCH)
rafilon_library(rafilon_devices_timing platform/timing)
target_link_libraries(rafilon_devices_timing PUBLIC rafilon_platform PRIVATE rafilon_decoding)

# The desktop's media controls over D-Bus (MPRIS), with sd-bus.
pkg_check_modules(LIBSYSTEMD REQUIRED IMPORTED_TARGET libsystemd)
rafilon_library(rafilon_devices_dbus platform/dbus)
target_link_libraries(rafilon_devices_dbus PUBLIC rafilon_platform PRIVATE PkgConfig::LIBSYSTEMD)

rafilon_library(rafilon_program_native program/native EXCEPT rafilon.cpp)
target_link_libraries(rafilon_program_native PUBLIC rafilon_program rafilon_devices_timing
  rafilon_devices_dbus
  PRIVATE CLI11::CLI11)

add_executable(rafilon program/native/rafilon.cpp)
target_link_libraries(rafilon PRIVATE rafilon_program_native)

include(cmake/assets.cmake)
include(cmake/placeholder_audio.cmake)

enable_testing()
add_subdirectory(tools)
add_subdirectory(tests)
add_subdirectory(bench)
if(RAFILON_FUZZ)
  add_subdirectory(fuzz)
endif()

install(TARGETS rafilon rafilon-text RUNTIME DESTINATION bin)
install(DIRECTORY ${RAFILON_SHARE_DIR}/ DESTINATION share/rafilon)
