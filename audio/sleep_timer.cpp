#include "audio/sleep_timer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/arabic_digits.h"

namespace rafilon {

namespace {

constexpr int frames_per_second = 60;
constexpr int fade_frames = 30 * frames_per_second;
// The choices, in the order each tap steps through them.
constexpr std::array<int, 5> sleep_cycle = {0, sleep_at_end_of_surah, 15, 30, 60};
// How near its end a track that has stopped playing must stand to have ended.
constexpr double end_margin = 0.5;
const char* const sleep_label = "مؤقت النوم";

// Frames of playback until the time is up, at SPEED: for the end of the surah,
// what is left of the track; none while its length is not known.
int frames_left(const SleepTimer& timer, const Playback& playback, ExtAudio& audio, double speed) {
    if (timer.sleep_timer != sleep_at_end_of_surah) {
        return timer.sleep_frames_left;
    }
    const std::optional<double> position = e_get_positions(playback, audio);
    if (!position) {
        return fade_frames;
    }
    const double seconds_left = std::max(0.0, playback.length - *position) / speed;
    return static_cast<int>(std::ceil(seconds_left * frames_per_second - 1e-9));
}

}  // namespace

void step_sleep_timer(SleepTimer& timer, const Playback& playback, ExtAudio& audio, double speed) {
    const auto place = std::find(sleep_cycle.begin(), sleep_cycle.end(), timer.sleep_timer);
    const auto next = place == sleep_cycle.end() || place + 1 == sleep_cycle.end()
                          ? sleep_cycle.begin()
                          : place + 1;
    timer.sleep_timer = *next;
    timer.sleep_frames_left =
        timer.sleep_timer > 0 ? timer.sleep_timer * 60 * frames_per_second : 0;
    // A fade that begins with less than its length left fades over what is left.
    timer.sleep_fade_frames =
        timer.sleep_timer == 0
            ? 0
            : std::max(1, std::min(fade_frames, frames_left(timer, playback, audio, speed)));
    if (timer.sleep_timer == 0) {
        audio.extaudio_set_volume(1);
    }
}

void keep_sleep_timer(SleepTimer& timer, Playback& playback, ExtAudio& audio, double speed) {
    if (playback.PausePlay) {
        // Played again from outside the app (the lock screen's play) after the
        // timer stopped it: heard at full volume, not at the fade's end.
        if (timer.sleep_timer == 0 && e_is_playing(playback, audio).value_or(false)) {
            audio.extaudio_set_volume(1);
        }
        return;
    }
    if (timer.sleep_timer == 0) {
        audio.extaudio_set_volume(1);
        return;
    }
    const bool playing = e_is_playing(playback, audio).value_or(false);
    if (playing && timer.sleep_timer > 0) {
        timer.sleep_frames_left = std::max(0, timer.sleep_frames_left - 1);
    }
    // The end of the surah has come once the player has stopped at the track's end.
    const std::optional<double> position = e_get_positions(playback, audio);
    const bool ended = timer.sleep_timer == sleep_at_end_of_surah && !playing && position &&
                       *position >= playback.length - end_margin;
    const int left = ended ? 0 : frames_left(timer, playback, audio, speed);
    if (left > 0) {
        // In steps of a hundredth: finer steps are not heard, and each is a call.
        const double share = std::min(1.0, static_cast<double>(left) / timer.sleep_fade_frames);
        audio.extaudio_set_volume(std::ceil(share * 100) / 100);
        return;
    }
    audio.extaudio_set_volume(0);
    timer.sleep_timer = 0;
    timer.sleep_frames_left = timer.sleep_fade_frames = 0;
    playback.PausePlay = true;
    e_pause(audio);
}

std::string sleep_timer_text(const SleepTimer& timer) {
    const std::string shown = std::string(sleep_label) + " ";
    if (timer.sleep_timer == 0) {
        return shown + "إيقاف";
    }
    if (timer.sleep_timer == sleep_at_end_of_surah) {
        return shown + "نهاية السورة";
    }
    const int seconds = (timer.sleep_frames_left + frames_per_second - 1) / frames_per_second;
    return shown + arabic_digits(seconds / 60, 2) + ":" + arabic_digits(seconds % 60, 2);
}

}  // namespace rafilon
