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

// Calls EACH(line, line_with_its_end, readable) for every line of BYTES after a
// leading byte order mark, where READABLE tells whether the ini library reads
// the line as it was written.
template <typename Each>
void for_each_line(std::string_view bytes, Each each) {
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
        each(line, bytes.substr(0, next), clean && !under_damaged_section);
        bytes.remove_prefix(next);
    }
}

std::string_view leading_mark(std::string_view bytes) {
    return bytes.substr(
        0, bytes.substr(0, byte_order_mark.size()) == byte_order_mark ? byte_order_mark.size() : 0);
}

// The lines of BYTES that the ini library reads as they were written.
// WHOLE becomes false when any line is left out.
std::string readable_lines(std::string_view bytes, bool& whole) {
    std::string kept;
    kept.reserve(bytes.size());
    whole = true;
    // The ini library takes a byte order mark only at the very start.
    kept = leading_mark(bytes);
    for_each_line(bytes.substr(kept.size()),
                  [&](std::string_view, std::string_view with_end, bool readable) {
                      if (readable) {
                          kept.append(with_end);
                      } else {
                          whole = false;
                      }
                  });
    return kept;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Names compare as the ini library compares them: ASCII letters in either case.
bool same_name(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// A readable line as the ini library takes it: a section name, a key, or neither.
struct LineMeaning {
    std::optional<std::string_view> section;
    std::optional<std::string_view> key;
};

LineMeaning meaning_of(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == ';' || line[first] == '#') {
        return {};
    }
    if (line[first] == '[') {
        return {trimmed(line.substr(first + 1, line.find(']', first) - first - 1)), std::nullopt};
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || trimmed(line.substr(0, equals)).empty()) {
        return {};
    }
    return {std::nullopt, trimmed(line.substr(0, equals))};
}

// A finite number filling the whole value, spaces around it allowed.
std::optional<double> parse_real(std::string_view text) {
    const std::string_view number = trimmed(text);
    if (number.empty()) {
        return std::nullopt;
    }
    return parse_decimal_real(number);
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

std::string IniDocument::with_values(std::string_view bytes, const std::vector<IniEntry>& values) {
    // The text is kept line by line; each value replaces the lines that hold its
    // key, or is added under the first readable name of its section, or at the end.
    struct Line {
        std::string text;
        std::string added;  // lines added after this one
    };
    std::vector<Line> lines;
    std::vector<bool> placed(values.size(), false);
    std::vector<std::size_t> section_line(values.size(), std::string_view::npos);
    const auto line_of = [](const IniEntry& value, std::string_view end) {
        return value.key + " = " + value.value + std::string(end.empty() ? "\n" : end);
    };
    std::string_view section;  // within BYTES
    const std::string_view mark = leading_mark(bytes);
    for_each_line(bytes.substr(mark.size()), [&](std::string_view line, std::string_view with_end,
                                                 bool readable) {
        lines.push_back({std::string(with_end), {}});
        const LineMeaning meaning = readable ? meaning_of(line) : LineMeaning{};
        if (meaning.section) {
            section = *meaning.section;
            for (std::size_t i = 0; i < values.size(); ++i) {
                if (section_line[i] == std::string_view::npos &&
                    same_name(values[i].section, section)) {
                    section_line[i] = lines.size() - 1;
                }
            }
            return;
        }
        if (!meaning.key) {
            return;
        }
        for (std::size_t i = values.size(); i-- > 0;) {  // the last write of a key wins
            if (same_name(values[i].section, section) && same_name(values[i].key, *meaning.key)) {
                const std::string_view end = with_end.substr(line.size());
                lines.back().text = std::string(line.substr(0, line.find_first_not_of(" \t"))) +
                                    std::string(*meaning.key) + " = " + values[i].value +
                                    std::string(end);
                placed[i] = true;
                break;
            }
        }
    });
    std::string tail;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool repeated = std::any_of(values.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                          values.end(), [&](const IniEntry& later) {
                                              return same_name(later.section, values[i].section) &&
                                                     same_name(later.key, values[i].key);
                                          });
        if (placed[i] || repeated) {
            continue;
        }
        if (section_line[i] != std::string_view::npos) {
            Line& header = lines[section_line[i]];
            const std::string_view header_text = header.text;
            const std::size_t end_at = header_text.find_first_of("\r\n");
            const std::string_view end =
                end_at == std::string_view::npos ? "" : header_text.substr(end_at);
            if (end.empty()) {
                header.text += "\n";
            }
            header.added += line_of(values[i], end);
        } else {
            // Keys of one new section go under one name.
            const std::string name = "[" + values[i].section + "]\n";
            const std::size_t at = tail.find(name);
            if (at == std::string::npos) {
                tail += name + line_of(values[i], "");
            } else {
                tail.insert(at + name.size(), line_of(values[i], ""));
            }
        }
    }
    std::string text(mark);
    for (const Line& line : lines) {
        text += line.text;
        text += line.added;
    }
    if (!tail.empty() && !text.empty() && text.back() != '\n' && text.back() != '\r') {
        text += '\n';
    }
    return text + tail;
}

std::string IniDocument::with_changes(std::string_view base, std::string_view ours,
                                      std::string_view theirs) {
    IniDocument before;
    IniDocument after;
    before.load(base);
    after.load(ours);
    const std::vector<IniEntry> old = before.entries();
    std::vector<IniEntry> changed;
    for (const IniEntry& entry : after.entries()) {
        const bool kept = std::any_of(old.begin(), old.end(), [&entry](const IniEntry& was) {
            return same_name(was.section, entry.section) && same_name(was.key, entry.key) &&
                   was.value == entry.value;
        });
        if (!kept) {
            changed.push_back(entry);
        }
    }
    return with_values(theirs, changed);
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
