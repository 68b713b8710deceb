// Commands that keep changing, kept out of baked pictures. A run of unchanged
// commands is baked into a picture when first seen; a command that changes
// every few frames (the seek bar following the playing, which moves only when
// the output reports a new position) would otherwise join its neighbours' run
// in the frames where it stands still and split it again when it moves, and
// each time the pictures around it would be made anew. A command that changes
// again within CALM_FRAMES frames of its last change is restless until it has
// drawn the same for that long.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/graphics.h"

namespace rafilon {

class RestlessCommands {
  public:
    explicit RestlessCommands(int calm_frames) : calm_frames_(calm_frames) {}

    // Notes which of FRAME's commands draw otherwise than at the same place in
    // PREVIOUS, the frame before it.
    void note(const std::vector<DrawCommand>& frame, const std::vector<DrawCommand>& previous);
    // Whether each position of the frame last noted is restless.
    const std::vector<bool>& restless() const { return restless_; }
    // Starts afresh (a new output, where no picture is kept).
    void forget();

  private:
    int calm_frames_;
    int frame_ = 0;
    std::vector<int> last_change_, restless_until_;  // by position in the frame
    std::vector<bool> restless_;
};

}  // namespace rafilon
