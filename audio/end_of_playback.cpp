// The end-of-track mode worked out from the settings, and the end of the track
// list once playback has been found stopped on more than 100 frames.
#include "audio/end_of_playback.h"

namespace rafilon {

namespace {

// Frames without playback, not paused, after which the track list has ended.
constexpr int stopped_frames_limit = 100;

}  // namespace

EndOfTrack end_of_track_mode(bool repeat_var, bool go_reader_var) {
    if (repeat_var) {
        return EndOfTrack::repeat;
    }
    return go_reader_var ? EndOfTrack::next : EndOfTrack::stop;
}

bool e_check_end_rizur_nuvira_apps(Playback& playback, ExtAudio& audio, bool repeat_var,
                                   bool go_reader_var) {
    playback.sound_playback_proprties = end_of_track_mode(repeat_var, go_reader_var);
    // Without an audio output nothing ever plays: the text stays open to be read.
    // A track still coming in is waited for; one that cannot be had leaves the
    // text open with the reason on it.
    if (e_is_playing(playback, audio).value_or(false) || playback.PausePlay ||
        audio.output_missing() || audio.waiting_for_data() ||
        audio.track_fault() != TrackFault::none) {
        return false;
    }
    playback.is_stopped_timer += 1;
    if (playback.is_stopped_timer <= stopped_frames_limit) {
        return false;
    }
    e_stop(audio);
    return true;
}

}  // namespace rafilon
