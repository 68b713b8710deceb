#include "catalogue/surah_texts.h"

#include "catalogue/surah_range.h"
#include "catalogue/table_index.h"
#include "surah_texts_data.h"  // generated from assets/text/ by tools/make_surah_texts

namespace rafilon {

static_assert(surah_data::first_number == first_surah_number &&
                  surah_data::last_number == last_surah_number &&
                  surah_data::texts.size() == surah_count,
              "the generated texts are not those of the surahs the app offers");

Text quran_get_sura_strings(double sura_index) {
    const auto slot = table_index(sura_index, surah_data::texts.size());
    return slot ? Text(surah_data::texts[*slot]) : Text();
}

Text get_sura_name(double sura_number) {
    const auto slot = table_index(sura_number - 1, surah_data::names.size());
    return slot ? Text(surah_data::names[*slot]) : Text();
}

}  // namespace rafilon
