#include "platform/timing/track_alignment.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/audio_files.h"
#include "platform/verse_alignment.h"

namespace rafilon {

namespace {

// A damaged stream reports each hole once; this many in a row is no stream.
constexpr int max_errors_in_a_row = 64;
constexpr int block_samples = 4096;

}  // namespace

bool decode_envelope(const std::filesystem::path& path, std::vector<float>& decibels,
                     std::string& reason, const std::function<bool()>& keep_going) {
    TrackFile file(path);  // refuses a FIFO or a device without blocking on it
    if (!file.is_open()) {
        reason = describe(file.state());
        return false;
    }
    std::FILE* stream = fdopen(file.release(), "rb");
    if (!stream) {
        reason = "cannot be opened";
        return false;
    }
    OggVorbis_File vorbis;
    if (ov_open_callbacks(stream, &vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(stream);
        reason = "not an Ogg Vorbis file";
        return false;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    std::optional<LoudnessEnvelope> envelope;
    if (info && info->rate > 0 && info->channels > 0) {
        envelope.emplace(static_cast<int>(info->rate));
    }
    std::vector<float> mono(block_samples);
    int errors = 0;
    bool ok = envelope.has_value();
    while (ok) {
        if (!keep_going()) {
            reason = "stopped";
            ok = false;
            break;
        }
        float** pcm = nullptr;
        int section = 0;
        const long count = ov_read_float(&vorbis, &pcm, block_samples, &section);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            ok = ++errors < max_errors_in_a_row;
            continue;
        }
        errors = 0;
        const vorbis_info* now = ov_info(&vorbis, section);
        const int channels = now ? now->channels : 1;
        const auto samples = static_cast<size_t>(count);
        if (channels == 1) {
            envelope->add(pcm[0], samples);
            continue;
        }
        std::copy(pcm[0], pcm[0] + samples, mono.begin());
        for (int c = 1; c < channels; ++c) {
            for (size_t i = 0; i < samples; ++i) {
                mono[i] += pcm[c][i];
            }
        }
        const float share = 1.0f / static_cast<float>(channels);
        for (size_t i = 0; i < samples; ++i) {
            mono[i] *= share;
        }
        envelope->add(mono.data(), samples);
    }
    ov_clear(&vorbis);  // closes the file
    if (!ok) {
        if (reason.empty()) {
            reason = "cannot be decoded";
        }
        return false;
    }
    decibels = envelope->decibels();
    return true;
}

TrackAlignment align_track_file(const std::filesystem::path& path, const SurahVerses& surah,
                                const std::function<bool()>& keep_going) {
    TrackAlignment out;
    std::vector<float> decibels;
    if (!decode_envelope(path, decibels, out.reason, keep_going)) {
        out.result =
            keep_going() ? TrackAlignment::Result::unreadable : TrackAlignment::Result::stopped;
        return out;
    }
    if (std::optional<VerseTimes> verses = align_verses(decibels, surah, out.reason)) {
        out.result = TrackAlignment::Result::timed;
        out.verses = std::move(*verses);
    } else {
        out.result = TrackAlignment::Result::not_credible;
    }
    return out;
}

}  // namespace rafilon
