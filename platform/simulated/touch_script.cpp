/*
 * Turns script text into events grouped by frame number. Each line loses its comment and is split
 * into words, add_line() checks them and adds one or two events, and the first faulty line ends
 * the parse with a message. Within a frame, events keep the order in which they were added. Lines
 * need not be sorted by frame, since the map finds events by number.
 */
#include "platform/simulated/touch_script.h"

#include <algorithm>
#include <sstream>

#include "platform/real_text.h"
#include "platform/strict_numbers.h"
#include "platform/types.h"

namespace rafilon {

namespace {

// Low enough that frame + 1, where a tap lifts, cannot overflow.
constexpr long long max_frame = 1'000'000'000;

std::vector<std::string> words_of(const std::string& line) {
    // With no # in the line, find() gives npos and substr() then takes all of it.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The headless display is the canvas at scale 1: raw y equals canvas y. A
// position beyond the display is taken at its edge, as a touch screen reports it.
FingerEvent event_at(FingerEvent::Kind kind, double x, double y) {
    // Clamped as double before narrowing, since a value too large for float must not be cast:
    // 1e300 becomes canvas_width.
    const auto fx = static_cast<float>(std::clamp(x, 0.0, double(canvas_width)));
    const auto fy = static_cast<float>(std::clamp(y, 0.0, double(canvas_height)));
    return FingerEvent{kind, fx, fy, fy};
}

// LINE as a message shows it: at most 80 bytes, each byte outside printable
// ASCII (and the quote and backslash) as \xHH.
std::string shown(const std::string& line) {
    constexpr std::size_t shown_bytes = 80;
    std::string out;
    // Cut before escaping, so 80 bytes of input can grow to 320 characters.
    for (const char c : line.substr(0, shown_bytes)) {
        // char may be signed; as unsigned, byte 0xC3 gives the digits C and 3 rather than a
        // negative index.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
        } else {
            constexpr char digits[] = "0123456789ABCDEF";
            out += std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
        }
    }
    return line.size() > shown_bytes ? out + "..." : out;
}

// Adds the event of one line's WORDS to SCRIPT; otherwise says what is wrong.
std::optional<std::string> add_line(const std::vector<std::string>& words, TouchScript& script) {
    // Needs at least one word; the caller skips lines that have none.
    const std::optional<long long> frame = parse_whole(words[0]);
    if (!frame || *frame < 0 || *frame > max_frame) {
        return "the frame '" + shown(words[0]) + "' is not a whole number from 0 to " +
               std::to_string(max_frame);
    }
    if (words.size() < 2) {
        return std::string("an event (down, move, up or tap) must follow the frame");
    }
    const std::string& verb = words[1];
    if (verb == "up") {
        if (words.size() != 2) {
            return std::string("'up' takes no position");
        }
        // The zero coordinates are placeholders: unlike the up of a tap, this one carries no
        // point.
        script.add(*frame, FingerEvent{FingerEvent::Kind::up, {}, {}, {}});
        return std::nullopt;
    }
    if (verb != "down" && verb != "move" && verb != "tap") {
        return "unknown event '" + shown(verb) + "' (expected down, move, up or tap)";
    }
    if (words.size() != 4) {
        return "'" + shown(verb) + "' takes a position X Y";
    }
    const std::optional<double> x = parse_decimal_real(words[2]);
    const std::optional<double> y = parse_decimal_real(words[3]);
    if (!x || !y) {
        return "the position '" + shown(words[2] + " " + words[3]) + "' is not two numbers";
    }
    if (verb == "move") {
        script.add(*frame, event_at(FingerEvent::Kind::move, *x, *y));
    } else {
        script.add(*frame, event_at(FingerEvent::Kind::down, *x, *y));
        if (verb == "tap") {
            // "10 tap 5 5" goes down in frame 10 and up in frame 11.
            script.add(*frame + 1, event_at(FingerEvent::Kind::up, *x, *y));
        }
    }
    return std::nullopt;
}

}  // namespace

const std::vector<FingerEvent>& TouchScript::events_at(long long frame) const {
    // Static, so the reference returned for a frame without events stays valid.
    static const std::vector<FingerEvent> none;
    const auto found = frames_.find(frame);
    return found == frames_.end() ? none : found->second;
}

std::optional<TouchScript> parse_touch_script(std::istream& in, std::string& error) {
    TouchScript script;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so the message matches the line in the file.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            // Keeps a Windows line ending out of the quoted line, where it would show as \x0D.
            line.pop_back();
        }
        const std::vector<std::string> words = words_of(line);
        if (words.empty()) {
            continue;
        }
        if (const std::optional<std::string> fault = add_line(words, script)) {
            error = "line " + std::to_string(number) + " \"" + shown(line) + "\": " + *fault;
            return std::nullopt;
        }
    }
    return script;
}

}  // namespace rafilon
