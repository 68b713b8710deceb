// Recordings the timing suites make and encode as Ogg Vorbis.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/synthetic_recitation.h"
#include "tools/ogg_vorbis_writer.h"

namespace rafilon::testing {

// Throwing fails the test at the point of writing, before a missing file can look like a fault of
// the aligner.
inline void write_recording(const std::string& path, const std::vector<float>& samples) {
    if (!write_ogg_vorbis(path, samples, recitation_rate, {"TITLE=test recording"}, 1)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// A 220 Hz sine with a peak of 0.3. Each phase is computed from the index, so no rounding error
// builds up over a long tone; a fraction of a sample is dropped.
inline std::vector<float> steady_tone(double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * recitation_rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(0.3 * std::sin(2 * 3.14159265358979323846 * 220 *
                                                       static_cast<double>(i) / recitation_rate));
    }
    return samples;
}

}  // namespace rafilon::testing
