// The facade's operations on the background audio extension.
#include "audio/playback.h"

#include "platform/play_list.h"

namespace rafilon {

namespace {

// The enum's values go to the extension as they are: stop 0, repeat 1, next 2.
double mode_number(EndOfTrack mode) {
    return static_cast<double>(mode);
}

}  // namespace

// The mode stays at next until the end-of-playback check sets it from the settings.
void e_quran_nuvira_create_array(Playback& playback, TrackList& tracks) {
    playback.sound_playback_proprties = EndOfTrack::next;
    e_array_create(tracks);
}

void e_play(Playback& playback, ExtAudio& audio, const TrackList& tracks, int start) {
    // Clears what was read of the previous track: its length must not pass for the new one's, and
    // the count of stopped frames has to start over.
    playback.length = 0;
    playback.e_inner_selected_ii = 0;
    playback.is_stopped_timer = 0;
    const Track* track = track_of(tracks, start);
    // The whole list is sent along with the path to start from, which is empty when the index
    // matches no track.
    audio.extaudio_play_local(e_export_array_to_android(track_paths(tracks)),
                              track ? track->path : std::string(),
                              mode_number(playback.sound_playback_proprties));
}

void e_pause(ExtAudio& audio) {
    audio.extaudio_pause();
}

void e_resume(ExtAudio& audio) {
    audio.extaudio_resume();
}

void e_stop(ExtAudio& audio) {
    audio.extaudio_stop();
}

void e_set_positions(ExtAudio& audio, double position) {
    audio.extaudio_seek(position);
}

std::optional<double> e_get_positions(const Playback& playback, ExtAudio& audio) {
    // None means no length is known yet. Once one is, a failed reading counts as 0: length 0 gives
    // none, length 180 without an answer gives 0.
    if (playback.length <= 1) {
        return std::nullopt;
    }
    return audio.extaudio_get_currentposition().value_or(0);
}

std::optional<bool> e_is_playing(const Playback& playback, ExtAudio& audio) {
    // Callers take none as not playing through value_or(false).
    if (playback.length <= 1) {
        return std::nullopt;
    }
    return is_set(audio.extaudio_get_isplaying().value_or(0));
}

void e_length(Playback& playback, ExtAudio& audio) {
    playback.length = audio.extaudio_get_length();
}

void e_send_to_java(const Playback& playback, ExtAudio& audio) {
    audio.extaudio_send_proprties(mode_number(playback.sound_playback_proprties));
}

std::string e_export_array_to_android(const std::vector<std::string>& paths) {
    return join_play_list(paths);
}

}  // namespace rafilon
