// Recordings made in the tests to time: a hummed phrase a verse over a noise
// floor, with pauses at known places, as the verse timing is checked against.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/verse_timer.h"

namespace rafilon::testing {

struct RecitationStyle {
    double seconds_per_letter = 0.06;
    double pace_change = 0;      // the last verse is this much slower than the first (0.3: 30 %)
    double verse_pause = 0.9;    // seconds between verses
    double waqf_pause = 0.6;     // a pause in the middle of each verse of more letters than
    int waqf_letters = 1 << 30;  // this
    int run_together = -1;       // this verse runs into the next, no pause between
    double noise = 0.002;        // the noise floor's amplitude
    bool basmala = true;
    double opening = 0;  // seconds of words before the first verse (the isti'adha)
    std::uint32_t seed = 1;
};

struct Recitation {
    std::vector<float> samples;
    std::vector<double> starts;  // of each verse recited, the basmala first when recited
};

inline constexpr int recitation_rate = 8000;

inline Recitation synthetic_recitation(const SurahVerses& surah, const RecitationStyle& style,
                                       int rate = recitation_rate) {
    constexpr double pi = 3.14159265358979323846;
    Recitation out;
    std::uint32_t noise_state = style.seed;
    const auto noise = [&] {
        noise_state = noise_state * 1664525u + 1013904223u;
        return static_cast<float>(style.noise * ((noise_state >> 8) / 8388608.0 - 1.0));
    };
    const auto silence = [&](double seconds) {
        for (auto n = static_cast<long>(seconds * rate); n > 0; --n) {
            out.samples.push_back(noise());
        }
    };
    const auto hum = [&](double seconds, double hz) {
        const auto count = static_cast<long>(seconds * rate);
        for (long i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double edge = std::fmin(1.0, std::fmin(t, seconds - t) / 0.02);
            const double sway = 0.6 + 0.4 * std::sin(2 * pi * 4 * t);
            const double tone = std::sin(2 * pi * hz * t) + 0.4 * std::sin(4 * pi * hz * t);
            out.samples.push_back(static_cast<float>(0.25 * edge * sway * tone) + noise());
        }
    };
    silence(1.0);
    if (style.opening > 0) {
        hum(style.opening, 120);
        silence(style.verse_pause);
    }
    const size_t first = style.basmala ? 0 : 1;
    const size_t count = surah.verse_letters.size();
    for (size_t v = first; v < count; ++v) {
        const double along = static_cast<double>(v) / static_cast<double>(count);
        const double seconds =
            surah.verse_letters[v] * style.seconds_per_letter * (1 + style.pace_change * along);
        out.starts.push_back(static_cast<double>(out.samples.size()) / rate);
        const double hz = 140 + 10 * static_cast<double>(v % 5);
        if (surah.verse_letters[v] > style.waqf_letters) {
            hum(seconds / 2, hz);
            silence(style.waqf_pause);
            hum(seconds / 2, hz);
        } else {
            hum(seconds, hz);
        }
        if (static_cast<int>(v) == style.run_together) {
            silence(0.08);  // a breath too short to be a pause
        } else {
            silence(style.verse_pause);
        }
    }
    silence(1.0);
    return out;
}

}  // namespace rafilon::testing
