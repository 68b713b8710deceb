/*
 * Reads the command line by one table of flags, whose rows say in which runs a flag may or must be
 * given and how its value is checked and stored. The parser, the usage lines and the help are
 * built from the same table. CLI11 splits the words and collects the values; the rules are applied
 * afterwards, in a fixed order: values left out, unknown words, the kind of run, each flag by
 * itself, then the checks between flags. The first fault found ends the reading and comes back as
 * text.
 */
#include "program/native/run_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <filesystem>
#include <iterator>
#include <memory>

#include "catalogue/surah_range.h"
#include "platform/real_text.h"
#include "platform/strict_numbers.h"

namespace rafilon {

namespace {

using Mode = RunOptions::Mode;
using Fault = std::optional<std::string>;

constexpr int max_window_side = 8192;

// One bit for each kind of run, so a row can name several at once: in_window | in_headless is 3. A
// new kind needs a bit of its own.
constexpr unsigned in_window = 1, in_headless = 2, in_tour = 4, in_check_audio = 8, in_align = 16;

// The kinds of run, each chosen by its flag (the windowed run by none of them),
// with the heading of its flags in the help.
struct RunKind {
    Mode mode;
    unsigned bit;
    const char* flag;
    const char* heading;
};

// The order matters: kind_of falls back on the first row, and a flag that serves several runs is
// shown in the help under the earliest of them here.
const RunKind run_kinds[] = {
    {Mode::window, in_window, nullptr,
     "Windowed (the default): the portrait window, until it is closed"},
    {Mode::headless, in_headless, "--headless",
     "Headless: no window, no waiting; the launch screen, then N main-screen frames"},
    {Mode::tour, in_tour, "--tour",
     "Tour: a picture of every screen (what tools/run-app.sh does without a display)"},
    {Mode::check_audio, in_check_audio, "--check-audio",
     "Recitation check: which recitation files are missing or cannot be played"},
    {Mode::align, in_align, "--align",
     "Verse times: when each verse of a recitation file begins and ends, as timings.json"},
};

// Refuses instead of clamping. The bounds are tested on the wide type, so the cast to int below
// cannot change the number.
std::optional<int> parse_count(const std::string& text, long long least) {
    const std::optional<long long> value = parse_whole(text);
    if (!value || *value < least || *value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

// Splits at the first colon, so the file's name may hold others: '12:a:b.png' is frame 12 and the
// path 'a:b.png'.
Fault parse_frame_file(const std::string& value, std::vector<FrameFile>& files) {
    const std::size_t colon = value.find(':');
    const std::optional<int> frame =
        colon == std::string::npos ? std::nullopt : parse_count(value.substr(0, colon), 0);
    // Without a colon there is no frame, and the test ends before colon + 1 is worked out. '5:'
    // has a frame but no path and is refused too.
    if (!frame || colon + 1 == value.size()) {
        return "'" + value + "' is not F:FILE with a frame number F of at least 0";
    }
    files.push_back({*frame, value.substr(colon + 1)});
    return std::nullopt;
}

// 2024 passes by the first part and 2000 by the last; 1900 fails both.
bool leap_year(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::optional<Date> parse_date(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // After this loop the three parts hold digits alone, which is why their conversions are used
    // below without a test.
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
    // The month is known to be 1 to 12 by now, so the index stays inside the table. February 2024
    // gives 28 + 1 = 29 days, February 2023 gives 28.
    const long long last =
        days[static_cast<std::size_t>(month - 1)] + (month == 2 && leap_year(year) ? 1 : 0);
    if (day < 1 || day > last) {
        return std::nullopt;
    }
    return Date{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

// Stores PARSED in FIELD, or says that VALUE is not WANTED.
template <typename Field, typename Parsed>
Fault store(const std::optional<Parsed>& parsed, Field& field, const std::string& value,
            const char* wanted) {
    // A fault leaves FIELD as it was. Field and Parsed are separate types, so a value can also go
    // into a field that is itself optional, as open_screen is.
    if (!parsed) {
        return "'" + value + "' is not " + wanted;
    }
    field = *parsed;
    return std::nullopt;
}

// The comparison is exact, so 'Yes' is refused where 'yes' is wanted. IS_SECOND is written only
// for one of the two words, and the first gives false.
Fault one_of(const std::string& value, const char* first, const char* second, bool& is_second) {
    if (value != first && value != second) {
        return "'" + value + "' is neither " + first + " nor " + second;
    }
    is_second = value == second;
    return std::nullopt;
}

// For --headless and --check-audio, which say all they have to by being present; choose_mode looks
// for that.
Fault nothing_to_store(RunOptions&, const std::string&) {
    return std::nullopt;
}

// One row of the table. A run in needed must be in modes as well, or read_flags would demand the
// flag and then refuse it.
struct Flag {
    const char* name;
    const char* value_name;  // nullptr: a switch, which takes no value
    const char* help;
    unsigned modes;   // the runs it may be given in
    unsigned needed;  // the runs it must be given in
    bool repeatable;
    // A plain function pointer, so the lambdas of the table cannot capture anything. The fault
    // comes back without the flag's name, which read_flags puts in front.
    Fault (*apply)(RunOptions& run, const std::string& value);
};

// Every flag; the help lists them in this order, each under the first run it serves.
const Flag flags[] = {
    {"--data-dir", "DIR", "where the settings are kept (default: the per-user data folder)",
     in_window | in_headless | in_tour, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.headless.data_dir = value;
         return {};
     }},
    {"--audio-dir", "DIR",
     "one folder per reciter with 067.ogg ... 077.ogg\n(default: the recitations installed with "
     "the app)",
     in_window | in_headless | in_tour | in_check_audio, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.headless.audio_dir = value;
         return {};
     }},
    {"--window", "WxH", "window size in pixels (default 405x720)", in_window, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         // '405x720' is cut at its x into 405 and 720. Without an x both sides stay empty, and
         // '0x720' fails the least width of 1, so all of these end in one message.
         const std::size_t x = value.find('x');
         const std::optional<int> width =
             x == std::string::npos ? std::nullopt : parse_count(value.substr(0, x), 1);
         const std::optional<int> height =
             x == std::string::npos ? std::nullopt : parse_count(value.substr(x + 1), 1);
         // Larger windows than any display would take gigabytes of pixels.
         if (!width || !height || *width > max_window_side || *height > max_window_side) {
             return "'" + value + "' is not WxH, two whole numbers from 1 to " +
                    std::to_string(max_window_side);
         }
         run.window.width = *width;
         run.window.height = *height;
         return {};
     }},
    {"--fullscreen", nullptr, "fill the screen", in_window, 0, false,
     [](RunOptions& run, const std::string&) -> Fault {
         run.window.fullscreen = true;
         return {};
     }},
    {"--stats", nullptr,
     "once a second, frames per second and processor time per frame\non standard error", in_window,
     0, false,
     [](RunOptions& run, const std::string&) -> Fault {
         run.window.stats = true;
         return {};
     }},
    {"--headless", nullptr, "run without a window, as the flags below say", in_headless,
     in_headless, false, nothing_to_store},
    {"--frames", "N", "main-screen frames to run (frame 0 is the first)", in_headless, in_headless,
     false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return store(parse_count(value, 0), run.headless.frames, value,
                      "a whole number of at least 0");
     }},
    {"--script", "FILE", "touch input: 'F down X Y', 'F move X Y', 'F up', 'F tap X Y'",
     in_headless, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.script_path = value;
         return {};
     }},
    {"--screenshot", "F:FILE", "after frame F, the canvas as a 720x1280 PNG (repeatable)",
     in_headless, 0, true,
     [](RunOptions& run, const std::string& value) -> Fault {
         return parse_frame_file(value, run.headless.screenshots);
     }},
    {"--dump-state", "F:FILE", "after frame F, the state record as JSON (repeatable)", in_headless,
     0, true,
     [](RunOptions& run, const std::string& value) -> Fault {
         return parse_frame_file(value, run.headless.state_dumps);
     }},
    {"--log", "FILE", "every call that leaves the app, one JSON object a line", in_headless, 0,
     false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.headless.log_path = value;
         return {};
     }},
    {"--seed", "N", "seed of every random pick", in_headless, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         const std::optional<long long> seed = parse_whole(value);
         // Tested in the wider type before the cast, so 4294967296 is refused instead of wrapping
         // round to 0.
         if (!seed || *seed < 0 || *seed > UINT32_MAX) {
             return "'" + value + "' is not a whole number from 0 to 4294967295";
         }
         run.headless.seed = static_cast<std::uint32_t>(*seed);
         return {};
     }},
    {"--date", "YYYY-MM-DD", "today's date as the app reads it", in_headless, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return store(parse_date(value), run.headless.date, value, "a date YYYY-MM-DD");
     }},
    {"--online", "yes|no", "the network-connection answer (default yes)", in_headless, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         // one_of tells whether the second word was given, which is 'no' here, so the answer is
         // turned round: 'yes' leaves offline false and sets online true.
         bool offline = false;
         Fault fault = one_of(value, "yes", "no", offline);
         run.headless.online = !offline;
         return fault;
     }},
    {"--ads", "SCENARIO", "test (default), consent, no-form, fail or never", in_headless, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return store(ad_scenario_from_name(value), run.headless.ads, value,
                      "one of test, consent, no-form, fail, never");
     }},
    {"--audio", "simulated|real",
     "the frame-clock player (default), or the speakers with the\nframes paced at 60 a second",
     in_headless, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return one_of(value, "simulated", "real", run.headless.real_audio);
     }},
    {"--track-seconds", "S", "with the simulated player: every track is S seconds long",
     in_headless, 0, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         // A negative number is turned into no value, so it gets the same message as text that is
         // no number. Zero is accepted.
         const std::optional<double> seconds = parse_decimal_real(value);
         return store(seconds && *seconds >= 0 ? seconds : std::nullopt, run.headless.track_seconds,
                      value, "a number of seconds of at least 0");
     }},
    {"--open-screen", "NAME",
     "list, show, about, select_reader, setting or tasbeeh,\nright after start-up", in_headless, 0,
     false,
     [](RunOptions& run, const std::string& value) -> Fault {
         return store(screen_from_name(value), run.headless.open_screen, value,
                      "one of list, show, about, select_reader, setting, tasbeeh");
     }},
    {"--tour", "DIR", "the folder the pictures go to (created if missing; its parent must exist)",
     in_tour, in_tour, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.tour_dir = value;
         return {};
     }},
    {"--check-audio", nullptr, "list every recitation file and whether it can be played",
     in_check_audio, in_check_audio, false, nothing_to_store},
    {"--align", "FILE", "an Ogg Vorbis recitation; prints its verse times as JSON", in_align,
     in_align, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         run.align_file = value;
         return {};
     }},
    {"--surah", "N", "the surah it recites, 67 to 77", in_align, in_align, false,
     [](RunOptions& run, const std::string& value) -> Fault {
         const std::optional<long long> number = parse_whole(value);
         // A number outside the range becomes no value before the cast, so one message serves for
         // it and for unreadable text.
         return store(number && *number >= first_surah_number && *number <= last_surah_number
                          ? std::optional<int>(static_cast<int>(*number))
                          : std::nullopt,
                      run.align_surah, value, "a surah number from 67 to 77");
     }},
};

