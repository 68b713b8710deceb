/*
 * Names the CatalogueFields members for the JSON dump macro; the list covers every field of the
 * struct.
 */
#include "catalogue/catalogue_fields.h"

#include "app/state_json.h"

namespace rafilon {
RAFILON_DUMP_FIELDS(CatalogueFields, _sura_title, _reader_quran_array, _reader_name,
                    _quran_emma_sura_filename, _quran_part_title_sprites, _duaa_array, _duaa_sc,
                    _text_height)
}  // namespace rafilon
