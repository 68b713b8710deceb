/*
 * Turns float samples into an MP3 by way of a temporary 16-bit WAV beside the target, which the
 * external lame program reads. The WAV is written first, then lame runs as a child process and is
 * waited for, and the WAV is deleted whether or not the encoding worked. Success rests on lame's
 * exit status.
 */
#include "tools/mp3_writer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>

extern char** environ;

namespace rafilon {

namespace fs = std::filesystem;

namespace {

// Least significant byte first whatever the host's byte order, as RIFF needs: 44100 (0xAC44) in 4
// bytes goes out as 44 AC 00 00.
void put_le(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// SAMPLES as a 16-bit mono WAV file at PATH.
bool write_wav(const fs::path& path, const std::vector<float>& samples, int sample_rate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto data_bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples. 100 samples give 236.
    put_le(out, 36 + data_bytes, 4);
    out.write("WAVEfmt ", 8);
    put_le(out, 16, 4);  // the format chunk's size
    put_le(out, 1, 2);   // PCM
    put_le(out, 1, 2);   // one channel
    put_le(out, static_cast<uint32_t>(sample_rate), 4);
    put_le(out, static_cast<uint32_t>(sample_rate) * 2, 4);  // bytes a second
    put_le(out, 2, 2);                                       // bytes a frame
    put_le(out, 16, 2);                                      // bits a sample
    out.write("data", 4);
    put_le(out, data_bytes, 4);
    for (const float sample : samples) {
        // Clamping first keeps the value within 16 bits: 1.5 becomes 32767, and -1.0 becomes
        // -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        put_le(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xFFFF, 2);
    }
    return static_cast<bool>(out.flush());
}

// Runs ARGUMENTS (the program first, found on PATH) and waits: whether it exited 0.
bool run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawnp finds the end of the list by this null.
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        std::cerr << arguments[0] << ": cannot be run: " << std::strerror(error) << "\n";
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool write_mp3(const fs::path& path, const std::vector<float>& samples, int sample_rate,
               const std::vector<std::string>& options) {
    const fs::path wav = path.string() + ".wav";
    if (!write_wav(wav, samples, sample_rate)) {
        std::cerr << "cannot write " << wav << "\n";
        return false;
    }
    std::vector<std::string> arguments = {"lame", "--quiet", "--add-id3v2", "--id3v2-latin1"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(wav.string());
    arguments.push_back(path.string());
    const bool encoded = run(arguments);
    // With an error code, a failed delete neither throws nor changes the result.
    std::error_code ignored;
    fs::remove(wav, ignored);
    if (!encoded) {
        std::cerr << "lame could not encode " << path << "\n";
    }
    return encoded;
}

}  // namespace rafilon
