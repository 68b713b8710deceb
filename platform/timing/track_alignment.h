// Timing a recitation file by itself: the Ogg Vorbis or MP3 track decoded
// block by block (track_decoder.h) into its loudness envelope, whose pauses are
// matched to the verses.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/verse_timer.h"

namespace rafilon {

struct TrackAlignment {
    enum class Result {
        timed,
        unreadable,    // missing, not a file, or not Ogg Vorbis or MP3 that decodes
        not_credible,  // decodes, but holds no credible recitation of the surah
        stopped,       // KEEP_GOING said to stop
    };
    Result result = Result::unreadable;
    VerseTimes verses;   // when timed
    std::string reason;  // when not timed
};

// The loudness envelope of the Ogg Vorbis or MP3 file at PATH (LoudnessEnvelope's
// decibels), decoded in blocks; KEEP_GOING is asked between blocks. False, with
// REASON, when it cannot be read or decoded, or was stopped.
bool decode_envelope(const std::filesystem::path& path, std::vector<float>& decibels,
                     std::string& reason, const std::function<bool()>& keep_going);

TrackAlignment align_track_file(
    const std::filesystem::path& path, const SurahVerses& surah,
    const std::function<bool()>& keep_going = [] { return true; });

}  // namespace rafilon
