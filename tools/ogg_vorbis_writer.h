// Writes mono samples as an Ogg Vorbis file: the placeholder recitations, and
// the recordings the tests and benchmarks make.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rafilon {

// Encodes SAMPLES (mono, SAMPLE_RATE a second) into PATH, with COMMENTS
// ("TAG=value") in the comment header and SERIAL as the stream's serial number.
// The granule positions count from FIRST_GRANULE, as in a stream cut from a
// longer one. False when PATH cannot be written.
bool write_ogg_vorbis(const std::filesystem::path& path, const std::vector<float>& samples,
                      int sample_rate, const std::vector<std::string>& comments, int serial,
                      int64_t first_granule = 0);

}  // namespace rafilon
