// The playback facade: every way the app plays recitations, over the background
// audio extension.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/track_catalogue.h"
#include "platform/ext_audio.h"
#include "platform/field_list.h"

namespace rafilon {

// What the player does when a track ends.
enum class EndOfTrack { stop = 0, repeat = 1, next = 2 };

#define RAFILON_PLAYBACK_FIELDS(FIELD)                                                           \
    FIELD(double, length, 0)           /* current track length as last read; 1 or less: none */  \
    FIELD(bool, PausePlay, false)      /* set while the user has paused from the menu */         \
    FIELD(int, e_inner_selected_ii, 0) /* the player's current index as last seen */             \
    FIELD(int, is_stopped_timer, 0)    /* reading-screen frames without playback since e_play */ \
    FIELD(EndOfTrack, sound_playback_proprties, EndOfTrack::next) /* end-of-track mode */

struct Playback {
    RAFILON_PLAYBACK_FIELDS(RAFILON_DECLARE_FIELD)
};

void e_quran_nuvira_create_array(Playback& playback, TrackList& tracks);
// Plays the whole track list from track START (nothing before a surah is chosen).
void e_play(Playback& playback, ExtAudio& audio, const TrackList& tracks, int start);
void e_pause(ExtAudio& audio);
void e_resume(ExtAudio& audio);
void e_stop(ExtAudio& audio);
void e_set_positions(ExtAudio& audio, double position);
// None while no length is known.
std::optional<double> e_get_positions(const Playback& playback, ExtAudio& audio);
std::optional<bool> e_is_playing(const Playback& playback, ExtAudio& audio);
void e_length(Playback& playback, ExtAudio& audio);
void e_send_to_java(const Playback& playback, ExtAudio& audio);
// The play list text of PATHS as the extension takes it.
std::string e_export_array_to_android(const std::vector<std::string>& paths);

}  // namespace rafilon
