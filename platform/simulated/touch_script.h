// The touch script of a headless run: one event a line, `#` starts a comment.
//   F down X Y   the first finger goes down at canvas point (X, Y) in frame F
//   F move X Y   the finger moves to (X, Y)
//   F up         the finger is lifted where it is
//   F tap X Y    down in frame F, up at the same point in frame F+1
// Events of one frame apply in file order, before that frame's step call.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/finger_events.h"

namespace rafilon {

class TouchScript {
  public:
    // The events of main-screen frame FRAME, in order (often none).
    const std::vector<FingerEvent>& events_at(long long frame) const;
    void add(long long frame, FingerEvent event) { frames_[frame].push_back(event); }

  private:
    std::map<long long, std::vector<FingerEvent>> frames_;
};

// The script in IN, or nothing with ERROR naming the line number and its text.
std::optional<TouchScript> parse_touch_script(std::istream& in, std::string& error);

}  // namespace rafilon
