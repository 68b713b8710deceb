// What is on screen in a frame, as a screen reader and the tests see it: every
// control and text a person can see and act on, in drawing order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"

namespace rafilon {

enum class ControlRole { button, toggle, slider, text, heading };

struct VerseSpan {
    int first = 0, last = 0;  // 0 for the basmala
};

struct Control {
    ControlRole role = ControlRole::button;
    std::string label;                // UTF-8, in reading order
    Rect rect;                        // canvas units
    std::optional<bool> checked;      // toggles
    std::optional<double> value;      // sliders, 0 to 1
    std::optional<VerseSpan> verses;  // lines of a surah's text
    bool current = false;             // a line of the verse being recited
};

using ControlList = std::vector<Control>;

const char* control_role_name(ControlRole role);
// True for what a person acts on (buttons, toggles, sliders), not texts and headings.
bool is_acted_on(const Control& control);

}  // namespace rafilon
