#include "platform/verse_alignment.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rafilon {

namespace {

constexpr double frame_seconds = LoudnessEnvelope::frame_seconds;
constexpr float silent_db = -120;

// Quiet frames shorter than this are the gaps between words, not pauses.
constexpr size_t min_pause_frames = 15;  // 0.3 s
// Sound shorter than this between two pauses is a click, not speech.
constexpr size_t min_sound_frames = 4;
// The noise floor and the speech level follow the recording over this reach.
constexpr size_t level_reach_frames = 250;  // 5 s either side
constexpr size_t level_block_frames = 50;
// A frame is quiet below this share of the way from the floor to the speech level.
constexpr double quiet_share = 0.35;

// What a recitation can be: its level, its pauses and its pace.
constexpr double min_loud_db = -55;
constexpr double min_level_range_db = 10;
constexpr double min_letters_per_second = 0.4;
constexpr double max_letters_per_second = 60;
constexpr double max_mean_mismatch = 0.6;  // mean squared log ratio of a verse's length

// The weights of the assignment's costs.
constexpr double mismatch_weight = 2;
constexpr double pause_bonus_per_second = 1;
constexpr double pause_bonus_cap_seconds = 1.5;
constexpr double split_cost = 1.5;
constexpr double split_min_run_seconds = 0.8;
constexpr double split_margin_seconds = 0.25;
constexpr int split_depth = 3;
// Words before the first verse (the isti'adha) or after the last may be left out,
// when a pause this near the start or the end bounds them.
constexpr double outside_reach_seconds = 12;
constexpr double outside_cost_per_phrase = 1;

double percentile(std::vector<float> values, double share) {
    if (values.empty()) {
        return silent_db;
    }
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

std::vector<float> slice(const std::vector<float>& values, size_t first, size_t last) {
    return std::vector<float>(values.begin() + static_cast<long>(first),
                              values.begin() + static_cast<long>(last));
}

// Which frames are quiet, against levels taken block by block around each frame.
std::vector<bool> quiet_frames(const std::vector<float>& db, double loud, double quiet) {
    std::vector<bool> quiet_at(db.size());
    for (size_t block = 0; block < db.size(); block += level_block_frames) {
        const size_t first = block > level_reach_frames ? block - level_reach_frames : 0;
        const size_t last = std::min(db.size(), block + level_block_frames + level_reach_frames);
        const std::vector<float> around = slice(db, first, last);
        // A stretch of silence has no speech level of its own: the recording's stands in.
        const double floor = std::min(percentile(around, 0.1), loud - 2 * min_level_range_db);
        const double level = std::max(percentile(around, 0.95), loud - 12);
        const double threshold = std::max(floor, quiet) + quiet_share * (level - floor);
        for (size_t i = block; i < std::min(db.size(), block + level_block_frames); ++i) {
            quiet_at[i] = db[i] < threshold;
        }
    }
    return quiet_at;
}

// A candidate end of a verse: a pause, or the quietest point of a long run of
// speech where two verses may have run together.
struct Boundary {
    size_t end = 0, start = 0;  // the verse before ends at END, the next starts at START
    double cost = 0;
};

// The quietest frame of [FIRST, LAST) away from its ends, and again in each side.
void add_splits(const std::vector<float>& db, size_t first, size_t last, int depth,
                std::vector<Boundary>& out) {
    const auto margin = static_cast<size_t>(split_margin_seconds / frame_seconds);
    if (depth == 0 || static_cast<double>(last - first) * frame_seconds < split_min_run_seconds) {
        return;
    }
    const auto lowest = std::min_element(db.begin() + static_cast<long>(first + margin),
                                         db.begin() + static_cast<long>(last - margin));
    const auto at = static_cast<size_t>(lowest - db.begin());
    out.push_back({at, at, split_cost});
    add_splits(db, first, at, depth - 1, out);
    add_splits(db, at, last, depth - 1, out);
}

std::vector<Boundary> boundaries_of(const std::vector<float>& db, const SpeechPauses& speech) {
    std::vector<Boundary> out;
    size_t run_first = speech.speech_first;
    for (const Pause& pause : speech.pauses) {
        add_splits(db, run_first, pause.first, split_depth, out);
        const double seconds = static_cast<double>(pause.last - pause.first) * frame_seconds;
        out.push_back({pause.first, pause.last,
                       -pause_bonus_per_second * std::min(seconds, pause_bonus_cap_seconds)});
        run_first = pause.last;
    }
    add_splits(db, run_first, speech.speech_last, split_depth, out);
    std::sort(out.begin(), out.end(),
              [](const Boundary& a, const Boundary& b) { return a.start < b.start; });
    return out;
}

// Which cuts bound the verses: verse v runs from cuts[at[v]].start to
// cuts[at[v + 1]].end. Empty when the verses cannot be placed.
struct Assignment {
    std::vector<size_t> at;
    double mismatch = 0;  // the weighted sum of the squared log ratios
    double outside = 0;   // the cost of the words left out before and after
};

// A verse's weighted squared log ratio of LENGTH to EXPECTED frames: short verses
// vary most in their pace, so they weigh less.
double mismatch_of(double length, double expected, int letters) {
    const double ratio = std::log(length / expected);
    return letters / (letters + 15.0) * ratio * ratio;
}

double length_between(const std::vector<Boundary>& cuts, size_t a, size_t b) {
    return static_cast<double>(cuts[b].end) - static_cast<double>(cuts[a].start);
}

// The cost of leaving out what is said before the first verse or after the last
// (a cut other than the speech's own start or end), or infinite where that cannot
// be: only a pause near the start or the end bounds such words.
double outside_cost(const std::vector<Boundary>& cuts, size_t c, bool at_start) {
    const size_t edge = at_start ? 0 : cuts.size() - 1;
    if (c == edge) {
        return 0;
    }
    const double reach = at_start ? static_cast<double>(cuts[c].start - cuts.front().start)
                                  : static_cast<double>(cuts.back().end - cuts[c].end);
    const bool pause = cuts[c].start > cuts[c].end;
    return pause && reach * frame_seconds <= outside_reach_seconds
               ? outside_cost_per_phrase
               : std::numeric_limits<double>::infinity();
}

// The cuts, in order, that bound each of the verses with LETTERS when a letter
// takes FRAMES_PER_LETTER frames: the least sum of the lengths' mismatch and the
// cuts' own costs. CUTS begins with the speech's start and ends with its end.
Assignment assign(const std::vector<Boundary>& cuts, const std::vector<int>& letters,
                  double frames_per_letter) {
    const size_t verses = letters.size();
    const size_t points = cuts.size();
    constexpr double inf = std::numeric_limits<double>::infinity();
    // best[v][c]: the least cost of verses 0 … v-1 with verse v-1 ending at cut c
    // (for v = 0, the first verse starting at c).
    std::vector<std::vector<double>> best(verses + 1, std::vector<double>(points, inf));
    std::vector<std::vector<size_t>> from(verses + 1, std::vector<size_t>(points, 0));
    for (size_t c = 0; c < points; ++c) {
        best[0][c] = outside_cost(cuts, c, true);
    }
    for (size_t v = 1; v <= verses; ++v) {
        const double expected = frames_per_letter * letters[v - 1];
        for (size_t b = 1; b < points; ++b) {
            const double end_cost = v == verses ? outside_cost(cuts, b, false) : cuts[b].cost;
            if (end_cost == inf) {
                continue;
            }
            for (size_t a = b; a-- > 0;) {
                const double length = length_between(cuts, a, b);
                if (length > 8 * expected) {
                    break;
                }
                if (best[v - 1][a] == inf || length <= 0) {
                    continue;
                }
                const double cost =
                    best[v - 1][a] +
                    mismatch_weight * mismatch_of(length, expected, letters[v - 1]) + end_cost;
                if (cost < best[v][b]) {
                    best[v][b] = cost;
                    from[v][b] = a;
                }
            }
        }
    }
    const auto last = std::min_element(best[verses].begin(), best[verses].end());
    Assignment result;
    if (*last == inf) {
        return result;
    }
    result.at.assign(verses + 1, 0);
    result.at[verses] = static_cast<size_t>(last - best[verses].begin());
    result.outside = outside_cost(cuts, result.at[verses], false);
    for (size_t v = verses; v > 0; --v) {
        result.at[v - 1] = from[v][result.at[v]];
        result.mismatch += mismatch_of(length_between(cuts, result.at[v - 1], result.at[v]),
                                       frames_per_letter * letters[v - 1], letters[v - 1]);
    }
    result.outside += outside_cost(cuts, result.at[0], true);
    return result;
}

// The assignment of the verses with LETTERS, with the pace found along: each pass
// scales the expected lengths by the mean ratio the one before left.
Assignment assign_with_pace(const std::vector<Boundary>& cuts, const std::vector<int>& letters) {
    double sum = 0;
    for (int count : letters) {
        sum += count;
    }
    double frames_per_letter = length_between(cuts, 0, cuts.size() - 1) / std::max(1.0, sum);
    Assignment found;
    for (int pass = 0; pass < 3; ++pass) {
        found = assign(cuts, letters, frames_per_letter);
        if (found.at.empty()) {
            return found;
        }
        double log_sum = 0;
        for (size_t v = 0; v < letters.size(); ++v) {
            log_sum += std::log(length_between(cuts, found.at[v], found.at[v + 1]) /
                                (frames_per_letter * letters[v]));
        }
        frames_per_letter *= std::exp(log_sum / static_cast<double>(letters.size()));
    }
    return found;
}

}  // namespace

LoudnessEnvelope::LoudnessEnvelope(int sample_rate)
    : frame_samples_(static_cast<size_t>(std::max(1.0, sample_rate * frame_seconds))) {}

void LoudnessEnvelope::add(const float* samples, size_t count) {
    while (count > 0) {
        const size_t take = std::min(count, frame_samples_ - in_frame_);
        // Eight sums side by side, so that the squares do not wait on one another.
        float sums[8] = {};
        size_t i = 0;
        for (; i + 8 <= take; i += 8) {
            for (size_t k = 0; k < 8; ++k) {
                sums[k] += samples[i + k] * samples[i + k];
            }
        }
        for (; i < take; ++i) {
            sums[0] += samples[i] * samples[i];
        }
        for (float sum : sums) {
            sum_of_squares_ += sum;
        }
        samples += take;
        count -= take;
        in_frame_ += take;
        if (in_frame_ == frame_samples_) {
            const double mean = sum_of_squares_ / static_cast<double>(frame_samples_);
            decibels_.push_back(
                static_cast<float>(std::max<double>(silent_db, 10 * std::log10(mean + 1e-12))));
            in_frame_ = 0;
            sum_of_squares_ = 0;
        }
    }
}

SpeechPauses find_pauses(const std::vector<float>& db) {
    SpeechPauses speech;
    speech.loud_db = percentile(db, 0.95);
    speech.quiet_db = percentile(db, 0.1);
    const std::vector<bool> quiet = quiet_frames(db, speech.loud_db, speech.quiet_db);
    // The quiet runs long enough to be pauses, clicks between them left out.
    std::vector<Pause> runs;
    for (size_t i = 0; i < db.size();) {
        size_t j = i;
        while (j < db.size() && quiet[j] == quiet[i]) {
            ++j;
        }
        if (quiet[i] && (j - i >= min_pause_frames || i == 0 || j == db.size())) {
            if (!runs.empty() && i - runs.back().last < min_sound_frames) {
                runs.back().last = j;
            } else {
                runs.push_back({i, j});
            }
        }
        i = j;
    }
    speech.speech_first = !runs.empty() && runs.front().first == 0 ? runs.front().last : 0;
    speech.speech_last =
        !runs.empty() && runs.back().last == db.size() ? runs.back().first : db.size();
    if (speech.speech_last <= speech.speech_first) {
        speech.speech_first = speech.speech_last = 0;
        return speech;
    }
    speech.speech_frames = speech.speech_last - speech.speech_first;
    for (const Pause& run : runs) {
        if (run.first > speech.speech_first && run.last < speech.speech_last &&
            run.last - run.first >= min_pause_frames) {
            speech.pauses.push_back(run);
            speech.speech_frames -= run.last - run.first;
        }
    }
    return speech;
}

std::optional<VerseTimes> align_verses(const std::vector<float>& db, const SurahVerses& surah,
                                       std::string& reason) {
    const SpeechPauses speech = find_pauses(db);
    const std::vector<int>& letters = surah.verse_letters;
    double total_letters = 0;
    for (int count : letters) {
        total_letters += count;
    }
    const double speech_seconds = static_cast<double>(speech.speech_frames) * frame_seconds;
    if (letters.size() < 2 || total_letters <= 0) {
        reason = "the surah's text has no verses";
    } else if (speech.loud_db < min_loud_db) {
        reason = "it is silent";
    } else if (speech.loud_db - speech.quiet_db < min_level_range_db || speech.speech_frames == 0) {
        reason = "its level hardly changes: a steady tone or noise, not a recitation";
    } else if (3 * speech.pauses.size() < letters.size() - 1) {
        reason = "it has " + std::to_string(speech.pauses.size()) + " pauses, far too few for " +
                 std::to_string(letters.size() - 1) + " verses";
    } else if (total_letters / speech_seconds < min_letters_per_second ||
               total_letters / speech_seconds > max_letters_per_second) {
        reason = std::to_string(static_cast<long>(speech_seconds)) +
                 " s of speech is not a recitation of " +
                 std::to_string(static_cast<long>(total_letters)) + " letters";
    }
    if (!reason.empty()) {
        return std::nullopt;
    }
    std::vector<Boundary> cuts = boundaries_of(db, speech);
    cuts.insert(cuts.begin(), {speech.speech_first, speech.speech_first, 0});
    cuts.push_back({speech.speech_last, speech.speech_last, 0});
    // The verses are tried with the basmala and without it (a track that begins
    // at verse 1); the one that fits better per verse wins.
    std::optional<Assignment> best;
    size_t first_verse = 0;
    const auto per_verse = [](const Assignment& a) {
        return a.mismatch / static_cast<double>(a.at.size() - 1);
    };
    const auto cost_per_verse = [](const Assignment& a) {
        return (mismatch_weight * a.mismatch + a.outside) / static_cast<double>(a.at.size() - 1);
    };
    for (size_t skip : {size_t{0}, size_t{1}}) {
        const std::vector<int> counts(letters.begin() + static_cast<long>(skip), letters.end());
        const Assignment found = assign_with_pace(cuts, counts);
        if (!found.at.empty() && (!best || cost_per_verse(found) < cost_per_verse(*best))) {
            best = found;
            first_verse = skip;
        }
    }
    if (!best || per_verse(*best) > max_mean_mismatch) {
        reason =
            "its pauses do not match the verses of surah " + std::to_string(surah.surah_number);
        return std::nullopt;
    }
    VerseTimes times;
    for (size_t v = 0; v + 1 < best->at.size(); ++v) {
        times.push_back({static_cast<int>(first_verse + v),
                         static_cast<double>(cuts[best->at[v]].start) * frame_seconds,
                         static_cast<double>(cuts[best->at[v + 1]].end) * frame_seconds});
    }
    return times;
}

}  // namespace rafilon
