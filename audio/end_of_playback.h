// The end-of-track mode worked out from the settings, and the end of the track
// list once playback has been found stopped on more than 100 frames.
#pragma once

#include "audio/playback.h"

namespace rafilon {

// The end-of-track mode the settings ask for.
EndOfTrack end_of_track_mode(bool repeat_var, bool go_reader_var);

// Sets the end-of-track mode from the settings, and counts the frames without
// playback while not paused: true once the track list has ended (the player
// has been found stopped on more than 100 frames); it is then stopped. Never
// while the player has no audio output, waits for the track's data or has
// given up on a track it could not get.
bool e_check_end_rizur_nuvira_apps(Playback& playback, ExtAudio& audio, bool repeat_var,
                                   bool go_reader_var);

}  // namespace rafilon
