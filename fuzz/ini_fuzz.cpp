// Reads arbitrary bytes as a settings file, writes one setting as the app does
// and reads the result back, checking what always holds. The first byte picks
// the setting and the value written; the rest is the file.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_document.h"
#include "platform/real_text.h"

namespace rafilon {
namespace {

void fail(const char* what) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

const char* const sections[] = {"SCREEN", "go_reader",     "repeat_var", "naqsh",
                                "candle", "_size_of_text", "reader"};
const double values[] = {0, 1, 0.3, 2, -0.0, 4.999999999999, 1e300, 5e-324};

// Names compare as the ini library compares them: ASCII letters in either case.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// A and B hold the same entries, apart from the one of SECTION and KEY. Both
// come sorted by name, so the others stand in the same order.
bool same_others(const std::vector<IniEntry>& a, const std::vector<IniEntry>& b,
                 std::string_view section, std::string_view key) {
    const auto other = [&](const IniEntry& entry) {
        return !same_name(entry.section, section) || !same_name(entry.key, key);
    };
    auto i = a.begin(), j = b.begin();
    for (;; ++i, ++j) {
        i = std::find_if(i, a.end(), other);
        j = std::find_if(j, b.end(), other);
        if (i == a.end() || j == b.end()) {
            return i == a.end() && j == b.end();
        }
        if (i->section != j->section || i->key != j->key || i->value != j->value) {
            return false;
        }
    }
}

}  // namespace
}  // namespace rafilon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rafilon;
    if (size == 0) {
        return 0;
    }
    const char* const section = sections[data[0] % std::size(sections)];
    const double value = values[data[0] / std::size(sections) % std::size(values)];
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);

    IniDocument read;
    read.load(file);
    const std::vector<IniEntry> before = read.entries();
    for (const IniEntry& entry : before) {
        const auto number = read.read_real(entry.section, entry.key);
        if (number && !std::isfinite(*number)) {
            fail("a value read is a finite number or none");
        }
    }

    read.write_real(section, "v", value);
    const auto text = read.text();
    if (!text) {
        fail("the document lays out");
    }
    IniDocument again;
    if (!again.load(*text)) {
        fail("what is written reads whole");
    }
    if (again.read_real(section, "v") != value) {
        fail("the value written reads back");
    }
    if (!same_others(before, again.entries(), section, "v")) {
        fail("a write keeps every other key with its value and adds none");
    }

    IniDocument edited;
    edited.load(IniDocument::with_values(file, {{section, "v", format_real(value)}}));
    if (edited.read_real(section, "v") != value) {
        fail("the value written into the file reads back");
    }
    if (!same_others(before, edited.entries(), section, "v")) {
        fail("a write into the file keeps every other key with its value and adds none");
    }
    return 0;
}
