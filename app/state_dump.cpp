/*
 * Writes the app's state into one flat JSON object. The dumped overloads give each type of value
 * its JSON form, the macros make a dump_part for each part from that part's own field list, and
 * dump_state runs them one after another on the same object. As the parts share that object, a
 * field name used in two of them would keep only the value written last.
 */
#include "app/state_dump.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_lines.h"
#include "platform/utf8.h"

namespace rafilon {

namespace {

// Values in the JSON form the dump gives them: flags and counts as numbers,
// texts as UTF-8.
nlohmann::json dumped(bool flag) {
    return flag ? 1 : 0;
}
nlohmann::json dumped(int number) {
    return number;
}
nlohmann::json dumped(double number) {
    return number;
}
nlohmann::json dumped(Colour colour) {
    return colour;
}
nlohmann::json dumped(const std::string& text) {
    return text;
}
nlohmann::json dumped(const Text& text) {
    return to_utf8(text);
}
nlohmann::json dumped(Screen screen) {
    return screen_name(screen);
}
nlohmann::json dumped(EndOfTrack mode) {
    // Goes out as a number, unlike screens and timing states, which go out as names.
    return static_cast<int>(mode);
}
nlohmann::json dumped(const LineVerses& verses) {
    // The braces make an array, so verses 3 to 5 become [3, 5].
    return {verses.first, verses.last};
}
nlohmann::json dumped(const VerseTime& time) {
    return {time.verse, time.start, time.end};
}
nlohmann::json dumped(TimingState state) {
    // There is no default case, so a compiler can warn about a state added without a name. The
    // null below is for a value outside the enum.
    switch (state) {
        case TimingState::pending:
            return "pending";
        case TimingState::none:
            return "none";
        case TimingState::ready:
            return "ready";
    }
    return nullptr;
}

nlohmann::json dumped(const Control& control) {
    nlohmann::json out = {
        {"role", control_role_name(control.role)},
        {"label", control.label},
        {"rect", {control.rect.left, control.rect.top, control.rect.right, control.rect.bottom}}};
    // An optional trait gets a key only when the control has one, so a missing key differs from a
    // value of false. The key for current is either true or absent.
    if (control.checked) {
        out["checked"] = *control.checked;
    }
    if (control.value) {
        out["value"] = *control.value;
    }
    if (control.verses) {
        out["verses"] = {control.verses->first, control.verses->last};
    }
    if (control.current) {
        out["current"] = true;
    }
    return out;
}

// The overload for an element type must stand above this template: the call inside looks it up
// from here, and argument-dependent lookup does not reach into the unnamed namespace.
template <typename T>
nlohmann::json dumped(const std::vector<T>& values) {
    // Made an array from the start, so an empty list gives [] where a default json value would
    // give null.
    nlohmann::json out = nlohmann::json::array();
    for (const T& value : values) {
        out.push_back(dumped(value));
    }
    return out;
}
nlohmann::json dumped(const TextLines& lines) {
    nlohmann::json out = nlohmann::json::array();
    // The lines are string views, which do not turn into Text by themselves, so each is converted
    // here directly.
    for (std::u32string_view line : lines) {
        out.push_back(to_utf8(line));
    }
    return out;
}

template <typename T, std::size_t N>
nlohmann::json dumped(const std::array<T, N>& values) {
    nlohmann::json out = nlohmann::json::array();
    for (const T& value : values) {
        out.push_back(dumped(value));
    }
    return out;
}

// Applied to each entry of a field list: ADMOB_Initialized becomes out["ADMOB_Initialized"] =
// dumped(part.ADMOB_Initialized). It relies on the names out and part in the function around it. A
// field added to a list is dumped with no change here, as long as an overload takes its type.
#define RAFILON_DUMP_FIELD(type, name, initial) out[#name] = dumped(part.name);

// Left without a body on purpose of the build: a part passed to it without a RAFILON_DUMP_PART
// line below fails to build instead of being left out silently.
template <typename Part>
void dump_part(nlohmann::json&, const Part&);

#define RAFILON_DUMP_PART(Part, FIELDS)                     \
    template <>                                             \
    void dump_part(nlohmann::json& out, const Part& part) { \
        FIELDS(RAFILON_DUMP_FIELD)                          \
    }

RAFILON_DUMP_PART(StoredSettings, RAFILON_SETTINGS_FIELDS)
RAFILON_DUMP_PART(LastReading, RAFILON_LAST_READING_FIELDS)
RAFILON_DUMP_PART(Catalogue, RAFILON_CATALOGUE_FIELDS)
RAFILON_DUMP_PART(SurahLines, RAFILON_SURAH_LINES_FIELDS)
RAFILON_DUMP_PART(Playback, RAFILON_PLAYBACK_FIELDS)
RAFILON_DUMP_PART(SleepTimer, RAFILON_SLEEP_TIMER_FIELDS)
RAFILON_DUMP_PART(RecitationSpeed, RAFILON_RECITATION_SPEED_FIELDS)
RAFILON_DUMP_PART(AdLayer, RAFILON_AD_LAYER_FIELDS)
RAFILON_DUMP_PART(DragScroll, RAFILON_DRAG_SCROLL_FIELDS)
RAFILON_DUMP_PART(SharedLook, RAFILON_SHARED_LOOK_FIELDS)
RAFILON_DUMP_PART(ListScreen, RAFILON_LIST_SCREEN_FIELDS)
RAFILON_DUMP_PART(ReadingScreen, RAFILON_READING_SCREEN_FIELDS)
RAFILON_DUMP_PART(SlideInMenu, RAFILON_SLIDE_IN_MENU_FIELDS)
RAFILON_DUMP_PART(ReaderChooser, RAFILON_READER_CHOOSER_FIELDS)
RAFILON_DUMP_PART(SettingScreen, RAFILON_SETTING_SCREEN_FIELDS)
RAFILON_DUMP_PART(AboutScreen, RAFILON_ABOUT_SCREEN_FIELDS)
RAFILON_DUMP_PART(Counter, RAFILON_COUNTER_FIELDS)
RAFILON_DUMP_PART(VerseClock, RAFILON_VERSE_CLOCK_FIELDS)
RAFILON_DUMP_PART(VerseRepeat, RAFILON_VERSE_REPEAT_FIELDS)
RAFILON_DUMP_PART(FollowScroll, RAFILON_FOLLOW_SCROLL_FIELDS)
RAFILON_DUMP_PART(VerseMenu, RAFILON_VERSE_MENU_FIELDS)
RAFILON_DUMP_PART(KeyFocus, RAFILON_KEY_FOCUS_FIELDS)

// The track catalogue under the names its two lists have always had.
void dump_tracks(nlohmann::json& out, const TrackList& tracks) {
    const std::vector<std::string> paths = track_paths(tracks);
    TextArray titles;
    for (const Track& track : tracks) {
        titles.push_back(track.title);
    }
    // Both path keys are filled from one vector, so they cannot differ; the titles follow the
    // order of the tracks.
    out["_quran_emma_sura_filename"] = dumped(paths);
    out["audio_filename_arr"] = dumped(paths);
    out["audio_reader_names"] = dumped(titles);
}

}  // namespace

nlohmann::json dump_state(const App& app) {
    nlohmann::json out = nlohmann::json::object();
    out["state"] = dumped(app.nav.state);
    dump_part(out, app.settings);
    dump_part(out, app.last_reading);
    dump_part(out, app.catalogue);
    // Parts held inside another part, here the surah lines and further down the reading screen's
    // two menus, need calls of their own.
    dump_part(out, app.catalogue.lines);
    dump_tracks(out, app.catalogue.tracks);
    dump_part(out, app.playback);
    dump_part(out, app.sleep);
    dump_part(out, app.recitation);
    dump_part(out, app.ad_layer);
    dump_part(out, app.scroll);
    dump_part(out, app.look);
    dump_part(out, app.list);
    dump_part(out, app.reading);
    dump_part(out, app.reading.menu);
    dump_part(out, app.chooser);
    dump_part(out, app.setting);
    dump_part(out, app.about);
    dump_part(out, app.counter);
    dump_part(out, app.verse_clock);
    dump_part(out, app.verse_repeat);
    dump_part(out, app.follow_scroll);
    dump_part(out, app.reading.verse_menu);
    dump_part(out, app.focus);
    out["banner_visible"] = app.p.ads.banner_visible();
    out["banner_bottom"] = app.p.ads.banner_bottom();
    out["controls"] = dump_controls(app);
    return out;
}

// Gives an array in both cases, so a reader of the dump can loop over it without a test for null.
nlohmann::json dump_controls(const App& app) {
    // A full-screen ad covers every control.
    return app.p.ads.covers_screen() ? nlohmann::json::array() : dumped(app.ui.controls);
}

}  // namespace rafilon
