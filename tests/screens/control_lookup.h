// Finding a control of the last drawn frame by its label, as a screen reader
// would, and the point a test taps it at.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/app.h"

namespace rafilon::testing {

// The first control of the last drawn frame with LABEL; nullptr when none.
inline const Control* control_labelled(const App& app, const std::string& label) {
    for (const Control& control : app.ui.controls) {
        if (control.label == label) {
            return &control;
        }
    }
    return nullptr;
}

struct TapPoint {
    float x, y;
};

// The centre of the control labelled LABEL; a test failure and nothing when no
// control of the last frame has that label.
inline std::optional<TapPoint> centre_of(const App& app, const std::string& label) {
    const Control* control = control_labelled(app, label);
    if (control == nullptr) {
        ADD_FAILURE() << "no control labelled \"" << label << "\"";
        return std::nullopt;
    }
    const Rect& r = control->rect;
    return TapPoint{static_cast<float>((r.left + r.right) / 2),
                    static_cast<float>((r.top + r.bottom) / 2)};
}

}  // namespace rafilon::testing
