/*
 * Turns the arguments into a RunOptions in two passes. The first only finds the mode; the second
 * looks each flag up in one table, checks it against that mode, and lets the table's function
 * store the value. Rules that involve several flags wait until the second pass is over, since
 * flags may come in any order. The first fault ends the parse with a message and no options, so
 * values stored before it are never seen by the caller.
 */
#include "program/run_options.h"

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/simulated/strict_numbers.h"

namespace rafilon {

// Written by hand, not built from the flags table below: a flag added, renamed or given another
// range there needs its line changed here too.
const char* const usage_text =
    "Usage:\n"
    "  rafilon [--data-dir DIR] [--audio-dir DIR] [--window WxH] [--fullscreen]\n"
    "  rafilon --headless --frames N [options]\n"
    "  rafilon --tour DIR [--audio-dir DIR]\n"
    "  rafilon --check-audio [--audio-dir DIR]\n"
    "\n"
    "Windowed (the default): opens the portrait window and runs until it is closed.\n"
    "  --data-dir DIR        where the settings are kept (default: the per-user data folder)\n"
    "  --audio-dir DIR       one folder per reciter with 067.ogg ... 077.ogg\n"
    "                        (default: the recitations installed with the app)\n"
    "  --window WxH          window size in pixels (default 405x720)\n"
    "  --fullscreen          fill the screen\n"
    "\n"
    "Headless: no window, no waiting; the launch screen, then N main-screen frames.\n"
    "  --frames N            main-screen frames to run (frame 0 is the first)\n"
    "  --script FILE         touch input: 'F down X Y', 'F move X Y', 'F up', 'F tap X Y'\n"
    "  --screenshot F:FILE   after frame F, the canvas as a 720x1280 PNG (repeatable)\n"
    "  --dump-state F:FILE   after frame F, the state record as JSON (repeatable)\n"
    "  --log FILE            every call that leaves the app, one JSON object a line\n"
    "  --seed N              seed of every random pick\n"
    "  --date YYYY-MM-DD     today's date as the app reads it\n"
    "  --online yes|no       the network-connection answer (default yes)\n"
    "  --ads SCENARIO        test (default), consent, no-form, fail or never\n"
    "  --audio simulated|real  the frame-clock player (default) or the speakers\n"
    "  --track-seconds S     with the simulated player: every track is S seconds long\n"
    "  --open-screen NAME    list, show, about, select_reader, setting or tasbeeh,\n"
    "                        right after start-up\n"
    "  --data-dir DIR, --audio-dir DIR  as above\n"
    "\n"
    "--tour DIR pictures every screen into DIR (what tools/run-app.sh does without a\n"
    "display); --check-audio lists the recitation files that are missing or unplayable.\n"
    "\n"
    "Exit codes: 0 done, 2 bad usage or input, 3 goal not reached, 1 anything else.\n";

namespace {

using Mode = RunOptions::Mode;
using Fault = std::optional<std::string>;

// One bit a mode, so that a flag can name several at once: in_window | in_headless | in_tour is 7,
// and 7 & in_check_audio is 0, which refuses the flag.
constexpr unsigned in_window = 1, in_headless = 2, in_tour = 4, in_check_audio = 8;

// Gives the bit to test against a flag's modes. Help has none, so the result 0 would match no
// flag; parse_run_options returns before that can matter.
unsigned mode_bit(Mode mode) {
    switch (mode) {
        case Mode::window:
            return in_window;
        case Mode::headless:
            return in_headless;
        case Mode::tour:
            return in_tour;
        case Mode::check_audio:
            return in_check_audio;
        case Mode::help:
            break;
    }
    return 0;
}

// Reads a whole number from least to INT_MAX. The range is checked on the long long, before the
// cast, so 2147483648 gives nothing instead of a changed value.
std::optional<int> parse_count(const std::string& text, long long least) {
    const std::optional<long long> value = parse_whole(text);
    if (!value || *value < least || *value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// Splits at the first colon, so the path may hold more of them: '5:a:b.png' is frame 5 and the
// path 'a:b.png'. A valid pair is appended, which is what lets the flag be repeated.
Fault parse_frame_file(const std::string& value, std::vector<FrameFile>& files) {
    const std::size_t colon = value.find(':');
    const std::optional<int> frame =
        colon == std::string::npos ? std::nullopt : parse_count(value.substr(0, colon), 0);
    // Without a colon frame is empty, so the second test is reached only when colon is a real
    // position. It refuses an empty path: in '5:' the colon is at 1 and the size is 2.
    if (!frame || colon + 1 == value.size()) {
        return "'" + value + "' is not F:FILE with a frame number F of at least 0";
    }
    files.push_back({*frame, value.substr(colon + 1)});
    return std::nullopt;
}

// The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool leap_year(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Accepts only the exact ten-character form and a day that exists: '2024-02-29' passes, while
// '2023-02-29' and '2024-2-29' give nothing.
std::optional<Date> parse_date(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // Every position but the two hyphens must be a digit. This has to come before the parse_whole
    // calls below, whose results are dereferenced without a check; it also keeps out signs and
    // spaces.
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
    }
    const long long year = *parse_whole(text.substr(0, 4));
    const long long month = *parse_whole(text.substr(5, 2));
    const long long day = *parse_whole(text.substr(8, 2));
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return std::nullopt;
    }
    // The month is known to be 1 to 12 by now, so the index stays inside the array. For February
    // 2024 this is 28 + 1 = 29.
    const long long last = days[month - 1] + (month == 2 && leap_year(year) ? 1 : 0);
    if (day < 1 || day > last) {
        return std::nullopt;
    }
    return Date{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

Fault read_script(const std::string& path, TouchScript& script) {
    std::ifstream in(path);
    std::error_code ignored;
    // Opening a folder as a stream can succeed on some systems, so it is ruled out by name. The
    // error_code overload keeps is_directory from throwing.
    if (!in || std::filesystem::is_directory(path, ignored)) {
        return "cannot read the script file '" + path + "'";
    }
    std::string error;
    std::optional<TouchScript> parsed = parse_touch_script(in, error);
    // A read error can look like the end of the input to the parser. It is checked before the
    // parser's result, so that a script cut short is neither accepted nor blamed on one of its
    // lines.
    if (in.bad()) {
        return "cannot read the script file '" + path + "'";
    }
    if (!parsed) {
        return path + ": " + error;
    }
    script = std::move(*parsed);
    return std::nullopt;
}

// Stores PARSED in FIELD, or says that VALUE is not WANTED.
template <typename Field, typename Parsed>
Fault store(const std::optional<Parsed>& parsed, Field& field, const std::string& value,
            const char* wanted) {
    // On a fault the field keeps the value it had.
    if (!parsed) {
        return "'" + value + "' is not " + wanted;
    }
    field = *parsed;
    return std::nullopt;
}

// Reads a two-word choice into a bool: false for the first word, true for the second. Any other
// value is a fault and leaves is_second alone.
Fault one_of(const std::string& value, const char* first, const char* second, bool& is_second) {
    if (value != first && value != second) {
        return "'" + value + "' is neither " + first + " nor " + second;
    }
    is_second = value == second;
    return std::nullopt;
}

// One row of the command line's grammar. The parser checks modes, repetition and the presence of a
// value from these fields, so apply has only the value itself to judge.
struct Flag {
    const char* name;
    bool takes_value;
    // The in_ bits of the modes that accept the flag.
    unsigned modes;
    bool repeatable;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // change is reached through run. A flag that takes no value is passed an empty string.
    Fault (*apply)(RunOptions& run, const std::string& value);
};

// The mode flags store no mode here, because mode_of has already found it. They still need rows,
// so that they are known flags and are checked for repetition and for clashes with each other.
const Flag flags[] = {
    {"--headless", false, in_headless, false,
     [](RunOptions&, const std::string&) -> Fault { return {}; }},
    {"--tour", true, in_tour, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.tour_dir = value;
         return {};
     }},
    {"--check-audio", false, in_check_audio, false,
     [](RunOptions&, const std::string&) -> Fault { return {}; }},
    {"--data-dir", true, in_window | in_headless | in_tour, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.headless.data_dir = value;
         return {};
     }},
    {"--audio-dir", true, in_window | in_headless | in_tour | in_check_audio, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.headless.audio_dir = value;
         return {};
     }},
    {"--window", true, in_window, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         const std::size_t x = value.find('x');
         const std::optional<int> width =
             x == std::string::npos ? std::nullopt : parse_count(value.substr(0, x), 1);
         const std::optional<int> height =
             x == std::string::npos ? std::nullopt : parse_count(value.substr(x + 1), 1);
         // For '405x720' the x is at 3, giving 405 and 720. Both sides are checked before either
         // is stored, so the window never gets only one of them.
         if (!width || !height || *width > 16384 || *height > 16384) {
             return "'" + value + "' is not WxH, two whole numbers from 1 to 16384";
         }
         run.window.width = *width;
         run.window.height = *height;
         return {};
     }},
    {"--fullscreen", false, in_window, false,
     [](RunOptions& run, const std::string&) -> Fault {
         run.window.fullscreen = true;
         return {};
     }},
    {"--frames", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return store(parse_count(value, 0), run.headless.frames, value,
                      "a whole number of at least 0");
     }},
    {"--script", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return read_script(value, run.headless.script);
     }},
    {"--screenshot", true, in_headless, true,
     [](RunOptions& run, const std::string& value) -> Fault {
         return parse_frame_file(value, run.headless.screenshots);
     }},
    {"--dump-state", true, in_headless, true,
     [](RunOptions& run, const std::string& value) -> Fault {
         return parse_frame_file(value, run.headless.state_dumps);
     }},
    {"--log", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.headless.log_path = value;
         return {};
     }},
    {"--seed", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         const std::optional<long long> seed = parse_whole(value);
         // Checked while still a long long: the cast to 32 bits would turn 4294967296 into 0.
         if (!seed || *seed < 0 || *seed > UINT32_MAX) {
             return "'" + value + "' is not a whole number from 0 to 4294967295";
         }
         run.headless.seed = static_cast<std::uint32_t>(*seed);
         return {};
     }},
    {"--date", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return store(parse_date(value), run.headless.date, value, "a date YYYY-MM-DD");
     }},
    {"--online", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         // one_of reports the second word, here 'no', so its answer is negated for the online
         // field.
         bool offline = false;
         Fault fault = one_of(value, "yes", "no", offline);
         run.headless.online = !offline;
         return fault;
     }},
    {"--ads", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return store(ad_scenario_from_name(value), run.headless.ads, value,
                      "one of test, consent, no-form, fail, never");
     }},
    {"--audio", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return one_of(value, "simulated", "real", run.headless.real_audio);
     }},
    {"--track-seconds", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         const std::optional<double> seconds = parse_real(value);
         // A negative number is turned into an empty optional, so store reports it with the same
         // message as text that is not a number. A NaN would fail the comparison too.
         return store(seconds && *seconds >= 0 ? seconds : std::nullopt, run.headless.track_seconds,
                      value, "a number of seconds of at least 0");
     }},
    {"--open-screen", true, in_headless, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return store(screen_from_name(value), run.headless.open_screen, value,
                      "one of list, show, about, select_reader, setting, tasbeeh");
     }},
};

