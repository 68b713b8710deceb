// Timing a recitation by itself: its loudness envelope, the pauses in it, and
// which pauses end verses, chosen so that the time between them best matches
// the verses' lengths in letters. No input or output: the decoder feeds samples.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/verse_timer.h"

namespace rafilon {

// The loudness of a stream of samples in frames of 20 ms: the root mean square
// of each frame in decibels below full scale. Samples come in blocks of any size;
// what is kept is one number a frame.
class LoudnessEnvelope {
  public:
    static constexpr double frame_seconds = 0.02;

    explicit LoudnessEnvelope(int sample_rate);
    // COUNT mono samples.
    void add(const float* samples, size_t count);
    // The decibels of each whole frame so far (a last partial frame is left out).
    const std::vector<float>& decibels() const { return decibels_; }

  private:
    size_t frame_samples_;
    size_t in_frame_ = 0;
    double sum_of_squares_ = 0;
    std::vector<float> decibels_;
};

// A run of quiet frames, [first, last) in envelope frames.
struct Pause {
    size_t first = 0, last = 0;
};

// What the envelope holds: the pauses inside the speech and where the speech
// begins and ends (frames), found against a noise floor that follows the
// recording's own level.
struct SpeechPauses {
    size_t speech_first = 0, speech_last = 0;  // [first, last); equal: no speech
    std::vector<Pause> pauses;                 // inside the speech, in order
    size_t speech_frames = 0;                  // frames of speech, the pauses left out
    double loud_db = 0, quiet_db = 0;          // the level of the loud and of the quiet frames
};
SpeechPauses find_pauses(const std::vector<float>& decibels);

// The times of the verses of SURAH in the recitation with envelope DECIBELS, or
// none, with REASON, when it holds no credible recitation of that surah.
std::optional<VerseTimes> align_verses(const std::vector<float>& decibels, const SurahVerses& surah,
                                       std::string& reason);

}  // namespace rafilon
