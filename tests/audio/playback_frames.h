// Facade tests: the app over the scripted player, with a catalogue of
// eleven tracks, and the reading screen's four audio calls of one frame.
#pragma once

#include <cstdio>
#include <string>

#include "app/surah_session.h"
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
        e_quran_nuvira_create_array(app.playback, app.catalogue.tracks);
        for (int i = 0; i < 11; ++i) {
            app.catalogue.tracks.push_back({i, 0, track_of("reader", i), U"title", U"title"});
        }
        app.nav.state = Screen::show;
    }
    // Opens surah INDEX as a tap in the list does, then starts its track.
    void open(int index) {
        app.reading.selected_sura_ii = index;
        app.playback.PausePlay = false;
        e_play(app.playback, audio, app.catalogue.tracks, index);
    }
    // One frame of the reading screen, audio part only.
    void frame() {
        follow_playback(app);
        app.nav.apply_request();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
};

}  // namespace rafilon::testing
