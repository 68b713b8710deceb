// What each screen lists as its controls, by the labels a screen reader says,
// and taps on controls found by those labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/main_object.h"
#include "screens/about_screen.h"
#include "screens/controls.h"
#include "settings/stored_settings.h"
#include "tests/screens/control_lookup.h"
#include "tests/screens/screen_frames.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

using testing::control_labelled;
using testing::Screens;

// The checked state of the control labelled LABEL; nothing when no control has it.
std::optional<bool> checked_of(const App& app, const std::string& label) {
    // An empty result has two meanings: no control has the label, or the control has no checked
    // state. A comparison with true or false fails in both cases.
    const Control* control = control_labelled(app, label);
    return control ? control->checked : std::nullopt;
}

// What one control is expected to report. The empty defaults are checked too: a button that
// suddenly carried a checked state or a value would fail.
struct Shown {
    ControlRole role;
    std::string label;
    std::optional<bool> checked = std::nullopt;
    std::optional<double> value = std::nullopt;
};

// The steps are plain function pointers, so their lambdas capture nothing and reach the app only
// through the Screens they are given.
struct ScreenCase {
    const char* name;
    void (*open)(Screens&);  // brings the screen up and draws it
    std::vector<Shown> shown;
    std::string tapped;           // a control tapped by its label
    void (*after_tap)(Screens&);  // what that tap did
};