constexpr std::size_t flag_count = std::size(flags);

const RunKind& kind_of(Mode mode) {
    for (const RunKind& kind : run_kinds) {
        if (kind.mode == mode) {
            return kind;
        }
    }
    // The answer for a mode that has no row, such as help.
    return run_kinds[0];
}

// Ends the sentence begun in read_flags, as in '--stats cannot be used with --headless'. The
// windowed run has no flag to name and gets words of its own.
std::string mode_words(const RunKind& kind) {
    return kind.flag ? std::string("with ") + kind.flag : "in a windowed run";
}

// One usage line for each kind of run: its flag and the flags it needs, then
// the others it takes, wrapped to the width of a terminal.
std::string usage_lines() {
    std::string out = "Usage:\n";
    for (const RunKind& kind : run_kinds) {
        std::vector<std::string> words;
        // Each flag of this run belongs to exactly one of the two passes. For the headless run the
        // first gives --headless and --frames N, the second --data-dir DIR and the others.
        for (bool needed : {true, false}) {
            for (const Flag& flag : flags) {
                if ((flag.modes & kind.bit) == 0 || ((flag.needed & kind.bit) != 0) != needed) {
                    continue;
                }
                std::string word = flag.name;
                if (flag.value_name) {
                    word = word + " " + flag.value_name;
                }
                // The dots belong to the bracketed form alone: --screenshot becomes '[--screenshot
                // F:FILE]...', while a needed flag is printed bare.
                words.push_back(needed ? word : "[" + word + "]" + (flag.repeatable ? "..." : ""));
            }
        }
        std::string line = "  rafilon";
        for (const std::string& word : words) {
            // The 1 counts the space before the word. A flag and its value are one word here, so a
            // line break never parts them, and the indent puts the next line's words under the
            // first one's.
            if (line.size() + 1 + word.size() > 79) {
                out += line + '\n';
                line = "         ";
            }
            line += ' ' + word;
        }
        out += line + '\n';
    }
    return out + "  rafilon --help\n";
}

