/*
 * Hands the player's calls on to the page's rafilonAudio object through the small EM_JS functions
 * below, and turns its answers into the types that ExtAudio asks for. play_local replaces the
 * page's list and starts it; the other methods act on what the page holds at that moment. Control
 * also comes back, when the page calls rafilon_track_after_end to learn which track follows. No
 * playing state is kept here, so each getter asks the page anew.
 */
#include "platform/web/html_audio_player.h"

#include <emscripten.h>

#include <array>
#include <vector>

#include "platform/audio_files.h"
#include "platform/play_list.h"

namespace rafilon {

namespace {

// clang-format off
EM_JS(void, audio_clear, (), { Module['rafilonAudio'].clear(); });
// UTF8ToString copies the text into JavaScript strings within the call, so the caller's buffers,
// even those of temporaries, need not outlive it.
EM_JS(void, audio_add, (const char* path, const char* title, const char* artist), {
    Module['rafilonAudio'].add(UTF8ToString(path), UTF8ToString(title), UTF8ToString(artist));
});
EM_JS(void, audio_play, (int start, double mode), { Module['rafilonAudio'].play(start, mode); });
EM_JS(void, audio_set_mode, (double mode), { Module['rafilonAudio'].setMode(mode); });
EM_JS(void, audio_set_speed, (double rate), { Module['rafilonAudio'].setSpeed(rate); });
EM_JS(void, audio_set_volume, (double volume), { Module['rafilonAudio'].setVolume(volume); });
EM_JS(void, audio_pause, (), { Module['rafilonAudio'].pause(); });
EM_JS(void, audio_resume, (), { Module['rafilonAudio'].resume(); });
EM_JS(void, audio_stop, (), { Module['rafilonAudio'].stop(); });
EM_JS(void, audio_seek, (double seconds), { Module['rafilonAudio'].seek(seconds); });
EM_JS(double, audio_length, (), { return Module['rafilonAudio'].length(); });
EM_JS(double, audio_position, (), { return Module['rafilonAudio'].position(); });
EM_JS(int, audio_playing, (), { return Module['rafilonAudio'].playing(); });
EM_JS(int, audio_index, (), { return Module['rafilonAudio'].index(); });
EM_JS(int, audio_loaded, (), { return Module['rafilonAudio'].loaded(); });
EM_JS(int, audio_waiting, (), { return Module['rafilonAudio'].waiting(); });
EM_JS(int, audio_fault, (), { return Module['rafilonAudio'].fault(); });
// clang-format on

// A path that stays inside the audio folder, or "" for one that would leave it.
std::string checked_path(const std::string& track) {
    // The check serves only as a yes or no: the page gets the path as written, without the audio
    // folder in front.
    return resolve_track_path("audio", track) ? track : std::string();
}

}  // namespace

// The page asks this at each end of a track (web_audio.js), so that the audio
// element moves on by the desktop players' rule, even while the frame loop
// waits in a hidden tab. The next track's index, or -1 to stop.
extern "C" EMSCRIPTEN_KEEPALIVE int rafilon_track_after_end(int current, int count, double mode) {
    const std::optional<size_t> next =
        track_after_end(static_cast<size_t>(current), static_cast<size_t>(count), mode);
    return next ? static_cast<int>(*next) : -1;
}

void HtmlAudioPlayer::play_local(const std::string& play_list, const std::string& start,
                                 double mode) {
    const std::vector<std::string> tracks = split_play_list(play_list);
    audio_clear();
    for (const std::string& track : tracks) {
        const TrackInfo info = describe_(track);
        // A refused path is still added, as an empty one, so that the page's indices stay those of
        // the list that start_index searches: if the second of three is refused, the third is
        // still 2.
        audio_add(checked_path(track).c_str(), info.title.c_str(), info.artist.c_str());
    }
    const std::optional<size_t> first = start_index(tracks, start);
    // A start that start_index cannot place goes to the page as -1.
    audio_play(first ? static_cast<int>(*first) : -1, mode);
}

void HtmlAudioPlayer::send_proprties(double mode) {
    audio_set_mode(mode);
}

void HtmlAudioPlayer::set_speed(double rate) {
    audio_set_speed(rate);
}

void HtmlAudioPlayer::set_volume(double volume) {
    audio_set_volume(volume);
}

void HtmlAudioPlayer::pause() {
    audio_pause();
}

void HtmlAudioPlayer::resume() {
    audio_resume();
}

void HtmlAudioPlayer::stop() {
    audio_stop();
}

void HtmlAudioPlayer::seek(double position) {
    audio_seek(position);
}

double HtmlAudioPlayer::extaudio_get_length() {
    return audio_length();
}

// The page's plain number becomes an optional that holds a value, so this player never answers
// none here, nor for isplaying and isloaded below.
std::optional<double> HtmlAudioPlayer::extaudio_get_currentposition() {
    return audio_position();
}

std::optional<double> HtmlAudioPlayer::extaudio_get_isplaying() {
    return audio_playing();
}

double HtmlAudioPlayer::extaudio_get_current_selected_ii() {
    return audio_index();
}

std::optional<double> HtmlAudioPlayer::extaudio_get_isloaded() {
    return audio_loaded();
}

bool HtmlAudioPlayer::waiting_for_data() const {
    return audio_waiting() != 0;
}

TrackFault HtmlAudioPlayer::track_fault() const {
    // In the order of the page player's fault codes.
    constexpr std::array<TrackFault, 4> by_code = {TrackFault::none, TrackFault::offline,
                                                   TrackFault::no_answer, TrackFault::unplayable};
    const int code = audio_fault();
    // A negative code, or one of 4 or more, gives no fault instead of reaching past the array; 2
    // gives no_answer. A new fault needs its entry at the place of its code.
    return code > 0 && code < static_cast<int>(by_code.size()) ? by_code[code] : TrackFault::none;
}

}  // namespace rafilon
