#include "platform/ini_document.h"

#define SI_NO_CONVERSION  // the files are UTF-8 and read as bytes
#include <SimpleIni.h>

#include <algorithm>

#include "platform/real_text.h"
#include "platform/utf8.h"

namespace rafilon {

struct IniDocument::Ini : CSimpleIniA {};

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// True for a line that reads cleanly: UTF-8 with no NUL, which ends the text
// for the ini library, and no byte order mark at the start, which the library
// would drop once the line comes first.
bool is_clean(std::string_view line) {
    const auto plain_ascii = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte != 0 && byte < 0x80;
    };
    if (std::all_of(line.begin(), line.end(), plain_ascii)) {
        return true;  // the usual line, decided without decoding
    }
    const auto first = line.find_first_not_of(" \t");
    if (line.find('\0') != std::string_view::npos ||
        line.substr(first, byte_order_mark.size()) == byte_order_mark) {
        return false;
    }
    Text decoded;
    return !decode_strict_utf8(line, decoded);
}

// Where the ini library reads a section name: the first byte after blanks is '['.
std::size_t section_start(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '[' ? first : std::string_view::npos;
}

// A damaged line may have been a section name, unless it is a comment.
bool may_name_a_section(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    return line.find('[') != std::string_view::npos && line[first] != ';' && line[first] != '#';
}

// The lines of BYTES that the ini library reads as they were written.
// WHOLE becomes false when any line is left out.
std::string readable_lines(std::string_view bytes, bool& whole) {
    std::string kept;
    kept.reserve(bytes.size());
    whole = true;
    // The ini library takes a byte order mark only at the very start.
    if (bytes.substr(0, byte_order_mark.size()) == byte_order_mark) {
        kept = byte_order_mark;
        bytes.remove_prefix(byte_order_mark.size());
    }
    bool under_damaged_section = false;
    while (!bytes.empty()) {
        const std::string_view to_lf = bytes.substr(0, bytes.find('\n'));
        const std::size_t end = std::min(to_lf.find('\r'), to_lf.size());
        const std::size_t next = std::min(bytes.find_first_not_of("\r\n", end), bytes.size());
        const std::string_view line = bytes.substr(0, end);
        const bool clean = is_clean(line);
        const std::size_t start = section_start(line);
        if (clean && start != std::string_view::npos) {
            // The ini library reads a name left open on into the lines after it.
            under_damaged_section = line.find(']', start) == std::string_view::npos;
        } else if (!clean && may_name_a_section(line)) {
            under_damaged_section = true;
        }
        if (clean && !under_damaged_section) {
            kept.append(bytes.substr(0, next));
        } else {
            whole = false;
        }
        bytes.remove_prefix(next);
    }
    return kept;
}

// A finite number filling the whole value, spaces around it allowed.
std::optional<double> parse_real(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    return parse_decimal_real(text.substr(first, text.find_last_not_of(" \t") + 1 - first));
}

}  // namespace

IniDocument::IniDocument() : ini_(std::make_unique<Ini>()) {}
IniDocument::~IniDocument() = default;

bool IniDocument::load(std::string_view bytes) {
    bool whole = true;
    const std::string readable = readable_lines(bytes, whole);
    return ini_->LoadData(readable) == SI_OK && whole;
}

std::optional<double> IniDocument::read_real(const std::string& section,
                                             const std::string& key) const {
    const char* value = ini_->GetValue(section.c_str(), key.c_str(), nullptr);
    return value != nullptr ? parse_real(value) : std::nullopt;
}

void IniDocument::write_real(const std::string& section, const std::string& key, double value) {
    ini_->SetValue(section.c_str(), key.c_str(), format_real(value).c_str());
}

std::optional<std::string> IniDocument::text() const {
    std::string text;
    if (ini_->Save(text) != SI_OK) {
        return std::nullopt;
    }
    return text;
}

std::vector<IniEntry> IniDocument::entries() const {
    std::vector<IniEntry> entries;
    CSimpleIniA::TNamesDepend sections;
    ini_->GetAllSections(sections);
    for (const auto& section : sections) {
        CSimpleIniA::TNamesDepend keys;
        ini_->GetAllKeys(section.pItem, keys);
        for (const auto& key : keys) {
            entries.push_back(
                {section.pItem, key.pItem, ini_->GetValue(section.pItem, key.pItem, "")});
        }
    }
    return entries;
}

}  // namespace rafilon
