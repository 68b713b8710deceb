# The browser build: the page's devices, the page and the app in it (made with
# the generators, art, fonts and recitations of the host build in
# RAFILON_HOST_BUILD), and the unit tests for node.
if(NOT IS_DIRECTORY "${RAFILON_HOST_BUILD}")
  message(FATAL_ERROR "The browser build needs RAFILON_HOST_BUILD, a native build of the "
    "generators and runtime files (tools/build-web.sh makes it)")
endif()
rafilon_library(rafilon_devices_web platform/web)
target_link_libraries(rafilon_devices_web PUBLIC rafilon_platform)

add_subdirectory(tools)
include(cmake/web_site.cmake)
add_subdirectory(tests)