// The usage lines, then each run's flags under its heading.
class HelpFormat : public CLI::Formatter {
  public:
    // Takes the place of CLI11's own usage text; the arguments go unused because the table holds
    // all that is printed.
    std::string make_usage(const CLI::App*, std::string) const override {
        return usage_lines() + '\n';
    }
    std::string make_group(std::string heading, bool positional,
                           std::vector<const CLI::Option*> options) const override {
        std::string out = heading + ":\n";
        for (const CLI::Option* option : options) {
            out += make_option(option, positional);
        }
        return out;
    }
};

// The parser of the flag table; OPTIONS[i] collects what flag i was given.
struct Parser {
    Parser() : app("", "rafilon") {
        auto format = std::make_shared<HelpFormat>();
        format->column_width(26);
        app.formatter(format);
        // Unknown words are collected instead of thrown, so that read_flags can report them in its
        // own words and after values that were left out.
        app.allow_extras();
        app.set_help_flag("-h,--help")->group("");  // a usage line of its own
        app.footer(
            "Frame numbers count the main screen's frames from 0.\n"
            "Exit codes: 0 done, 2 bad usage or input, 3 goal not reached, 1 anything else.");
        for (const Flag& flag : flags) {
            CLI::Option* option = nullptr;
            if (flag.value_name) {
                // Each use takes exactly one word, and every use is kept: '--dump-state 1:a
                // --dump-state 2:b' collects both values. Keeping them all also lets a flag
                // wrongly given twice reach read_flags, which words that fault itself.
                option = app.add_option(flag.name, flag.help)
                             ->type_size(1)
                             ->expected(1)
                             ->allow_extra_args(false)
                             ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
                             ->option_text(flag.value_name);
            } else {
                // Makes '--stats=no' an error of the parser, for which parse_fault finds the
                // words.
                option = app.add_flag(flag.name, flag.help)->disable_flag_override();
            }
            for (const RunKind& kind : run_kinds) {
                if (flag.modes & kind.bit) {
                    option->group(kind.heading);
                    break;
                }
            }
            options.push_back(option);
        }
    }

