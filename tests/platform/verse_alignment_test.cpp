/*
 * Times made-up recitations whose verse starts are known and compares them with what align_verses
 * finds. Samples pass through a LoudnessEnvelope first, and the aligner sees only its decibels and
 * the letter counts of the surah. Recordings that do not fit the surah must give no times and a
 * reason. The envelope itself is checked to be independent of how the samples are cut into blocks.
 */
#include "platform/verse_alignment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/verse_ranges.h"
#include "tests/platform/synthetic_recitation.h"

namespace rafilon {
namespace {

using testing::RecitationStyle;

// Feeds the samples block by block, the last one cut to what is left. The block size must be above
// zero, or the loop would not advance.
std::vector<float> envelope_of(const std::vector<float>& samples, size_t block = 1000) {
    LoudnessEnvelope envelope(testing::recitation_rate);
    for (size_t at = 0; at < samples.size(); at += block) {
        envelope.add(samples.data() + at, std::min(block, samples.size() - at));
    }
    return envelope.decibels();
}

// Every verse recited is found, each starting within a quarter second of where it does.
void expect_timed(const SurahVerses& surah, const RecitationStyle& style) {
    const testing::Recitation recitation = testing::synthetic_recitation(surah, style);
    std::string reason;
    const std::optional<VerseTimes> times =
        align_verses(envelope_of(recitation.samples), surah, reason);
    ASSERT_TRUE(times) << reason;
    // The sizes must agree before the loop, which indexes both lists with i.
    ASSERT_EQ(times->size(), recitation.starts.size());
    // The recording lists only verses recited, so without the basmala entry 0 is verse 1.
    const int first = style.basmala ? 0 : 1;
    for (size_t i = 0; i < times->size(); ++i) {
        EXPECT_EQ((*times)[i].verse, first + static_cast<int>(i));
        EXPECT_NEAR((*times)[i].start, recitation.starts[i], 0.25) << "verse " << (*times)[i].verse;
        EXPECT_GT((*times)[i].end, (*times)[i].start);
        // A verse may start just where the one before ends, but not earlier.
        if (i > 0) {
            EXPECT_GE((*times)[i].start, (*times)[i - 1].end);
        }
    }
}

TEST(VerseAlignment, FindsEachVerseOfARecitationByItsPauses) {
    struct Case {
        const char* name;
        int sura_index;
        RecitationStyle style;
    };
    RecitationStyle slowing;
    // The slowing grows evenly with the verse's place: halfway through the surah a letter takes 1
    // + 0.35 * 0.5 = 1.175 times its usual length.
    slowing.pace_change = 0.35;
    RecitationStyle waqf;
    waqf.waqf_letters = 60;  // the long verses of al-Mulk stop in the middle
    RecitationStyle run_together;
    // Verse 12 is followed by 0.08 s of quiet instead of 0.9 s, so its end must be found without a
    // proper pause.
    run_together.run_together = 12;
    RecitationStyle noisy_and_fast;
    noisy_and_fast.noise = 0.02;
    noisy_and_fast.seconds_per_letter = 0.035;
    noisy_and_fast.verse_pause = 0.5;
    RecitationStyle no_basmala;
    no_basmala.basmala = false;
    RecitationStyle opening;
    opening.opening = 2.5;
    RecitationStyle everything;
    // A negative change quickens the pace: halfway through, a letter takes 0.875 of its usual
    // length.
    everything.pace_change = -0.25;
    everything.waqf_letters = 70;
    everything.run_together = 20;
    everything.noise = 0.01;
    everything.opening = 3;
    everything.seed = 7;
    const Case cases[] = {
        {"steady pace", 0, {}},
        {"slowing down", 0, slowing},
        {"pauses inside long verses", 0, waqf},
        {"a verse run into the next", 0, run_together},
        {"a loud noise floor, a quick pace", 3, noisy_and_fast},
        {"no basmala", 4, no_basmala},
        {"words before the basmala", 1, opening},
        {"all of these", 2, everything},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_timed(surah_verses(c.sura_index), c.style);
    }
}

TEST(VerseAlignment, FindsNoRecitationWhereThereIsNone) {
    const SurahVerses surah = surah_verses(0);
    constexpr double pi = 3.14159265358979323846;
    // Two minutes of samples, so neither the tone nor the silence can be refused merely for being
    // a very short recording.
    std::vector<float> tone(static_cast<size_t>(120 * testing::recitation_rate));
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<float>(
            0.3 * std::sin(2 * pi * 220 * static_cast<double>(i) / testing::recitation_rate));
    }
    // Exact zeros, without even a noise floor: the envelope has to cope with the logarithm of
    // nothing.
    const std::vector<float> silence(tone.size(), 0.0f);
    // Speech in long runs: a recitation of another, shorter surah's rhythm.
    RecitationStyle few_pauses;
    // At half a second a letter the three entries last 100, 150 and 125 s, with only two pauses
    // between them for a surah of many more verses.
    few_pauses.seconds_per_letter = 0.5;
    const std::vector<float> two_verses =
        testing::synthetic_recitation(SurahVerses{67, {200, 300, 250}}, few_pauses).samples;
    // Bursts far too short for the letters of the surah.
    RecitationStyle hurried;
    // A twentieth of the default length: 50 letters take 0.15 s. The pauses keep their usual
    // length, so only the amount of speech is wrong.
    hurried.seconds_per_letter = 0.003;
    const std::vector<float> clicks = testing::synthetic_recitation(surah, hurried).samples;
    const struct {
        const char* name;
        const std::vector<float>& samples;
    } cases[] = {{"a steady tone", tone},
                 {"silence", silence},
                 {"far too few pauses", two_verses},
                 {"far too little speech", clicks}};
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by the one before cannot pass the check below.
        std::string reason;
        EXPECT_FALSE(align_verses(envelope_of(c.samples), surah, reason)) << c.name;
        EXPECT_FALSE(reason.empty()) << c.name;
    }
}

TEST(VerseAlignment, TheEnvelopeKeepsOneNumberPerFrameWhateverTheBlocks) {
    const testing::Recitation recitation =
        testing::synthetic_recitation(SurahVerses{67, {20, 30}}, {});
    const std::vector<float> whole = envelope_of(recitation.samples, recitation.samples.size());
    // 37 does not divide the 160 samples of a frame, so frames are pieced together from several
    // blocks and blocks straddle frame borders.
    const std::vector<float> in_blocks = envelope_of(recitation.samples, 37);
    // The division rounds down: samples at the end that do not fill a frame give no number.
    ASSERT_EQ(whole.size(), recitation.samples.size() / 160);  // 20 ms at 8000 a second
    ASSERT_EQ(in_blocks.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_NEAR(in_blocks[i], whole[i], 1e-3) << "frame " << i;
    }
}

}  // namespace
}  // namespace rafilon
