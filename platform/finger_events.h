// Touch and mouse events of the first finger, gathered during a frame and
// turned into the Finger that the frame's step and draw calls read.
#pragma once

#include <optional>
#include <vector>

#include "platform/touch.h"

namespace rafilon {

struct FingerEvent {
    enum class Kind { down, move, up };
    Kind kind = Kind::move;
    // Where the finger is, in canvas units and (raw_y) display pixels; an up
    // without a position lifts the finger where it is.
    std::optional<float> x, y, raw_y;
};

// The first finger from frame to frame.
class FingerTracker {
  public:
    // Applies one frame's EVENTS, in order: pressed when the finger went down in
    // this frame, released when it was lifted in this frame, held while it is
    // down (the press frame included). A move while no finger is down only moves
    // the position (a mouse hovering). The position stays where it was lifted.
    const Finger& next_frame(const std::vector<FingerEvent>& events);

  private:
    Finger finger_;
    bool down_ = false;
};

}  // namespace rafilon