    CLI::App app;
    // The options belong to app, so these pointers are good only as long as it lives. One is added
    // for each row, in table order, and read_flags relies on the two indexes matching.
    std::vector<const CLI::Option*> options;
};

// An empty value, or a value that is itself a flag (the flag's own value was
// left out): the words of the fault, if so. Negative numbers go on to the
// flag's own check.
Fault missing_value(const std::string& value) {
    if (value.empty()) {
        return std::string("needs a value, not an empty one");
    }
    // A lone '-' has no second character and passes as a value, while '-x' is stopped. The cast is
    // needed because isdigit is not defined for the negative values a plain char can have.
    if (value.size() > 1 && value[0] == '-' &&
        !std::isdigit(static_cast<unsigned char>(value[1]))) {
        return "needs a value; '" + value + "' is a flag";
    }
    return std::nullopt;
}

// MODE keeps the value it came with when no run's flag was given. One such flag given twice is no
// clash here; read_flags reports the repeat.
Fault choose_mode(const Parser& parser, Mode& mode) {
    const char* chosen = nullptr;
    for (const RunKind& kind : run_kinds) {
        if (kind.flag && parser.app.count(kind.flag) > 0) {
            if (chosen) {
                return std::string(
                    "--headless, --tour, --check-audio and --align exclude each other");
            }
            chosen = kind.flag;
            mode = kind.mode;
        }
    }
    return std::nullopt;
}

// Two outputs written to one file would leave only one of them, or a mix.
Fault one_output_a_file(const HeadlessOptions& headless) {
    std::vector<std::string> paths;
    for (const auto* files : {&headless.screenshots, &headless.state_dumps}) {
        for (const FrameFile& file : *files) {
            paths.push_back(file.path);
        }
    }
    if (!headless.log_path.empty()) {
        paths.push_back(headless.log_path);
    }
    std::vector<std::filesystem::path> seen;
    for (const std::string& path : paths) {
        // The same file under two spellings, or through a link, is one file.
        std::error_code failed;
        // Made absolute first, so that a relative and a full spelling of a file that does not
        // exist yet compare equal.
        const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
        std::filesystem::path file = std::filesystem::weakly_canonical(absolute, failed);
        // Where links cannot be resolved, the spelling decides, with '.' and '..' worked out:
        // '/a/./b.png' still matches '/a/b.png'.
        if (failed) {
            file = absolute.lexically_normal();
        }
        // Nothing written to /dev/null is kept, so it may take several outputs.
        if (file != "/dev/null" && std::find(seen.begin(), seen.end(), file) != seen.end()) {
            return "'" + path + "' is given to two outputs";
        }
        seen.push_back(file);
    }
    return std::nullopt;
}

