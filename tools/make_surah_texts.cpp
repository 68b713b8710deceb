// make_surah_texts: derives the app's eleven stored surah texts and its names
// table from the verbatim source files and writes them as a C++ header.
//
//   make_surah_texts SOURCE NAMES OUTPUT
//
// SOURCE holds the verses of consecutive surahs as "surah|verse|text" lines ('#'
// lines are its notice); the header names the first and last surah it found,
// which the catalogue checks at compile time. Each stored text is the opening phrase (the basmala
// with five tatweels drawn out before its last letter), then every verse,
// without the basmala that begins verse 1 and with alef-with-hamza-below
// written as a plain alef, each followed by " (N)", all joined by single
// spaces. NAMES holds "number<TAB>name" for surahs 1 to 114. Exit code 1 and a
// message on stderr when either file does not have that shape.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/utf8.h"

namespace {

constexpr int name_count = 114;

const std::string tatweel = "\u0640";
const std::string source_basmala = "بسم الله الرحمن الرحيم ";
const std::string opening_phrase =
    "بسم الله الرحمن الرحي" + tatweel + tatweel + tatweel + tatweel + tatweel + "م";
const std::string alef_hamza_below = "\u0625";
const std::string alef = "\u0627";

struct Failure {
    std::string message;
};

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Failure{"cannot read " + path};
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Splits "a|b|c" into exactly COUNT fields at SEPARATOR.
std::vector<std::string> fields_of(const std::string& line, char separator, std::size_t count) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() + 1 < count) {
        const std::size_t at = line.find(separator, start);
        if (at == std::string::npos) {
            throw Failure{"malformed line: " + line};
        }
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

int number_of(const std::string& digits, const std::string& line) {
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        throw Failure{"not a number in line: " + line};
    }
    return std::stoi(digits);
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The source's notice ('#' lines), which its terms of use ask every derived file to carry.
std::string notice_of(const std::vector<std::string>& source) {
    std::string notice;
    for (const std::string& line : source) {
        if (!line.empty() && line[0] == '#') {
            notice += "//" + line.substr(1) + "\n";
        }
    }
    return notice;
}

struct SurahTexts {
    int first_number = 0;  // the surah number of texts[0]
    std::vector<std::string> texts;
};

SurahTexts derive_texts(const std::vector<std::string>& source) {
    SurahTexts derived;
    std::vector<std::string>& texts = derived.texts;
    int verse = 0;
    for (const std::string& line : source) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const auto fields = fields_of(line, '|', 3);
        const int surah = number_of(fields[0], line);
        const int number = number_of(fields[1], line);
        std::string words = fields[2];
        if (texts.empty()) {
            derived.first_number = surah;
        }
        const int next_surah = derived.first_number + static_cast<int>(texts.size());
        if (number == 1) {
            if (surah != next_surah ||
                words.compare(0, source_basmala.size(), source_basmala) != 0) {
                throw Failure{"unexpected start of a surah: " + line};
            }
            words.erase(0, source_basmala.size());
            texts.push_back(opening_phrase);
        } else if (texts.empty() || surah != next_surah - 1 || number != verse + 1) {
            throw Failure{"verse out of order: " + line};
        }
        verse = number;
        replace_all(words, alef_hamza_below, alef);
        texts.back() += " " + words + " (" + std::to_string(number) + ")";
    }
    if (texts.empty()) {
        throw Failure{"no verses found"};
    }
    return derived;
}

std::vector<std::string> read_names(const std::vector<std::string>& table) {
    std::vector<std::string> names;
    for (const std::string& line : table) {
        if (line.empty()) {
            continue;
        }
        const auto fields = fields_of(line, '\t', 2);
        if (number_of(fields[0], line) != static_cast<int>(names.size()) + 1 || fields[1].empty()) {
            throw Failure{"name out of order: " + line};
        }
        names.push_back(fields[1]);
    }
    if (names.size() != name_count) {
        throw Failure{"expected the names of surahs 1 to 114"};
    }
    return names;
}

// A U"..." literal: ASCII as it stands, every other code point as \uXXXX.
std::string literal_of(const std::string& utf8) {
    std::string out = "U\"";
    for (char32_t c : rafilon::from_utf8(utf8)) {
        if (c == U'\uFFFD' || c > 0xFFFF || c < 0x20 || c == '"' || c == '\\') {
            throw Failure{"unexpected character in: " + utf8};
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out + "\"";
}

void write_table(std::ostream& out, const char* name, const std::vector<std::string>& entries) {
    out << "inline constexpr std::array<const char32_t*, " << entries.size() << "> " << name
        << " = {\n";
    for (const std::string& entry : entries) {
        out << "    " << literal_of(entry) << ",\n";
    }
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_surah_texts SOURCE NAMES OUTPUT\n";
        return 1;
    }
    try {
        const auto source = read_lines(argv[1]);
        const SurahTexts derived = derive_texts(source);
        const auto names = read_names(read_lines(argv[2]));
        std::ostringstream header;
        header << "// Generated by make_surah_texts from "
               << std::filesystem::path(argv[1]).filename().string() << " and "
               << std::filesystem::path(argv[2]).filename().string() << ": do not edit.\n//\n"
               << notice_of(source) << "\n#pragma once\n\n#include <array>\n\n"
               << "namespace rafilon::surah_data {\n\n"
               << "// The surahs whose texts follow, at position number - first_number.\n"
               << "inline constexpr int first_number = " << derived.first_number << ";\n"
               << "inline constexpr int last_number = "
               << derived.first_number + static_cast<int>(derived.texts.size()) - 1 << ";\n\n";
        write_table(header, "texts", derived.texts);
        header << "\n// Surah number 1 to 114, at position number - 1.\n";
        write_table(header, "names", names);
        header << "\n}  // namespace rafilon::surah_data\n";
        std::ofstream out(argv[3], std::ios::binary);
        if (!(out << header.str()) || !out.flush()) {
            throw Failure{std::string("cannot write ") + argv[3]};
        }
    } catch (const Failure& failure) {
        std::cerr << "make_surah_texts: " << failure.message << "\n";
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
