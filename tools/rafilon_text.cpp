// rafilon-text: the Arabic text engine on the command line.
//
//   rafilon-text convert [--variant V] [--in utf8|hex] [--out hex|utf8]
//   rafilon-text lines --budget N [--in utf8|hex] [--out hex|utf8]
//
// Exit codes as rafilon's: 0 success, 2 bad usage or bad input (message on
// stderr, nothing on stdout), 3 the output could not be written, 1 anything else
// (such as input that could not be read).
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"
#include "platform/utf8.h"
#include "program/exit_codes.h"
#include "text/display_string.h"
#include "text/line_breaking.h"

namespace rafilon {
namespace {

// The conversions that --variant names; the first is the default.
struct Variant {
    const char* name;
    Text (*convert)(const Text&);
};
constexpr std::array<Variant, 4> variants = {{
    {"ar_eng", convert_to_ar_eng},
    {"ar", convert_to_ar},
    {"ar_without_haraka", convert_to_ar_without_haraka},
    {"ar_eng_without_haraka", convert_to_ar_eng_without_haraka},
}};

const Variant* variant_named(const std::string& name) {
    for (const Variant& variant : variants) {
        if (name == variant.name) {
            return &variant;
        }
    }
    return nullptr;
}

std::string variant_names() {
    std::string names;
    for (const Variant& variant : variants) {
        names += (names.empty() ? "" : "|") + std::string(variant.name);
    }
    return names;
}

const std::string usage = "usage: rafilon-text convert [--variant " + variant_names() +
                          "] [--in utf8|hex] [--out hex|utf8]\n"
                          "       rafilon-text lines --budget N [--in utf8|hex] [--out hex|utf8]\n";

struct Failure {
    std::string message;
};

struct Options {
    std::string command;
    std::string variant = variants.front().name;
    std::string in = "utf8";
    std::string out = "hex";
    std::optional<std::string> budget;
};

std::optional<Failure> decode_utf8(const std::string& bytes, Text& text) {
    const auto fault = decode_strict_utf8(bytes, text);
    if (!fault) {
        return std::nullopt;
    }
    std::string message = "invalid UTF-8 at byte offset " + std::to_string(fault->offset);
    if (*fault->reason != '\0') {
        message += std::string(": ") + fault->reason;
    }
    return Failure{message};
}

std::optional<char32_t> parse_hex_code_point(const std::string& token) {
    std::size_t at = 0;
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        at = 2;
    }
    if (at == token.size()) {
        return std::nullopt;
    }
    unsigned long value = 0;
    for (; at < token.size(); ++at) {
        const char d = token[at];
        int digit = -1;
        if (d >= '0' && d <= '9') {
            digit = d - '0';
        } else if (d >= 'a' && d <= 'f') {
            digit = d - 'a' + 10;
        } else if (d >= 'A' && d <= 'F') {
            digit = d - 'A' + 10;
        }
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<unsigned long>(digit);
        if (value > 0x10FFFF) {
            return std::nullopt;
        }
    }
    return static_cast<char32_t>(value);
}

std::optional<Failure> decode_hex(const std::string& input, Text& text) {
    std::size_t i = 0;
    while (true) {
        while (i < input.size() && std::isspace(static_cast<unsigned char>(input[i]))) {
            ++i;
        }
        if (i == input.size()) {
            return std::nullopt;
        }
        const std::size_t start = i;
        while (i < input.size() && !std::isspace(static_cast<unsigned char>(input[i]))) {
            ++i;
        }
        const std::string token = input.substr(start, i - start);
        const auto c = parse_hex_code_point(token);
        if (!c) {
            return Failure{"bad hex token \"" + token + "\" at byte offset " +
                           std::to_string(start) + ": not a code point"};
        }
        text += *c;
    }
}

// A whole number of at least 1, in decimal digits only. Budgets past any text's
// length all break alike, so large ones are held at 1e15.
std::optional<double> parse_budget(const std::string& value) {
    if (value.empty()) {
        return std::nullopt;
    }
    double budget = 0;
    for (char d : value) {
        if (d < '0' || d > '9') {
            return std::nullopt;
        }
        budget = std::min(budget * 10 + (d - '0'), 1e15);
    }
    if (budget < 1) {
        return std::nullopt;
    }
    return budget;
}

std::optional<Failure> parse_options(int argc, char** argv, Options& options) {
    if (argc < 2) {
        return Failure{"missing command"};
    }
    options.command = argv[1];
    if (options.command != "convert" && options.command != "lines") {
        return Failure{"unknown command \"" + options.command + "\""};
    }
    for (int a = 2; a < argc; ++a) {
        std::string flag = argv[a];
        std::optional<std::string> value;
        if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag.resize(eq);
        } else if (a + 1 < argc) {
            value = argv[++a];
        }
        if (flag != "--variant" && flag != "--in" && flag != "--out" && flag != "--budget") {
            return Failure{"unknown option \"" + flag + "\""};
        }
        if (!value) {
            return Failure{"option " + flag + " needs a value"};
        }
        if (flag == "--variant") {
            options.variant = *value;
        } else if (flag == "--in") {
            options.in = *value;
        } else if (flag == "--out") {
            options.out = *value;
        } else {
            options.budget = *value;
        }
    }
    if (!variant_named(options.variant)) {
        return Failure{"unknown variant \"" + options.variant + "\""};
    }
    if (options.in != "utf8" && options.in != "hex") {
        return Failure{"--in must be utf8 or hex, not \"" + options.in + "\""};
    }
    if (options.out != "hex" && options.out != "utf8") {
        return Failure{"--out must be hex or utf8, not \"" + options.out + "\""};
    }
    if (options.command == "lines") {
        if (!options.budget) {
            return Failure{"lines needs --budget N"};
        }
        if (!parse_budget(*options.budget)) {
            return Failure{"the budget must be a whole number of at least 1, not \"" +
                           *options.budget + "\""};
        }
        if (options.variant != variants.front().name) {
            return Failure{"--variant applies to convert only"};
        }
    } else if (options.budget) {
        return Failure{"--budget applies to lines only"};
    }
    return std::nullopt;
}

