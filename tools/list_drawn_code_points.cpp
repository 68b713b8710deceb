// list_drawn_code_points: writes every code point the app can draw from the
// texts in the given files, one a line in hexadecimal, for the font subsetter.
//
//   list_drawn_code_points OUTPUT FILE...
//
// The files are the app's sources and its content (UTF-8): each character in
// them counts, and each written as a \u or \U escape in a source's string, as
// do the forms the display conversion can give each letter in
// any context (text/form_table.h), both sets of digits (numbers are written at
// run time), the mark of a character of no class and the replacement
// character. Exit code 1 and a message on stderr when a file cannot be read or
// written.
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "platform/utf8.h"
#include "text/form_table.h"
#include "text/letter_classes.h"

namespace {

// The codes the display conversion may write for CODE, in any context.
void add_forms(char32_t code, std::set<char32_t>& drawn) {
    for (const auto context : {rafilon::FormContext::word_end, rafilon::FormContext::word_start,
                               rafilon::FormContext::mid_word}) {
        const rafilon::FormRows list = rafilon::form_rows_of(context, static_cast<int>(code));
        for (std::size_t i = 0; i < list.count; ++i) {
            if (list.rows[i].result != rafilon::unchanged) {
                drawn.insert(list.rows[i].result);
            }
        }
    }
}

// The code points written in BYTES as \uXXXX or \UXXXXXXXX (a C++ string's
// universal character names).
void add_escaped(const std::string& bytes, std::set<char32_t>& drawn) {
    for (std::size_t at = bytes.find('\\'); at != std::string::npos;
         at = bytes.find('\\', at + 1)) {
        const std::size_t digits = at + 1 < bytes.size() && bytes[at + 1] == 'u'   ? 4
                                   : at + 1 < bytes.size() && bytes[at + 1] == 'U' ? 8
                                                                                   : 0;
        if (digits == 0 || at + 2 + digits > bytes.size()) {
            continue;
        }
        const std::string hex = bytes.substr(at + 2, digits);
        bool all_hex = true;
        for (const char c : hex) {
            all_hex = all_hex && std::isxdigit(static_cast<unsigned char>(c)) != 0;
        }
        const unsigned long code = all_hex ? std::stoul(hex, nullptr, 16) : 0;
        if (code >= U' ' && code <= 0x10FFFF) {
            drawn.insert(static_cast<char32_t>(code));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: list_drawn_code_points OUTPUT FILE...\n";
        return 2;
    }
    std::set<char32_t> drawn;
    for (char32_t digit = 0; digit < 10; ++digit) {
        drawn.insert(U'0' + digit);
        drawn.insert(U'\u0660' + digit);
    }
    drawn.insert(rafilon::no_class_mark);
    drawn.insert(U'\uFFFD');
    for (int at = 2; at < argc; ++at) {
        std::ifstream in(argv[at], std::ios::binary);
        if (!in) {
            std::cerr << "list_drawn_code_points: cannot read " << argv[at] << "\n";
            return 1;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        add_escaped(bytes, drawn);
        for (const char32_t code : rafilon::from_utf8(bytes)) {
            if (code >= U' ') {
                drawn.insert(code);
            }
        }
    }
    for (const char32_t code : std::set<char32_t>(drawn)) {
        add_forms(code, drawn);
    }
    std::ostringstream list;
    list << std::hex << std::uppercase;
    for (const char32_t code : drawn) {
        list << static_cast<unsigned long>(code) << "\n";
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << list.str();
    if (!out.flush()) {
        std::cerr << "list_drawn_code_points: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
