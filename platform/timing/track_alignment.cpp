#include "platform/timing/track_alignment.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/audio_files.h"
#include "platform/decoding/track_decoder.h"
#include "platform/verse_alignment.h"

namespace rafilon {

namespace {

// A damaged stream reports each hole once; this many in a row is no stream.
constexpr int max_errors_in_a_row = 64;
constexpr int block_frames = 4096;
// Hours of recitation stay far below this; a larger file is mostly not sound (a
// hole the decoder would read through for minutes).
constexpr uint64_t max_track_bytes = uint64_t{1} << 30;

}  // namespace

bool decode_envelope(const std::filesystem::path& path, std::vector<float>& decibels,
                     std::string& reason, const std::function<bool()>& keep_going) {
    TrackFile file(path);  // refuses a FIFO or a device without blocking on it
    if (!file.is_open() || file.size() > max_track_bytes) {
        reason = file.is_open() ? "too large for a recitation" : describe(file.state());
        return false;
    }
    // The decoder's reads end once KEEP_GOING says to stop.
    TrackReads reads;
    reads.keep_going = keep_going;
    const std::unique_ptr<TrackDecoder> decoder = open_track_decoder(std::move(file), reads);
    if (!decoder) {
        reason = "not an Ogg Vorbis or MP3 file";
        return false;
    }
    LoudnessEnvelope envelope(decoder->rate());
    const auto channels = static_cast<size_t>(decoder->channels());
    std::vector<float> frames(block_frames * channels);
    std::vector<float> mono(block_frames);
    int errors = 0;
    while (true) {
        if (!keep_going()) {
            reason = "stopped";
            return false;
        }
        const long count = decoder->read(frames.data(), block_frames);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (++errors >= max_errors_in_a_row) {
                reason = "cannot be decoded";
                return false;
            }
            continue;
        }
        errors = 0;
        const auto samples = static_cast<size_t>(count);
        const float share = 1.0f / static_cast<float>(channels);
        for (size_t i = 0; i < samples; ++i) {
            float sum = 0;
            for (size_t c = 0; c < channels; ++c) {
                sum += frames[i * channels + c];
            }
            mono[i] = sum * share;
        }
        envelope.add(mono.data(), samples);
    }
    if (!keep_going()) {
        reason = "stopped";
        return false;
    }
    decibels = envelope.decibels();
    return true;
}

TrackAlignment align_track_file(const std::filesystem::path& path, const SurahVerses& surah,
                                const std::function<bool()>& keep_going) {
    TrackAlignment out;
    std::vector<float> decibels;
    if (!decode_envelope(path, decibels, out.reason, keep_going)) {
        // A stop while the file is being opened comes back as "not an Ogg Vorbis file", so the
        // result is chosen by asking again, not from the reason.
        out.result =
            keep_going() ? TrackAlignment::Result::unreadable : TrackAlignment::Result::stopped;
        return out;
    }
    // align_verses takes a reason that is not empty as a refusal; decode_envelope leaves it
    // untouched when it succeeds.
    if (std::optional<VerseTimes> verses = align_verses(decibels, surah, out.reason)) {
        out.result = TrackAlignment::Result::timed;
        out.verses = std::move(*verses);
    } else {
        out.result = TrackAlignment::Result::not_credible;
    }
    return out;
}

}  // namespace rafilon
