// The catalogue part of the app: the reciter table, the chosen reciter and its
// tracks, and the prepared lines of the surah on the reading screen.
#pragma once

#include <string>
#include <vector>

#include "catalogue/surah_lines.h"
#include "catalogue/track_catalogue.h"
#include "platform/field_list.h"
#include "platform/types.h"

namespace rafilon {

#define RAFILON_CATALOGUE_FIELDS(FIELD)                                                            \
    FIELD(Text, _sura_title, {})                             /* "سورة " as a display string */ \
    FIELD(std::vector<std::string>, _reader_quran_array, {}) /* reciters' folder keys */           \
    FIELD(TextArray, _reader_name, {})                       /* reciters' display names */         \
    FIELD(std::vector<std::string>, spoken_reader_names, {}) /* the names as typed */              \
    FIELD(int, selected_reader_i, 0) /* reader index of the chosen reciter */

struct Catalogue {
    RAFILON_CATALOGUE_FIELDS(RAFILON_DECLARE_FIELD)
    TrackList tracks;  // the chosen reciter's, one per surah index
    SurahLines lines;  // the surah on the reading screen
};

}  // namespace rafilon