// Each case opens its screen in a fresh app, looks up every expected label, then taps one of them
// and checks the effect. Controls are found by label, so neither their order nor additional
// controls make a case fail; a removed or reworded label does.
TEST(ScreenControls, EachScreenListsTheLabelsItShowsAndATapByLabelActs) {
    const ControlRole button = ControlRole::button, toggle = ControlRole::toggle,
                      text = ControlRole::text, heading = ControlRole::heading;
    const std::vector<ScreenCase> cases = {
        {"list",
         [](Screens& s) { s.idle(200); },
         {{button, "سورة الملك"},
          {button, "سورة نوح"},
          {button, "سورة المرسلات"},
          {button, "الضبط"},
          {button, "حول التطبيق"},
          {button, "أختيار القارئ"},
          {heading, "رافيلون"}},
         "سورة نوح",
         [](Screens& s) {
             // The tap opens the text and starts the sound together: the surah chosen and the path
             // handed to the player both belong to index 4.
             EXPECT_EQ(s.t.app.nav.state, Screen::show);
             EXPECT_EQ(s.t.app.reading.selected_sura_ii, 4);
             EXPECT_EQ(s.t.audio.last_start, s.t.app.catalogue.tracks[4].path);
         }},
        {"settings",
         [](Screens& s) {
             // Each setting is given a known value before the screen is drawn, so the expected
             // toggles do not depend on the defaults. Moving on to the next reader starts on and
             // repeating starts off, so the tap below has to change both.
             StoredSettings& settings = s.t.app.settings;
             settings.screen = false;
             settings.go_reader_var = true;
             settings.repeat_var = false;
             settings.naqsh = false;
             settings.candle = true;
             settings._size_of_text = 2;
             s.t.app.nav.state = Screen::setting;
             s.idle(1);
         },
         {{heading, "الضبط"},
          {text, "حجم الخط"},
          {toggle, "حجم صغير", false},
          {toggle, "حجم وسط", false},
          {toggle, "حجم كبير", true},
          {toggle, "عدم اطفاء الشاشة", false},
          {toggle, "اظهار الشمعة", true},
          {toggle, "اظهار النقش", false},
          {toggle, "انتقال الى القارئ التالي عند الانتهاء", true},
          {toggle, "تكرار عند الانتهاء", false},
          {button, "رجوع"}},
         "تكرار عند الانتهاء",
         [](Screens& s) {
             // The two ways of going on at the end exclude each other: turning repeat on turns the
             // move to the next reader off.
             EXPECT_TRUE(s.t.app.settings.repeat_var);
             EXPECT_FALSE(s.t.app.settings.go_reader_var);
             EXPECT_EQ(checked_of(s.t.app, "تكرار عند الانتهاء"), false)
                 << "the new state shows from the next frame";
         }},
        {"reading",
         [](Screens& s) { s.open_reading(); },
         {{text, "بسم الله الرحمن الرحيـــــم"},
          {text, "تبارك الذي بيده"},
          {text, "الملك وهو على كل"},
          {heading, "رافيلون - سورة الملك"},
          {button, "القائمة"}},
         "القائمة",
         [](Screens& s) { EXPECT_TRUE(s.t.app.reading.menu.slidemenu); }},
        {"open menu",
         [](Screens& s) {
             // The menu opens from the reading screen and needs some frames to slide in before its
             // controls are looked up. The player stays at position 0 of its 300 seconds, so the
             // slider reports 0.
             s.open_reading();
             s.tap("القائمة");
             s.idle(16);
         },
         {{ControlRole::slider, "موضع التلاوة", std::nullopt, 0.0},
          {button, "مشاركة النص بالكامل"},
          {button, "ايقاف مؤقت / استئناف"},
          {button, "رجوع الى القائمة"},
          {heading, "رافيلون - سورة الملك"}},
         "رجوع الى القائمة",
         [](Screens& s) {
             // Leaving through the menu also ends the recitation, with exactly one stop sent to
             // the player.
             EXPECT_EQ(s.t.app.nav.state, Screen::list);
             EXPECT_EQ(s.t.audio.stops, 1);
         }},
        {"about",
         [](Screens& s) {
             s.t.app.nav.state = Screen::about;
             s.idle(20);  // the links show once the fade-in is complete
         },
         {{text, "برمجة وتصميم فريق رافيلون 2019 - 2026"},
          {button, "صفحة تطبيقاتنا"},
          {text, "لمزيد من المعلومات زيارة الصفحة"},
          {button, "صفحتنا"},
          {button, "رجوع"}},
         "صفحتنا",
         [](Screens& s) {
             // One tap, a press and a release, must open the page once and not on both frames.
             const auto opened = s.t.calls("open_url");
             ASSERT_EQ(opened.size(), 1u);
             EXPECT_EQ(opened[0]["args"][0], maker_page_url);
         }},
        {"reader chooser",
         [](Screens& s) {
             s.t.app.nav.state = Screen::select_reader;
             s.idle(1);
         },
         {{heading, "أختيار القارئ"},
          {toggle, "الشيخ مشاري راشد العفاسي", true},
          {toggle, "الشيخ عبد الباسط عبد الصمد", false},
          {toggle, "الشيخ محمود خليل الحصري", false},
          {toggle, "الشيخ محمد صديق المنشاوي", false},
          {toggle, "الشيخ سعد الغامدي", false},
          {button, "رجوع"}},
         "الشيخ محمود خليل الحصري",
         [](Screens& s) {
             // The choice is kept in two places, in the catalogue for this run and in the ini
             // store for the next, and the tap must update both.
             EXPECT_EQ(s.t.app.catalogue.selected_reader_i, 2);
             EXPECT_EQ(read_reader_choice(s.t.ini), 2);
         }},
        {"counter",
         [](Screens& s) {
             s.t.app.nav.state = Screen::tasbeeh;
             s.idle(1);
         },
         {{toggle, "تسبيح تلقائي", false},
          {button, "تسبيحة"},
          {text, "الله اكبر 0"},
          {text, "الحمدلله 0"},
          {text, "سبحان الله 0"},
          {button, "رجوع"}},
         "تسبيحة",
         [](Screens& s) {
             EXPECT_EQ(s.t.app.counter._total_count_of_currrent_tasbeeh, 1);
             // The count is part of the label, so the control is found under a new name after the
             // tap. It already reads 1 in the frame of the release, unlike the toggle on the
             // settings screen.
             EXPECT_NE(control_labelled(s.t.app, "الله اكبر 1"), nullptr);
         }},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Screens s;
        c.open(s);
        for (const Shown& shown : c.shown) {
            const Control* control = control_labelled(s.t.app, shown.label);
            ASSERT_NE(control, nullptr) << shown.label;
            // Roles are compared by name, so a mismatch prints words rather than numbers.
            EXPECT_EQ(control_role_name(control->role), std::string(control_role_name(shown.role)))
                << shown.label;
            // An empty optional equals only another empty one, so a control without a state and
            // one that is unchecked stay apart.
            EXPECT_EQ(control->checked, shown.checked) << shown.label;
            EXPECT_EQ(control->value, shown.value) << shown.label;
        }
        // Tapping a label that is not there does nothing and reports nothing; a missed tap shows
        // only in the checks that follow.
        s.tap(c.tapped);
        c.after_tap(s);
    }
}

