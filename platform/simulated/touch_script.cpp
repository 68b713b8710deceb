#include "platform/simulated/touch_script.h"

#include <sstream>

#include "platform/real_text.h"
#include "platform/strict_numbers.h"

namespace rafilon {

namespace {

constexpr long long max_frame = 1'000'000'000;

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

FingerEvent event_at(FingerEvent::Kind kind, float x, float y) {
    // The headless display is the canvas at scale 1: raw y equals canvas y.
    return FingerEvent{kind, x, y, y};
}

// Adds the event of one line's WORDS to SCRIPT; otherwise says what is wrong.
std::optional<std::string> add_line(const std::vector<std::string>& words, TouchScript& script) {
    const std::optional<long long> frame = parse_whole(words[0]);
    if (!frame || *frame < 0 || *frame > max_frame) {
        return "the frame '" + words[0] + "' is not a whole number from 0 to " +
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
        script.add(*frame, FingerEvent{FingerEvent::Kind::up, {}, {}, {}});
        return std::nullopt;
    }
    if (verb != "down" && verb != "move" && verb != "tap") {
        return "unknown event '" + verb + "' (expected down, move, up or tap)";
    }
    if (words.size() != 4) {
        return "'" + verb + "' takes a position X Y";
    }
    const std::optional<double> x = parse_decimal_real(words[2]);
    const std::optional<double> y = parse_decimal_real(words[3]);
    if (!x || !y) {
        return "the position '" + words[2] + " " + words[3] + "' is not two numbers";
    }
    const auto fx = static_cast<float>(*x), fy = static_cast<float>(*y);
    if (verb == "move") {
        script.add(*frame, event_at(FingerEvent::Kind::move, fx, fy));
    } else {
        script.add(*frame, event_at(FingerEvent::Kind::down, fx, fy));
        if (verb == "tap") {
            script.add(*frame + 1, event_at(FingerEvent::Kind::up, fx, fy));
        }
    }
    return std::nullopt;
}

}  // namespace

const std::vector<FingerEvent>& TouchScript::events_at(long long frame) const {
    static const std::vector<FingerEvent> none;
    const auto found = frames_.find(frame);
    return found == frames_.end() ? none : found->second;
}

std::optional<TouchScript> parse_touch_script(std::istream& in, std::string& error) {
    TouchScript script;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::vector<std::string> words = words_of(line);
        if (words.empty()) {
            continue;
        }
        if (const std::optional<std::string> fault = add_line(words, script)) {
            error = "line " + std::to_string(number) + " \"" + line + "\": " + *fault;
            return std::nullopt;
        }
    }
    return script;
}

}  // namespace rafilon
