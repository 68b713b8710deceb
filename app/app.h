// The main screen's state: a slim root over the app's named parts, each owned
// by its folder, and the platform they reach.
#pragma once

#include "ads/ad_layer.h"
#include "audio/playback.h"
#include "audio/recitation_speed.h"
#include "audio/sleep_timer.h"
#include "audio/verse_clock.h"
#include "audio/verse_repeat.h"
#include "catalogue/catalogue.h"
#include "platform/platform.h"
#include "screens/about_screen.h"
#include "screens/drag_scroll.h"
#include "screens/follow_scroll.h"
#include "screens/key_focus.h"
#include "screens/list_screen.h"
#include "screens/navigation.h"
#include "screens/reading_screen.h"
#include "screens/select_reader_screen.h"
#include "screens/setting_screen.h"
#include "screens/shared_controls.h"
#include "screens/tasbeeh_screen.h"
#include "screens/touch.h"
#include "settings/last_reading.h"
#include "settings/stored_settings.h"

namespace rafilon {

struct App {
    explicit App(Platform& platform) : p(platform), ui(platform.gfx) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Ads ads() { return {ad_layer, p.ads}; }

    Platform& p;
    Ui ui;
    Navigation nav;
    StoredSettings settings;
    LastReading last_reading;
    Catalogue catalogue;
    Playback playback;
    SleepTimer sleep;
    RecitationSpeed recitation;
    AdLayer ad_layer;  // shared with the launch screen
    DragScroll scroll;
    SharedLook look;
    ListScreen list;
    ReadingScreen reading;
    ReaderChooser chooser;
    SettingScreen setting;
    AboutScreen about;
    Counter counter;
    VerseClock verse_clock;  // the verse being recited on the reading screen
    VerseRepeat verse_repeat;
    FollowScroll follow_scroll;
    KeyFocus focus;
    MediaState media_published;  // what the media controls were last told
};

}  // namespace rafilon