// Matches the whole argument, so '--frames=90' or a stray word finds nothing and is reported as
// unknown. The pointer is into the static table and stays valid.
const Flag* find_flag(const std::string& name) {
    for (const Flag& flag : flags) {
        if (name == flag.name) {
            return &flag;
        }
    }
    return nullptr;
}

// Finds the mode before any flag is checked, since the mode flag may come last: '--frames 90
// --headless' is as good as the other order. With several mode flags the last one wins here, and
// the parser then refuses the others.
Mode mode_of(const std::vector<std::string>& args) {
    Mode mode = Mode::window;
    for (const std::string& arg : args) {
        // Help wins at once over whatever else is given, so even a command line with an unknown
        // flag gets it.
        if (arg == "--help" || arg == "-h") {
            return Mode::help;
        }
        if (arg == "--headless") {
            mode = Mode::headless;
        } else if (arg == "--tour") {
            mode = Mode::tour;
        } else if (arg == "--check-audio") {
            mode = Mode::check_audio;
        }
    }
    return mode;
}

// The end of the sentence '--window cannot be used with --headless'. The default serves the
// windowed mode; help returns before a message is needed.
const char* mode_words(Mode mode) {
    switch (mode) {
        case Mode::headless:
            return "with --headless";
        case Mode::tour:
            return "with --tour";
        case Mode::check_audio:
            return "with --check-audio";
        default:
            return "in a windowed run";
    }
}

