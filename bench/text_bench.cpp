// Preparing every line of the eleven surahs for drawing: our conversion beside
// FriBidi and ICU doing the same job (Arabic shaping into presentation forms,
// then right-to-left reordering into visual order). The lines are broken once,
// outside the timed loop, at the three text sizes' budgets. Beside them, what
// opening a surah costs: get_arabic_text_lines breaking and converting the
// whole texts at the same budgets, each call's line array (one buffer of codes
// and one of line ends) made and freed in the loop, as a caller pays for it.
#include <benchmark/benchmark.h>
#include <fribidi.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf8.h"
#include "text/display_string.h"
#include "text/line_breaking.h"

namespace rafilon {
namespace {

constexpr double budgets[] = {25.0, 20.0, 15.0};

// The same index in utf32 and utf16 is the same line, so each library gets equal work. characters
// counts the UTF-32 lines over all three budgets, which makes each surah count once per budget.
struct SurahLines {
    std::vector<Text> surahs;
    std::vector<Text> utf32;
    std::vector<std::u16string> utf16;  // the same lines in ICU's own form
    std::size_t characters = 0;
};

// Code points from 0x10000 up become a surrogate pair. For 0x1F600 the offset is 0xF600: its upper
// bits, 0x3D, give 0xD83D and its low ten bits, 0x200, give 0xDE00.
std::u16string to_utf16(const Text& text) {
    std::u16string out;
    for (char32_t c : text) {
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

const SurahLines* surah_lines() {
    static const SurahLines lines = [] {
        SurahLines all;
        std::ifstream file(RAFILON_SOURCE_DIR "/assets/text/surahs-67-77.txt", std::ios::binary);
        std::string surah;
        while (std::getline(file, surah)) {
            all.surahs.push_back(from_utf8(surah));
            for (double budget : budgets) {
                for (std::u32string_view line :
                     split_lines(break_arabic_text(all.surahs.back(), budget))) {
                    all.characters += line.size();
                    all.utf32.emplace_back(line);
                    all.utf16.push_back(to_utf16(all.utf32.back()));
                }
            }
        }
        return all;
    }();
    return lines.utf32.empty() ? nullptr : &lines;
}

// Each benchmark calls this first, because the loops and report dereference surah_lines() without
// a check of their own.
bool have_lines(benchmark::State& state) {
    if (surah_lines() == nullptr) {
        state.SkipWithError("assets/text/surahs-67-77.txt not found");
        return false;
    }
    return true;
}

// One iteration handles all the lines at all three budgets, so the items processed are iterations
// times characters. The same count is used for every contender, which keeps their rates comparable
// even where the input is whole surahs.
void report(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(surah_lines()->characters));
    state.counters["lines"] = static_cast<double>(surah_lines()->utf32.size());
}

void prepare_all_surahs_rafilon(benchmark::State& state) {
    if (!have_lines(state)) {
        return;
    }
    for (auto _ : state) {
        for (const Text& line : surah_lines()->utf32) {
            Text display = convert_to_ar_eng(line);
            benchmark::DoNotOptimize(display.data());
        }
    }
    report(state);
}

void prepare_all_surahs_get_arabic_text_lines(benchmark::State& state) {
    if (!have_lines(state)) {
        return;
    }
    for (auto _ : state) {
        for (const Text& surah : surah_lines()->surahs) {
            for (double budget : budgets) {
                TextLines lines = get_arabic_text_lines(surah, budget);
                benchmark::DoNotOptimize(lines[0].data());
            }
        }
    }
    report(state);
}

// FriBidi's working arrays are reused from line to line; only the result is
// allocated per line.
void prepare_all_surahs_fribidi(benchmark::State& state) {
    if (!have_lines(state)) {
        return;
    }
    // Gathers the failures of every line, so that one bad call anywhere discards the result after
    // the loop.
    bool ok = true;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiLevel> levels;
    std::vector<FriBidiArabicProp> joining;
    for (auto _ : state) {
        for (const Text& line : surah_lines()->utf32) {
            const auto len = static_cast<FriBidiStrIndex>(line.size());
            // The cast reads the line in place without a copy: char32_t and FriBidiChar are both
            // 32-bit units.
            const auto* chars = reinterpret_cast<const FriBidiChar*>(line.data());
            // Once the arrays have grown to the longest line, resizing them no longer allocates.
            types.resize(line.size());
            levels.resize(line.size());
            joining.resize(line.size());
            // Shaping and reordering both work in place, so they get a copy and the shared line
            // stays intact for the next iteration.
            Text visual = line;
            auto* out = reinterpret_cast<FriBidiChar*>(visual.data());
            FriBidiParType direction = FRIBIDI_PAR_RTL;
            fribidi_get_bidi_types(chars, len, types.data());
            // Returns the highest level plus one, or 0 on failure. direction is also written to,
            // and the resolved value is what the reordering below receives.
            ok &= fribidi_get_par_embedding_levels_ex(types.data(), nullptr, len, &direction,
                                                      levels.data()) != 0;
            // Joining looks at neighbouring letters, so it and the shaping have to run while the
            // text is still in logical order. fribidi_join_arabic refines the joining types in
            // place, fribidi_shape picks the presentation forms from them, and only then is the
            // line reversed.
            fribidi_get_joining_types(chars, len, joining.data());
            fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
            fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), len,
                          joining.data(), out);
            ok &= fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, types.data(),
                                       len, 0, direction, levels.data(), out, nullptr) != 0;
            benchmark::DoNotOptimize(visual.data());
        }
    }
    if (!ok) {
        state.SkipWithError("FriBidi failed");
        return;
    }
    report(state);
}