TEST(ScreenControls, TheReadingScreenListsTheLinesItDraws) {
    Screens s;
    s.open_reading();
    const TextLines& lines = s.t.app.catalogue.lines._duaa_array;
    std::size_t drawn = 0;
    for (const DrawCommand& c : s.t.gfx.commands()) {
        // The comparison yields 0 or 1, so the sum counts the drawn texts that are lines of the
        // surah. The heading is not among them.
        drawn += c.kind == DrawCommand::Kind::text &&
                 std::find(lines.begin(), lines.end(), c.text) != lines.end();
    }
    const auto& controls = s.t.app.ui.controls;
    // Counts every text control of the screen, so the equality holds only while the surah's lines
    // are the sole controls with that role. The heading has a role of its own.
    const auto listed = std::count_if(controls.begin(), controls.end(),
                                      [](const Control& c) { return c.role == ControlRole::text; });
    // Without this, a screen that drew and listed nothing would pass with 0 equal to 0.
    EXPECT_GT(drawn, 3u);
    EXPECT_EQ(static_cast<std::size_t>(listed), drawn);
}

// A finger-sized target on a phone is 48 CSS pixels; the canvas shown letterboxed
// in a 412 x 915 viewport takes 0.57 CSS pixels a canvas unit.
constexpr double finger_target = 84;

// Opens the screens in the states that offer the most to tap and checks each target's size, then
// each pair of targets for overlap. A new screen or a state with further buttons needs an entry
// here to be covered.
TEST(ScreenControls, EveryTargetIsFingerSizedAndApartFromTheOthers) {
    struct Opened {
        const char* name;
        void (*open)(Screens&);
    };
    for (const Opened& c : std::vector<Opened>{
             {"list", [](Screens& s) { s.idle(200); }},
             {"reading", [](Screens& s) { s.open_reading(); }},
             {"list with the offer to resume",
              [](Screens& s) {
                  // The offer appears only after some listening: the track runs for 400 frames,
                  // then the menu leads back to the list. The lookup at the end makes sure that
                  // the offer is really there to be measured.
                  s.open_reading();
                  s.idle(400);
                  s.tap("القائمة");
                  s.idle(16);
                  s.tap("رجوع الى القائمة");
                  s.idle(200);
                  EXPECT_NE(control_labelled(s.t.app, "متابعة الملك"), nullptr);
              }},
             {"open menu",
              [](Screens& s) {
                  s.open_reading();
                  s.tap("القائمة");
                  s.idle(16);
              }},
             {"settings",
              [](Screens& s) {
                  s.t.app.nav.state = Screen::setting;
                  s.idle(1);
              }},
             {"about",
              [](Screens& s) {
                  s.t.app.nav.state = Screen::about;
                  s.idle(20);
              }},
             {"reader chooser",
              [](Screens& s) {
                  s.t.app.nav.state = Screen::select_reader;
                  s.idle(1);
              }},
             {"reader chooser with tracks to keep",
              [](Screens& s) {
                  // The keeper is absent by default and the download button depends on it, so it
                  // is made present before the frame is drawn.
                  s.t.keeper.present = true;
                  s.t.app.nav.state = Screen::select_reader;
                  s.idle(1);
                  EXPECT_NE(control_labelled(s.t.app, "تنزيل التلاوات"), nullptr);
              }},
             {"finished counter",
              [](Screens& s) {
                  s.t.app.nav.state = Screen::tasbeeh;
                  // Set by hand in place of the hundred taps and one more that finish a cycle.
                  s.t.app.counter._tasbeeh_is_finish = true;
                  s.idle(1);
              }},
         }) {
        SCOPED_TRACE(c.name);
        Screens s;
        c.open(s);
        const ControlList& controls = s.t.app.ui.controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& a = controls[i];
            if (!is_acted_on(a)) {
                continue;
            }
            // 48 / 0.57 is about 84.2, so a target of 84 canvas units comes out at just under 48
            // CSS pixels.
            EXPECT_GE(a.rect.right - a.rect.left, finger_target) << a.label;
            EXPECT_GE(a.rect.bottom - a.rect.top, finger_target) << a.label;
            // Starting after i looks at each pair once and never compares a control with itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Control& b = controls[j];
                // Rectangles that share an edge count as apart: one ending at 100 beside one
                // starting at 100 passes, while one ending at 101 overlaps.
                const bool apart = a.rect.right <= b.rect.left || b.rect.right <= a.rect.left ||
                                   a.rect.bottom <= b.rect.top || b.rect.bottom <= a.rect.top;
                EXPECT_TRUE(!is_acted_on(b) || apart) << a.label << " over " << b.label;
            }
        }
    }
}

}  // namespace
}  // namespace rafilon
