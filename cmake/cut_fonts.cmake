# rafilon_cut_fonts(TARGET OUT_DIR TOOL TEXTS FONTS_DIR): TARGET makes in
# OUT_DIR the app's two fonts of FONTS_DIR cut down to the code points the app
# can draw (the browser build loads these): those of its sources (the labels
# and the names of reciters and screens) and of TEXTS, the derived surah texts
# and names, with the forms the display conversion gives their letters (TOOL:
# list_drawn_code_points), listed in TARGET_code_points.txt of the build folder.
file(GLOB_RECURSE rafilon_drawn_text_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.[ch]* ${CMAKE_SOURCE_DIR}/screens/*.[ch]*
  ${CMAKE_SOURCE_DIR}/settings/*.[ch]* ${CMAKE_SOURCE_DIR}/catalogue/*.[ch]*
  ${CMAKE_SOURCE_DIR}/audio/*.[ch]* ${CMAKE_SOURCE_DIR}/ads/*.[ch]*
  ${CMAKE_SOURCE_DIR}/text/*.[ch]* ${CMAKE_SOURCE_DIR}/platform/*.[ch]*
  ${CMAKE_SOURCE_DIR}/program/*.[ch]*)
find_program(RAFILON_FONTTOOLS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED
  DOC "Debian's python, which has Debian's fonttools")

function(rafilon_cut_fonts target out_dir tool texts fonts_dir)
  set(fonts ${fonts_dir}/Amiri-Regular.ttf ${fonts_dir}/DejaVuSans.ttf)
  set(cut ${out_dir}/Amiri-Regular.ttf ${out_dir}/DejaVuSans.ttf)
  set(codes ${CMAKE_BINARY_DIR}/${target}_code_points.txt)
  add_custom_command(OUTPUT ${cut} ${codes}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${tool} ${codes} ${rafilon_drawn_text_sources} ${texts}
    COMMAND ${RAFILON_FONTTOOLS_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py
            ${codes} ${fonts} ${out_dir}
    DEPENDS ${rafilon_drawn_text_sources} ${texts} ${tool} ${fonts}
            ${CMAKE_SOURCE_DIR}/tools/web/subset_fonts.py
    COMMENT "Cutting the fonts down to the code points the app draws")
  add_custom_target(${target} DEPENDS ${cut})
endfunction()
