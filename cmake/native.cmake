# The desktop build: the command line's program (windowed, headless, tour,
# audio check), its runtime files, the tools, the tests, the benchmarks and the
# fuzz targets.
# The desktop player's decoder and its time-stretching stage; the decoder also
# serves timing recitations by themselves, on the desktop only.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(SOUNDTOUCH REQUIRED IMPORTED_TARGET soundtouch)
target_link_libraries(rafilon_devices_sdl PRIVATE PkgConfig::VORBISFILE PkgConfig::SOUNDTOUCH)
rafilon_library(rafilon_devices_timing platform/timing)
target_link_libraries(rafilon_devices_timing PUBLIC rafilon_platform PRIVATE PkgConfig::VORBISFILE)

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
