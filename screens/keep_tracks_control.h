// The chooser's control that keeps the chosen reciter's tracks on the device
// for listening without a network, or removes them once all are kept; under it
// what keeping will use and what storage is free, before it starts, and how it
// went. Shown only where the platform has a track keeper.
#pragma once

#include <string>
#include <vector>

#include "platform/track_keeper.h"
#include "screens/shared_controls.h"
#include "screens/touch.h"

namespace rafilon {

void draw_keep_tracks_control(Ui& ui, TrackKeeper& keeper, const std::vector<std::string>& tracks,
                              const SharedLook& look);

}  // namespace rafilon
