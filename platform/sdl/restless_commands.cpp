#include "platform/sdl/restless_commands.h"

#include <cstddef>
#include <limits>
#include <utility>

#include "platform/sdl/baked_runs.h"

namespace rafilon {

void RestlessCommands::note(const std::vector<DrawCommand>& frame,
                            const std::vector<DrawCommand>& previous) {
    if (previous.empty()) {
        return;  // nothing to compare with: no picture is kept either
    }
    ++frame_;
    // Long before any frame: a first change makes nothing restless.
    const int never = std::numeric_limits<int>::min() / 2;
    std::vector<int> last_change(frame.size(), never), restless_until(frame.size(), 0);
    restless_.assign(frame.size(), false);
    // A command's past follows it to its new place in the list; a changed one
    // is taken to have moved as the last unchanged one before it did.
    std::ptrdiff_t moved = 0;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const std::size_t before = earlier_place(frame, previous, i);
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (before != not_drawn_before) {
            moved = at - static_cast<std::ptrdiff_t>(before);
        }
        const std::ptrdiff_t from = at - moved;
        if (from >= 0 && from < static_cast<std::ptrdiff_t>(last_change_.size())) {
            last_change[i] = last_change_[static_cast<std::size_t>(from)];
            restless_until[i] = restless_until_[static_cast<std::size_t>(from)];
        }
        if (before == not_drawn_before) {
            if (frame_ - last_change[i] <= calm_frames_) {
                restless_until[i] = frame_ + calm_frames_;
            }
            last_change[i] = frame_;
        }
        restless_[i] = frame_ < restless_until[i];
    }
    last_change_ = std::move(last_change);
    restless_until_ = std::move(restless_until);
}

void RestlessCommands::forget() {
    frame_ = 0;
    last_change_.clear();
    restless_until_.clear();
    restless_.clear();
}

}  // namespace rafilon
