/*
 * Walks every reciter and surah of the catalogue, looks for the track's file and prints one line
 * for it: its length, or why it cannot be played. A track counts as playable only when both the
 * scan and the decoder accept it. The listing goes to one stream and the count of failures to the
 * other, and that count decides the exit code.
 */
#include "program/native/check_audio.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "catalogue/reciter_table.h"
#include "catalogue/surah_range.h"
#include "catalogue/track_names.h"
#include "platform/audio_files.h"
#include "platform/decoding/track_decoder.h"
#include "platform/track_location.h"
#include "program/exit_codes.h"

namespace rafilon {

namespace {

namespace fs = std::filesystem;

// A file the scan found playable is also checked by the decoder that will play it.
bool decodes(TrackFile file) {
    return open_track_decoder(std::move(file), TrackReads{}) != nullptr;
}

std::string minutes_and_seconds(double seconds) {
    // Rounded before it is split, so the seconds never show as 60: 119.6 becomes 120 and prints as
    // 2:00.
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace

int check_audio(const std::string& audio_dir, std::ostream& out, std::ostream& err) {
    out << "Recitations in " << audio_dir << "\n";
    std::error_code error;
    if (!fs::is_directory(audio_dir, error)) {
        // The check goes on, so that each expected track still gets its line and its place in the
        // count.
        out << "  the folder does not exist\n";
    }
    int tracks = 0;
    int failing = 0;
    for (const ReciterEntry& reciter : reciter_entries) {
        out << reciter.folder_key << " (" << reciter.name << ")\n";
        for (int surah = first_surah_number; surah <= last_surah_number; ++surah) {
            const std::optional<fs::path> file =
                find_track_file(audio_dir, track_path(reciter.folder_key, surah));
            ++tracks;
            // The file's own name: an MP3 file stands in for a missing Ogg file.
            const std::string name = file ? file->filename().string() : track_file_name(surah);
            out << "  " << name << "  ";
            // With no file found the path is empty, and the scan's state supplies the reason
            // printed below.
            TrackFile track(file.value_or(fs::path()));
            const TrackScan scan = scan_recitation(track);
            TrackState state = scan.state;
            // The decoder takes the track over, so this comes after the scan and only for a file
            // that passed it; the track is not used again.
            if (state == TrackState::playable && !decodes(std::move(track))) {
                state = TrackState::damaged;
            }
            if (state != TrackState::playable) {
                out << describe(state) << "\n";
                ++failing;
                continue;
            }
            out << minutes_and_seconds(scan.seconds) << " (" << scan.seconds << " s)"
                << (scan.cut_short ? ", cut short: plays to its last whole page" : "") << "\n";
        }
    }
    if (failing == 0) {
        out << "All " << tracks << " tracks can be played.\n";
        return exit_code::ok;
    }
    err << "rafilon: " << failing << " of " << tracks
        << " tracks are missing or cannot be played.\n";
    return exit_code::goal_not_reached;
}

}  // namespace rafilon
