// Writes mono samples as an MP3 file with LAME's command-line encoder, `lame`:
// the browser's MP3 placeholder recitations, and the MP3 tracks the tests make.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rafilon {

// Encodes SAMPLES (mono, SAMPLE_RATE a second) into PATH with lame's OPTIONS
// (the bit rate, "--tt" title, "--ta" artist, "--tc" comment, …); the tags go
// into an ID3v2 tag at the file's start, in Latin-1. False, with the reason on
// stderr, when lame cannot be run or fails.
bool write_mp3(const std::filesystem::path& path, const std::vector<float>& samples,
               int sample_rate, const std::vector<std::string>& options);

}  // namespace rafilon
