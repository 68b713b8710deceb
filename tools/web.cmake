# The browser build runs the generators of its host build, RAFILON_HOST_BUILD.
add_executable(make_surah_texts IMPORTED)
set_target_properties(make_surah_texts PROPERTIES
  IMPORTED_LOCATION ${RAFILON_HOST_BUILD}/bin/make_surah_texts)