Fault check_frames_run(const HeadlessOptions& headless) {
    if (const Fault fault = one_output_a_file(headless)) {
        return fault;
    }
    for (const auto* files : {&headless.screenshots, &headless.state_dumps}) {
        for (const FrameFile& file : *files) {
            // With --frames 10 the last frame is 9, so '10:a.png' is refused here instead of
            // ending in a run that never writes it.
            if (file.frame >= headless.frames) {
                return "frame " + std::to_string(file.frame) + " of '" + file.path +
                       "' is not run: --frames " + std::to_string(headless.frames) +
                       " runs frames 0 to " + std::to_string(headless.frames - 1);
            }
        }
    }
    if (headless.real_audio && headless.track_seconds) {
        return std::string("--track-seconds applies only to --audio simulated");
    }
    return std::nullopt;
}

// The faults the parser finds itself, in the words of the others.
std::string parse_fault(const CLI::ParseError& failure, const std::vector<std::string>& args) {
    // Looks at the words themselves to find what went wrong. A last word that is a flag with a
    // value means the value was left out; what neither test explains keeps CLI11's own message.
    for (const Flag& flag : flags) {
        const std::string name = flag.name;
        if (flag.value_name && !args.empty() && args.back() == name) {
            return name + " needs a value";
        }
        for (const std::string& arg : args) {
            // A search held to position 0 matches only at the start, so this asks whether the word
            // begins with, say, '--stats='.
            if (!flag.value_name && arg.rfind(name + "=", 0) == 0) {
                return name + " takes no value";
            }
        }
    }
    return failure.what();
}

// What PARSER was given, checked and stored in RUN.
Fault read_flags(const Parser& parser, RunOptions& run) {
    // Done for the whole table before anything else. '--log --seed 5' gives --log the value
    // '--seed' and leaves 5 over; in this order the fault names --log, not the stray 5. Switches
    // are passed over, as they have no value to check.
    for (std::size_t i = 0; i < flag_count; ++i) {
        for (const std::string& value : parser.options[i]->results()) {
            if (const Fault fault = flags[i].value_name ? missing_value(value) : std::nullopt) {
                return flags[i].name + (" " + *fault);
            }
        }
    }
    if (!parser.app.remaining().empty()) {
        return "'" + parser.app.remaining().front() +
               "' is not a flag of rafilon (see rafilon --help)";
    }
    // The kind must be settled before the next loop, which judges each flag by it.
    if (const Fault fault = choose_mode(parser, run.mode)) {
        return fault;
    }
    const RunKind& kind = kind_of(run.mode);
    for (std::size_t i = 0; i < flag_count; ++i) {
        const Flag& flag = flags[i];
        const CLI::Option& option = *parser.options[i];
        if (option.count() == 0) {
            // The windowed run needs no flag, and the flag that chose the run was given. What can
            // be missing here is --frames or --surah, so both the run's flag and the value's name
            // exist to be printed.
            if (flag.needed & kind.bit) {
                return std::string(kind.flag) + " needs " + flag.name + " " + flag.value_name;
            }
            continue;
        }
        // Tested before the repeat and the value, so a flag of another run is refused for that
        // reason even when its value is bad too.
        if ((flag.modes & kind.bit) == 0) {
            return flag.name + (" cannot be used " + mode_words(kind));
        }
        if (option.count() > 1 && !flag.repeatable) {
            return flag.name + std::string(" is given twice");
        }
        // Gives a switch one round of the loop below, with a value its function ignores.
        const std::vector<std::string> values =
            flag.value_name ? option.results() : std::vector<std::string>{""};
        for (const std::string& value : values) {
            if (const Fault fault = flag.apply(run, value)) {
                return flag.name + (": " + *fault);
            }
        }
    }
    // These checks compare flags with each other, so they wait until all are stored: a
    // screenshot's frame means nothing before --frames is known.
    return run.mode == Mode::headless ? check_frames_run(run.headless) : std::nullopt;
}

}  // namespace

std::optional<RunOptions> parse_run_options(const std::vector<std::string>& args,
                                            std::string& error) {
    Parser parser;
    RunOptions run;
    std::vector<std::string> backwards(args.rbegin(), args.rend());  // as CLI11 takes them
    try {
        parser.app.parse(backwards);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler has to come first. read_flags is
        // skipped, so help is given even beside a flag that would be refused there.
        run.mode = Mode::help;
        return run;
    } catch (const CLI::ParseError& failure) {
        error = parse_fault(failure, args);
        return std::nullopt;
    }
    // The half-filled run is dropped on a fault, so values stored before it never reach the
    // caller.
    if (const Fault fault = read_flags(parser, run)) {
        error = *fault;
        return std::nullopt;
    }
    return run;
}

std::string usage_text() {
    // A parser that has read nothing is enough, since the help comes from the table alone.
    return Parser().app.help();
}

}  // namespace rafilon
