#include "catalogue/surah_lines.h"

#include "app/app.h"
#include "catalogue/surah_texts.h"
#include "text/line_breaking.h"

namespace rafilon {

const TextSize& text_size_of(double size_of_text) {
    if (size_of_text == 0) {
        return text_size_table[0];
    }
    return size_of_text == 1 ? text_size_table[1] : text_size_table[2];
}

Text update_sura_string(App& app, double sura_index) {
    const TextSize& size = text_size_of(app._size_of_text);
    app._duaa_sc = size.scale;
    Text raw = quran_get_sura_strings(sura_index);
    app._duaa_array = raw.empty() ? TextArray() : get_arabic_text_lines(raw, size.line_budget);
    app._text_height = size.line_height;
    return raw;
}

}  // namespace rafilon
