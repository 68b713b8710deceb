// The desktop player's speed: its time-stretching stage over a steady tone,
// and a placeholder recitation pulled through the stream the player hands to
// SDL_mixer's music hook, at several speeds. The pitch stays, the duration
// shrinks or grows by the speed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sdl/stretched_track.h"
#include "platform/sdl/time_stretch.h"
#include "platform/sdl/track_music.h"
#include "tests/audio/placeholder_audio.h"

namespace rafilon {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int output_rate = 44100;

// Zero crossings of SAMPLES a second, halved: the frequency of a steady tone.
double crossing_frequency(const std::vector<float>& samples, int rate) {
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    }
    return crossings / 2.0 / (static_cast<double>(samples.size()) / rate);
}

// The strongest period of SAMPLES between 1/400 s and 1/100 s, as a frequency.
double autocorrelation_frequency(const std::vector<float>& samples, int rate) {
    double best = 0;
    size_t best_lag = 0;
    for (size_t lag = static_cast<size_t>(rate / 400); lag <= static_cast<size_t>(rate / 100);
         ++lag) {
        double sum = 0;
        for (size_t i = 0; i + lag < samples.size(); ++i) {
            sum += static_cast<double>(samples[i]) * samples[i + lag];
        }
        if (sum > best) {
            best = sum;
            best_lag = lag;
        }
    }
    return best_lag ? static_cast<double>(rate) / static_cast<double>(best_lag) : 0;
}

TEST(TimeStretch, KeepsAToneItsPitchAndChangesItsLengthByTheTempo) {
    constexpr int input_rate = 22050, seconds = 4;
    constexpr double tone_hz = 440;
    std::vector<float> tone(input_rate * seconds);
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] = static_cast<float>(
            0.5 * std::sin(2 * pi * tone_hz * static_cast<double>(i) / input_rate));
    }
    for (double tempo : {1.25, 1.0, 0.75}) {
        TimeStretch stretch(1, input_rate, output_rate);
        stretch.set_tempo(tempo);
        stretch.put(tone.data(), tone.size());
        stretch.finish();
        std::vector<float> out;
        std::vector<float> piece(4096);
        while (const size_t taken = stretch.take(piece.data(), piece.size())) {
            out.insert(out.end(), piece.begin(), piece.begin() + static_cast<long>(taken));
        }
        const double out_seconds = static_cast<double>(out.size()) / output_rate;
        EXPECT_NEAR(out_seconds, seconds / tempo, 0.03 * seconds / tempo) << tempo;
        // The middle, away from the edges the stage pads.
        const std::vector<float> middle(out.begin() + static_cast<long>(out.size() / 4),
                                        out.end() - static_cast<long>(out.size() / 4));
        EXPECT_NEAR(crossing_frequency(middle, output_rate), tone_hz, 0.03 * tone_hz) << tempo;
    }
}

// Placeholder track 0: one hummed phrase a verse of surah 67, where its layout
// says, as an Ogg Vorbis file and as an MP3 file. Its pitch at every speed is
// the pitch at speed 1.
TEST(StretchedTrack, PlaysARecitationAtTheSpeedWithItsPitchInTheTracksOwnTime) {
    const PlaceholderLayout layout = placeholder_layout(0);
    for (const std::string& folder :
         {testing::placeholder_audio_dir(), testing::placeholder_mp3_dir()}) {
        double pitch_at_speed_1 = 0;
        for (double speed : {1.0, 1.25, 0.75}) {
            std::optional<PlayableTrack> file =
                open_playable_track(folder, testing::placeholder_track(0));
            ASSERT_TRUE(file);
            const auto track =
                StretchedTrack::open(std::move(file->file), TrackReads{}, output_rate, 2);
            ASSERT_TRUE(track);
            track->set_speed(speed);
            std::vector<float> left;
            std::vector<std::int16_t> buffer(2 * 1024);
            size_t frames = 0;
            while (!track->finished() && frames < static_cast<size_t>(output_rate) * 120) {
                track->fill(reinterpret_cast<std::uint8_t*>(buffer.data()),
                            static_cast<int>(buffer.size() * sizeof(std::int16_t)));
                for (size_t i = 0; i < buffer.size(); i += 2) {
                    EXPECT_EQ(buffer[i], buffer[i + 1]) << "the mono track on both channels";
                    left.push_back(buffer[i] / 32768.0f);
                }
                frames += buffer.size() / 2;
            }
            ASSERT_TRUE(track->finished()) << folder << " " << speed;
            // Up to the last sound of the output: the stream is silent after the end.
            size_t heard = left.size();
            while (heard > 0 && std::fabs(left[heard - 1]) < 1e-4f) {
                --heard;
            }
            EXPECT_NEAR(static_cast<double>(heard) / output_rate, layout.phrases.back().end / speed,
                        0.4 / speed)
                << folder << " " << speed;
            EXPECT_NEAR(track->position(), layout.seconds, 0.2)
                << folder << " " << speed << ": position in the track's own time";
            // The second phrase, a little after its start, for a quarter of a second.
            const auto note_start =
                static_cast<long>((layout.phrases[1].start + 0.1) / speed * output_rate);
            const std::vector<float> note(left.begin() + note_start,
                                          left.begin() + note_start + output_rate / 4);
            const double pitch = autocorrelation_frequency(note, output_rate);
            if (speed == 1.0) {
                pitch_at_speed_1 = pitch;
                EXPECT_GT(pitch, 80) << "a hummed note";
            }
            EXPECT_NEAR(pitch, pitch_at_speed_1, 0.03 * pitch_at_speed_1) << folder << " " << speed;
        }
    }
}

TEST(StretchedTrack, IsSilentWhilePausedAndAtTheVolumeItIsGiven) {
    std::optional<PlayableTrack> file =
        open_playable_track(testing::placeholder_audio_dir(), testing::placeholder_track(0));
    ASSERT_TRUE(file);
    const auto track = StretchedTrack::open(std::move(file->file), TrackReads{}, output_rate, 1);
    ASSERT_TRUE(track);
    std::vector<std::int16_t> full(output_rate / 4), quiet(output_rate / 4);
    const auto bytes = static_cast<int>(full.size() * sizeof(std::int16_t));
    // Inside the first phrase, past the silence before it.
    const double inside = placeholder_layout(0).phrases[0].start + 0.1;
    track->seek(inside);
    track->fill(reinterpret_cast<std::uint8_t*>(full.data()), bytes);
    track->seek(inside);
    track->set_volume(0.25);
    track->fill(reinterpret_cast<std::uint8_t*>(quiet.data()), bytes);
    double full_peak = 0, quiet_peak = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        full_peak = std::max(full_peak, std::fabs(static_cast<double>(full[i])));
        quiet_peak = std::max(quiet_peak, std::fabs(static_cast<double>(quiet[i])));
    }
    EXPECT_GT(full_peak, 1000);
    EXPECT_NEAR(quiet_peak, full_peak / 4, full_peak * 0.05);

    track->set_paused(true);
    const double position = track->position();
    track->fill(reinterpret_cast<std::uint8_t*>(full.data()), bytes);
    for (std::int16_t sample : full) {
        ASSERT_EQ(sample, 0);
    }
    EXPECT_EQ(track->position(), position);
}

}  // namespace
}  // namespace rafilon
