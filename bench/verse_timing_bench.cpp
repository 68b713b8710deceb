// Timing a whole surah's recording by itself, beside decoding it once: the
// timing decodes it and keeps its loudness, so it should cost about as much.
#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "catalogue/verse_ranges.h"
#include "platform/timing/track_alignment.h"
#include "program/scratch_folder.h"
#include "tests/platform/synthetic_recitation.h"
#include "tools/ogg_vorbis_writer.h"

namespace {

using namespace rafilon;

// Sample rate in hertz, used both to synthesise the recitation and to encode it, so the file plays
// at the intended pace.
constexpr int rate = 44100;

// Surah al-Mulk at a recited pace, about three minutes, encoded once.
struct Recording {
    ScratchFolder folder{"rafilon-bench"};
    // Declared after folder because members are initialised in declaration order and this one
    // needs the folder's path.
    std::string path = folder.path() + "/067.ogg";
    Recording() {
        testing::RecitationStyle style;
        style.seconds_per_letter = 0.1;
        style.waqf_letters = 60;
        const testing::Recitation recitation =
            testing::synthetic_recitation(surah_verses(0), style, rate);
        if (!write_ogg_vorbis(path, recitation.samples, rate, {}, 1)) {
            throw std::runtime_error("cannot write " + path);
        }
    }
};

// The first caller synthesises and encodes the recording; later calls return the same object. Both
// benchmarks call it before their loop, which keeps that cost out of the measured time.
const Recording& recording() {
    static const Recording made;
    return made;
}

void BM_DecodeOnce(benchmark::State& state) {
    const std::string& path = recording().path;
    for (auto _ : state) {
        OggVorbis_File file;
        if (ov_fopen(path.c_str(), &file) != 0) {
            state.SkipWithError("cannot open the recording");
            return;
        }
        float** pcm = nullptr;
        int section = 0;
        double sum = 0;
        long count = 0;
        // A positive count is the number of samples per channel in this block, at most 4096, so
        // count - 1 indexes its last sample.
        while ((count = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
            sum += pcm[0][count - 1];
        }
        // Keeps the sum observable, so the compiler cannot drop the reads of the decoded samples.
        benchmark::DoNotOptimize(sum);
        ov_clear(&file);
    }
}
BENCHMARK(BM_DecodeOnce)->Name("surah_67_recording/decode_once")->Unit(benchmark::kMillisecond);

void BM_TimeVerses(benchmark::State& state) {
    const std::string& path = recording().path;
    // The letter counts are worked out once, outside the loop, leaving only the alignment to be
    // timed.
    const SurahVerses surah = surah_verses(0);
    for (auto _ : state) {
        const TrackAlignment alignment = align_track_file(path, surah);
        // An alignment that gives up early would look like a fast one, so any other result ends
        // the benchmark with its reason.
        if (alignment.result != TrackAlignment::Result::timed) {
            state.SkipWithError(("not timed: " + alignment.reason).c_str());
            return;
        }
        benchmark::DoNotOptimize(alignment.verses.data());
    }
}
BENCHMARK(BM_TimeVerses)->Name("surah_67_recording/time_verses")->Unit(benchmark::kMillisecond);

}  // namespace
