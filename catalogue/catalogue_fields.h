// The reciter table, the chosen reciter's track list and the prepared lines of
// the surah on screen.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/types.h"

namespace rafilon {

struct CatalogueFields {
    Text _sura_title;                                    // "سورة " as a display string
    std::vector<std::string> _reader_quran_array;        // folder keys
    TextArray _reader_name;                              // display names
    std::vector<std::string> _quran_emma_sura_filename;  // track paths of the chosen reciter
    std::vector<std::string> _quran_part_title_sprites;  // kept by quran_part_add_sura only
    TextArray _duaa_array;                               // the surah's lines, display strings
    double _duaa_sc = 1.2;                               // their drawing scale
    double _text_height = 50;                            // their pitch
};
void dump_fields(nlohmann::json& out, const CatalogueFields& fields);

}  // namespace rafilon
