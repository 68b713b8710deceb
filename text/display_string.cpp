// The conversion to display strings: one pass fills the code buffer in drawing
// order and gathers the Latin runs aside, a second pass builds the result from
// the form of every slot and the gathered runs.
//
// Both passes are written for speed, since every surah line goes through them:
// the scan sorts each character by one table look-up, and Arabic text takes one
// predictable path through it; the forms come from the decisions worked out ahead
// (text/form_decisions.h), indexed by what each slot carries; lines of up to
// short_line characters keep their working buffers on the stack; the result is
// allocated once, when it is complete.
#include "text/display_string.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "text/form_decisions.h"
#include "text/letter_classes.h"
#include "text/letter_forms.h"

namespace rafilon {
namespace {

struct ConversionRules {
    bool check_haraka;
    bool latin_runs;         // gather Latin runs; otherwise Latin slots are left out
    bool digits_are_latin;   // ASCII digits join Latin runs; otherwise they keep their slots
    bool exchange_brackets;  // "(" and ")" swap
    bool wide_window;        // the form selection sees three neighbours a side, else one
};

constexpr ConversionRules ar_eng{true, true, true, true, true};
constexpr ConversionRules ar{true, false, false, false, true};
constexpr ConversionRules ar_without_haraka{false, false, false, false, false};
constexpr ConversionRules ar_eng_without_haraka{false, true, false, false, false};

// A slot of the code buffer: the code the scan wrote, and what the decisions
// need to know of that code, looked up with it: its row when it is the slot
// decided, its part of the index when it stands as prev and as next. Eight
// bytes, so that the scan copies one in a single move.
struct alignas(8) Slot {
    std::uint16_t code;
    std::uint16_t decision_row;
    std::uint8_t as_prev;
    std::uint8_t as_next;
};

template <const ConversionRules& rules>
constexpr Slot slot_of(int code) {
    using namespace form_decisions;
    const std::size_t row = fold(static_cast<unsigned>(code));
    return {static_cast<std::uint16_t>(code), decisions.letter[row],
            decisions.prev[rules.check_haraka][row], decisions.next[rules.check_haraka][row]};
}

// What the scan does with a character: the slot it writes (for a Latin character,
// the run marker, which only the first of a run keeps) and what kind of
// character it is, each 0 or 1.
struct ScanEntry {
    Slot written;
    std::uint8_t takes_slot;  // Arabic class, punctuation, digits outside Latin runs
    std::uint8_t latin;       // a Latin letter, or a digit in a Latin run
    std::uint8_t space;
};

// Codes below U+0700 have an entry each, then the sixteen of U+FE70 to U+FE7F
// (harakat, with the flag on), then one for every other code.
constexpr std::size_t haraka_entries = 0x700;
constexpr std::size_t other_entry = haraka_entries + 16;

constexpr std::size_t scan_entry_of(char32_t c) {
    if (c < haraka_entries) {
        return c;
    }
    return c - 0xFE70 < 16 ? c - 0xFE70 + haraka_entries : other_entry;
}

template <const ConversionRules& rules>
constexpr std::array<ScanEntry, other_entry + 1> make_scan_table() {
    std::array<ScanEntry, other_entry + 1> table{};
    for (std::size_t i = 0; i <= other_entry; ++i) {
        const int c = i < haraka_entries ? static_cast<int>(i)
                      : i < other_entry  ? static_cast<int>(0xFE70 + i - haraka_entries)
                                         : 0x10000;  // beyond every class
        ScanEntry& e = table[i];
        int written = no_class_mark;
        if (c == ' ' || c == '\n') {
            written = c;
            e.space = c == ' ';
        } else if (is_arabic_ord(c, rules.check_haraka) || is_spatial_ord(c) ||
                   (!rules.digits_are_latin && is_number_ord(c))) {
            e.takes_slot = 1;
            written = c;
            if (rules.exchange_brackets && (c == '(' || c == ')')) {
                written = c == '(' ? ')' : '(';
            }
        } else if (is_english_ord(c)) {
            written = run_marker;
            e.latin = 1;
        }
        e.written = slot_of<rules>(written);
    }
    return table;
}

template <const ConversionRules& rules>
inline constexpr auto scan_table = make_scan_table<rules>();

// The window reads up to three slots past either end of the buffer; these guard
// slots stand for "outside the buffer reads as 0".
constexpr std::size_t guard_slots = 3;

// The working buffers of one conversion of SIZE characters: the slots, with the
// guard slots on both sides; the Latin runs' characters in scan order, one run
// after another; where each run ends there; and the display string, which is
// at most every slot and every character once more.
struct Workspace {
    Slot* slots;            // SIZE + 2 + 2 * guard_slots
    char32_t* gathered;     // SIZE
    std::size_t* run_ends;  // SIZE + 2
    char32_t* display;      // 2 * SIZE + 2
};

constexpr std::size_t short_line = 128;

struct ShortLineWorkspace {
    std::array<Slot, short_line + 2 + 2 * guard_slots> slots;
    std::array<char32_t, short_line> gathered;
    std::array<std::size_t, short_line + 2> run_ends;
    std::array<char32_t, 2 * short_line + 2> display;
    Workspace get() { return {slots.data(), gathered.data(), run_ends.data(), display.data()}; }
};

struct LongLineWorkspace {
    explicit LongLineWorkspace(std::size_t size)
        : slots(size + 2 + 2 * guard_slots),
          gathered(size),
          run_ends(size + 2),
          display(2 * size + 2) {}
    std::vector<Slot> slots;
    std::vector<char32_t> gathered;
    std::vector<std::size_t> run_ends;
    std::vector<char32_t> display;
    Workspace get() { return {slots.data(), gathered.data(), run_ends.data(), display.data()}; }
};

// A template on the rules, so that each conversion's loops carry no tests of them.
template <const ConversionRules& rules>
Text convert_in(const char32_t* text, std::size_t size, const Workspace& work) {
    const std::size_t n = size + 2;  // the text padded with a sentinel at each end
    Slot* const slots = work.slots + guard_slots;
    constexpr Slot outside = slot_of<rules>(0);
    std::fill(work.slots, slots, outside);
    std::fill(slots + n, slots + n + guard_slots, outside);
    constexpr Slot sentinel = slot_of<rules>(edge_sentinel);

    // Slot k holds the (k+1)-th character from the end of the padded text. The
    // trailing sentinel comes first: it takes its slot while no run is open,
    // which makes the empty run 0.
    slots[0] = sentinel;
    bool can_push = true;  // false while a run is open
    // While no run is open, the spaces since the last character that takes a
    // slot: they begin the text of a run that a Latin character opens.
    std::size_t spaces = 0;
    std::size_t gathered = 0;  // characters kept in work.gathered
    std::size_t runs = 1;
    work.run_ends[0] = 0;
    for (std::size_t k = 1; k <= size; ++k) {
        const char32_t c = text[size - k];
        const ScanEntry& e = scan_table<rules>[scan_entry_of(c)];
        slots[k] = e.written;
        if constexpr (rules.latin_runs) {
            if (can_push && !e.latin) {
                // The path of all Arabic text; a mask rather than a test, as
                // spaces come too irregularly to predict.
                spaces = (spaces + e.space) & (std::size_t{e.takes_slot} - 1);
            } else if (e.latin) {
                if (can_push) {  // opens a run, at the marker
                    std::fill(work.gathered + gathered, work.gathered + gathered + spaces, U' ');
                    gathered += spaces;
                    spaces = 0;
                    can_push = false;
                } else {
                    slots[k].code = 0;  // of the same kinds as the marker
                }
                work.gathered[gathered++] = c;
            } else if (e.takes_slot) {  // closes the open run
                work.run_ends[runs++] = gathered;
                can_push = true;
            } else {  // inside a run a space is gathered, a newline or 164 not
                work.gathered[gathered] = c;
                gathered += e.space;
            }
        }
    }
    // The leading sentinel closes a run that is still open.
    slots[n - 1] = sentinel;
    if (rules.latin_runs && !can_push) {
        work.run_ends[runs++] = gathered;
    }

    char32_t* out = work.display;
    std::size_t run_index = 1;
    for (std::size_t j = 0; j < n; ++j) {
        const Slot* const s = slots + j;
        const unsigned code = s[0].code;
        if (code == run_marker) {
            if constexpr (rules.latin_runs) {
                out = std::reverse_copy(work.gathered + work.run_ends[run_index - 1],
                                        work.gathered + work.run_ends[run_index], out);
                ++run_index;
            }
            continue;
        }
        const unsigned decision =
            form_decisions::decisions
                .forms[std::size_t{s[0].decision_row} + s[1].as_prev + s[-1].as_next];
        unsigned form = decision ^ code;
        if (rules.check_haraka && decision == form_decisions::ask_the_form_selection) {
            form = static_cast<unsigned>(arabic_letter_get_pos(
                static_cast<int>(2 * j), true, static_cast<int>(code), s[-1].code,
                rules.wide_window ? s[-2].code : absent_code,
                rules.wide_window ? s[-3].code : absent_code, s[1].code,
                rules.wide_window ? s[2].code : absent_code,
                rules.wide_window ? s[3].code : absent_code, static_cast<int>(2 * n)));
        }
        *out = static_cast<char32_t>(form);
        out += form != 0;  // only the 0 of a Latin slot gives nothing
    }
    return Text(work.display, out);
}

template <const ConversionRules& rules>
Text convert(const char32_t* text, std::size_t size) {
    if (size <= short_line) {
        ShortLineWorkspace work;
        return convert_in<rules>(text, size, work.get());
    }
    LongLineWorkspace work(size);
    return convert_in<rules>(text, size, work.get());
}

}  // namespace

Text convert_to_ar_eng(const Text& text) {
    return convert<ar_eng>(text.data(), text.size());
}
Text convert_piece_to_ar_eng(const char32_t* first, const char32_t* last) {
    return convert<ar_eng>(first, static_cast<std::size_t>(last - first));
}
Text convert_to_ar(const Text& text) {
    return convert<ar>(text.data(), text.size());
}
Text convert_to_ar_without_haraka(const Text& text) {
    return convert<ar_without_haraka>(text.data(), text.size());
}
Text convert_to_ar_eng_without_haraka(const Text& text) {
    return convert<ar_eng_without_haraka>(text.data(), text.size());
}

Text get_names(const Text& text) {
    Text spaced = text;
    std::replace(spaced.begin(), spaced.end(), U'_', U' ');
    return convert_to_ar_eng(spaced);
}

Text string_reverse(const Text& text) {
    return Text(text.rbegin(), text.rend());
}

}  // namespace rafilon
