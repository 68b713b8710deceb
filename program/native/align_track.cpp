/*
 * Times one file against one surah and turns the outcome into a stream and an exit code: times go
 * to OUT, while both kinds of failure explain themselves on ERR.
 */
#include "program/native/align_track.h"

#include "catalogue/surah_range.h"
#include "catalogue/verse_ranges.h"
#include "platform/timing/track_alignment.h"
#include "platform/timings_file.h"
#include "program/exit_codes.h"

namespace rafilon {

int align_track(const std::string& file, int surah_number, std::ostream& out, std::ostream& err) {
    // surah_verses counts from zero at the first surah, so the number is made an index.
    const SurahVerses surah = surah_verses(surah_number - first_surah_number);
    const TrackAlignment alignment = align_track_file(file, surah);
    switch (alignment.result) {
        case TrackAlignment::Result::timed:
            out << timings_json({{surah_number, alignment.verses}}) << '\n';
            return exit_code::ok;
        case TrackAlignment::Result::not_credible:
            err << "rafilon: " << file << " holds no credible recitation of surah " << surah_number
                << ": " << alignment.reason << '\n';
            return exit_code::goal_not_reached;
        // Any result other than the two above counts as a plain failure.
        default:
            err << "rafilon: " << file << ": " << alignment.reason << '\n';
            return exit_code::failed;
    }
}

}  // namespace rafilon
