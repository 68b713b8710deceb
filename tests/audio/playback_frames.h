// Facade tests: a state record over the scripted player, with a catalogue of
// eleven tracks, and the reading screen's four audio calls of one frame.
#pragma once

#include <cstdio>
#include <string>

#include "audio/playback.h"
#include "tests/support/test_platform.h"

namespace rafilon::testing {

inline std::string track_of(const std::string& key, int index) {
    char file[16];
    std::snprintf(file, sizeof file, "%03d.ogg", 67 + index);
    return key + "/" + file;
}

struct PlaybackFixture : TestPlatform {
    PlaybackFixture() {
        e_quran_nuvira_create_array(app);
        for (int i = 0; i < 11; ++i) {
            g.audio_filename_arr.push_back(track_of("reader", i));
            g.audio_reader_names.push_back(U"title");
        }
        app.state = Screen::show;
    }
    // Opens surah INDEX as a tap in the list does, then starts its track.
    void open(int index) {
        app.selected_sura_ii = index;
        app.PausePlay = 0;
        e_play(app, e_get_current_reader(app));
    }
    // One frame of the reading screen, audio part only.
    void frame() {
        e_length(app);
        e_audio_changed_in_background(app);
        e_send_to_java(app);
        e_check_end_rizur_nuvira_apps(app);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
};

}  // namespace rafilon::testing