// Writes one display string to standard output as it goes, so that no copy of
// the whole output is held.
void write_line(std::u32string_view display, const std::string& out) {
    if (out == "utf8") {
        std::cout << to_utf8(display) << '\n';
        return;
    }
    char digits[16];
    for (std::size_t i = 0; i < display.size(); ++i) {
        std::snprintf(digits, sizeof digits, "%s%04X", i == 0 ? "" : " ",
                      static_cast<unsigned>(display[i]));
        std::cout << digits;
    }
    std::cout << '\n';
}

// The text engine holds several copies of the text, four bytes a letter each;
// an input past this size is not a text it is meant for.
constexpr std::size_t max_input_bytes = 64 << 20;

// All of standard input; nothing, with ERROR saying why, when it cannot be read
// (a folder, a failing device) or is larger than max_input_bytes (TOO_LARGE).
std::optional<std::string> read_standard_input(std::string& error, bool& too_large) {
    std::string input;
    char buffer[1 << 16];
    for (std::size_t got; input.size() <= max_input_bytes &&
                          (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        input.append(buffer, got);
    }
    too_large = input.size() > max_input_bytes;
    if (too_large) {
        error = "the input is larger than " + std::to_string(max_input_bytes >> 20) + " MiB";
        return std::nullopt;
    }
    if (std::ferror(stdin)) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    return input;
}

int run(int argc, char** argv) {
    Options options;
    if (const auto failure = parse_options(argc, argv, options)) {
        std::cerr << "rafilon-text: " << failure->message << '\n' << usage;
        return exit_code::bad_usage;
    }
    std::string error;
    bool too_large = false;
    std::optional<std::string> input = read_standard_input(error, too_large);
    if (too_large) {
        std::cerr << "rafilon-text: " << error << '\n';
        return exit_code::bad_usage;
    }
    if (!input) {
        std::cerr << "rafilon-text: cannot read standard input: " << error << '\n';
        return exit_code::failed;
    }
    Text text;
    const auto failure = options.in == "hex" ? decode_hex(*input, text) : decode_utf8(*input, text);
    if (failure) {
        std::cerr << "rafilon-text: " << failure->message << '\n';
        return exit_code::bad_usage;
    }
    input.reset();
    // Everything is worked out before the first byte is written, so that a run
    // that runs out of memory prints nothing.
    if (options.command == "convert") {
        const Text display = variant_named(options.variant)->convert(text);
        text.clear();
        text.shrink_to_fit();
        write_line(display, options.out);
    } else {
        const TextLines lines = get_arabic_text_lines(text, *parse_budget(*options.budget));
        text.clear();
        text.shrink_to_fit();
        for (std::u32string_view line : lines) {
            write_line(line, options.out);
        }
    }
    std::cout << std::flush;
    if (!std::cout) {
        std::cerr << "rafilon-text: cannot write standard output\n";
        return exit_code::goal_not_reached;
    }
    return exit_code::ok;
}

}  // namespace
}  // namespace rafilon

int main(int argc, char** argv) {
    // A reader of the output that goes away makes the write fail (exit 3).
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return rafilon::run(argc, argv);
    } catch (const std::length_error&) {
        std::fputs("rafilon-text: out of memory\n", stderr);
        return rafilon::exit_code::failed;
    } catch (const std::bad_alloc&) {
        // Said without making anything that needs more memory.
        std::fputs("rafilon-text: out of memory\n", stderr);
        return rafilon::exit_code::failed;
    }
}