// ICU's bidi object and shaping buffer are reused from line to line; only the
// result is allocated per line.
void prepare_all_surahs_icu(benchmark::State& state) {
    if (!have_lines(state)) {
        return;
    }
    // ICU functions do nothing when handed a failed code, so the first failure persists through
    // the loop and a single check at the end is enough.
    UErrorCode error = U_ZERO_ERROR;
    UBiDi* const bidi = ubidi_open();
    std::u16string shaped;
    for (auto _ : state) {
        for (const std::u16string& line : surah_lines()->utf16) {
            const auto len = static_cast<int32_t>(line.size());
            shaped.resize(line.size() + 1);
            // Shaping may join lam and alef into one character, so the result can be shorter than
            // the input; from here on shaped_len counts, not len. The extra unit in the buffer
            // leaves room for a terminator.
            const int32_t shaped_len =
                u_shapeArabic(line.data(), len, shaped.data(), len + 1,
                              U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL, &error);
            // The bidi object keeps a pointer to this text instead of a copy, so shaped must not
            // be changed or resized before ubidi_writeReordered has run.
            ubidi_setPara(bidi, shaped.data(), shaped_len, UBIDI_RTL, nullptr, &error);
            // Sized without room for a terminator; ICU reports that as a warning, which U_FAILURE
            // does not count as an error.
            std::u16string visual(static_cast<std::size_t>(shaped_len), u'\0');
            ubidi_writeReordered(bidi, visual.data(), shaped_len, UBIDI_DO_MIRRORING, &error);
            benchmark::DoNotOptimize(visual.data());
        }
    }
    // Closed ahead of the error check so that both ways out release it.
    ubidi_close(bidi);
    if (U_FAILURE(error)) {
        state.SkipWithError(u_errorName(error));
        return;
    }
    report(state);
}

// The shared name prefix lets one benchmark filter run all four side by side.
BENCHMARK(prepare_all_surahs_rafilon)->Name("prepare_all_surahs/rafilon");
BENCHMARK(prepare_all_surahs_get_arabic_text_lines)
    ->Name("prepare_all_surahs/rafilon_get_arabic_text_lines");
BENCHMARK(prepare_all_surahs_fribidi)->Name("prepare_all_surahs/fribidi");
BENCHMARK(prepare_all_surahs_icu)->Name("prepare_all_surahs/icu");

}  // namespace
}  // namespace rafilon