// Checks that hold between flags. Frames count from 0, so --frames 90 runs 0 to 89: '89:a.png' is
// accepted and '90:a.png' is a fault, as its file would never be written.
Fault check_frames_run(const HeadlessOptions& headless) {
    for (const auto* files : {&headless.screenshots, &headless.state_dumps}) {
        for (const FrameFile& file : *files) {
            if (file.frame >= headless.frames) {
                return "frame " + std::to_string(file.frame) + " of '" + file.path +
                       "' is not run: --frames " + std::to_string(headless.frames) +
                       " runs frames 0 to " + std::to_string(headless.frames - 1);
            }
        }
    }
    // A track length can be set only for the simulated player, so the pair is refused rather than
    // one flag being ignored.
    if (headless.real_audio && headless.track_seconds) {
        return std::string("--track-seconds applies only to --audio simulated");
    }
    return std::nullopt;
}

}  // namespace

std::optional<RunOptions> parse_run_options(const std::vector<std::string>& args,
                                            std::string& error) {
    RunOptions run;
    run.mode = mode_of(args);
    // Returned before the arguments are checked; apart from the mode, the options hold their
    // defaults.
    if (run.mode == Mode::help) {
        return run;
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        const Flag* flag = find_flag(name);
        if (!flag) {
            error = "unknown flag '" + name + "' (see rafilon --help)";
            return std::nullopt;
        }
        // With '--headless --tour out' the mode is tour, so --headless fails here: in_headless &
        // in_tour is 0. A mode flag gets its own message, because the fault is the pair and not
        // the flag.
        if ((flag->modes & mode_bit(run.mode)) == 0) {
            const bool is_mode_flag =
                name == "--headless" || name == "--tour" || name == "--check-audio";
            error = is_mode_flag ? "--headless, --tour and --check-audio exclude each other"
                                 : name + " cannot be used " + mode_words(run.mode);
            return std::nullopt;
        }
        // The insert comes first in the test so that repeatable flags are recorded as well; for a
        // name already present it reports false.
        if (!seen.insert(name).second && !flag->repeatable) {
            error = name + " is given twice";
            return std::nullopt;
        }
        std::string value;
        if (flag->takes_value) {
            if (i + 1 == args.size()) {
                error = name + " needs a value";
                return std::nullopt;
            }
            // Takes the next argument as the value, whatever it looks like, and steps past it so
            // that the loop does not read it as a flag.
            value = args[++i];
        }
        // The flag's name is put in front here, so the functions in the table describe only the
        // value: '--frames: 'x' is not a whole number of at least 0'.
        if (const Fault fault = flag->apply(run, value)) {
            error = name + ": " + *fault;
            return std::nullopt;
        }
    }
    if (run.mode == Mode::headless) {
        // Asks whether the flag was given rather than looking at the number, because --frames 0 is
        // valid.
        if (seen.count("--frames") == 0) {
            error = "--headless needs --frames N";
            return std::nullopt;
        }
        // Has to wait for the end of the loop: a --screenshot may stand before the --frames that
        // decides whether its frame is run.
        if (const Fault fault = check_frames_run(run.headless)) {
            error = *fault;
            return std::nullopt;
        }
    }
    return run;
}

}  // namespace rafilon
