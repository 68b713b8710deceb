/*
 * Looks up surah texts and names in the generated tables through one bounds-checked helper, which
 * returns an empty Text outside the table.
 */
#include "catalogue/surah_texts.h"

#include "catalogue/surah_range.h"
#include "surah_texts_data.h"  // generated from assets/text/ by tools/make_surah_texts

namespace rafilon {

// Stops the build when the generated data and the surah range disagree, since texts are indexed
// from the first surah offered.
static_assert(surah_data::first_number == first_surah_number &&
                  surah_data::last_number == last_surah_number &&
                  surah_data::texts.size() == surah_count,
              "the generated texts are not those of the surahs the app offers");

namespace {
template <typename Table>
Text entry_of(const Table& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return Text();
    }
    return Text(table[static_cast<std::size_t>(index)]);
}
}  // namespace

Text quran_get_sura_strings(int sura_index) {
    return entry_of(surah_data::texts, sura_index);
}

Text get_sura_name(int sura_number) {
    // Names start at surah 1, so number 67 reads entry 66 and number 0 gives an empty name.
    return entry_of(surah_data::names, sura_number - 1);
}

}  // namespace rafilon
