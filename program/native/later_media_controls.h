// The desktop's media controls put on the session bus only once start() is
// called (after the window's first frame of the list), so that the bus's
// round trips do not delay it. Until then the state published is kept and
// handed to the bus when it comes.
#pragma once

#include <optional>
#include <vector>

#include "platform/dbus/dbus_media_controls.h"
#include "platform/media_controls.h"

namespace rafilon {

class LaterMediaControls : public MediaControls {
  public:
    void start() {
        if (!controls_) {
            controls_.emplace();
            controls_->publish(state_);
        }
    }
    void publish(const MediaState& state) override {
        state_ = state;
        if (controls_) {
            controls_->publish(state);
        }
    }
    std::vector<MediaCommand> take_commands() override {
        return controls_ ? controls_->take_commands() : std::vector<MediaCommand>{};
    }

  private:
    MediaState state_;
    std::optional<DbusMediaControls> controls_;
};

}  // namespace rafilon
