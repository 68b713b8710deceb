/*
 * Runs whole launches of the app over fake devices and checks the list's offer to go on with the
 * last reading: when it is stored, when it shows, and where it resumes. A test moves a Launch on
 * by frames and taps, sets what the fake player reports through t.audio, and reads the outcome
 * from the controls, the app's state and the call log. The devices belong to the test, so a second
 * Launch over them finds the files, the player's values and the log the first one left. A tap
 * looks its control up by label, so the screen must have been drawn first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/main_object.h"
#include "app/state_dump.h"
#include "app/stored_choices.h"
#include "catalogue/reciter_table.h"
#include "platform/utf8.h"
#include "screens/labels.h"
#include "tests/screens/control_lookup.h"
#include "tests/support/next_start.h"
#include "text/display_string.h"

namespace rafilon {
namespace {

using testing::control_labelled;
using testing::NextStart;
using testing::TestDevices;

const char* const mulk_offer = "متابعة الملك";

// A verse timer that knows the times a test gives it, by track path.
class KnownTimes : public VerseTimer {
  public:
    // The lookup is by the exact path, reciter folder included, so one surah can have different
    // times for two reciters. A path without an entry answers none, which the app has to treat as
    // verse times unknown.
    TrackTiming verse_times(const std::string& track, const SurahVerses&) override {
        const auto found = times.find(track);
        if (found == times.end()) {
            return {TrackTiming::State::none, {}};
        }
        return {TrackTiming::State::ready, found->second};
    }
    std::map<std::string, VerseTimes> times;
};

// One launch over the test devices (the first, or the next over the same data
// folder), driven frame by frame through the main screen.
struct Launch {
    explicit Launch(TestDevices& devices) : Launch(devices, devices.timer) {}
    // The members are built in the order they are declared: main takes start.app, so start has to
    // stay above it.
    Launch(TestDevices& devices, VerseTimer& timer) : t(devices), start(devices, timer) {}

    App& app() { return start.app; }
    // One finger state serves both the step and the draw. PRESSED fills two arguments of
    // finger_at, so a press made here lasts a single frame.
    void frame(float x, float y, bool pressed, bool released) {
        t.finger_at(x, y, pressed, pressed, released);
        main.step(t.finger);
        // Emptied just before drawing, so the commands hold this frame's picture alone; a title
        // left from an earlier frame would otherwise pass for one drawn now.
        t.gfx.clear();
        main.draw(t.finger);
    }
    // Frames with the finger resting away from every control.
    void idle(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            frame(700, 1275, false, false);
        }
    }
    // The list glides into place, the menu slides in.
    void settle() { idle(60); }
    // A press and its release at the same point take two frames, which count when a test adds up
    // frames of playback. A label that is not on the screen taps nothing and reports nothing; the
    // mistake shows only in a later expectation.
    void tap(const std::string& label) {
        if (const auto point = testing::centre_of(app(), label)) {
            frame(point->x, point->y, true, false);
            frame(point->x, point->y, false, true);
        }
    }
    // From the list: opens surah index SURAH by its button, has the player report
    // a five-minute track playing from its start, and draws the reading screen.
    void read(int surah) {
        tap(to_utf8(app().catalogue.tracks.at(static_cast<std::size_t>(surah)).spoken_title));
        play(surah);
        idle();
    }
    void play(int surah) {
        t.audio.length = 300;
        t.audio.position = 0;
        t.audio.playing = 1;
        t.audio.current_index = surah;
    }
    // From the reading screen, through the menu.
    void back_to_list() {
        const char* const back_item = "رجوع الى القائمة";
        // The menu may be open already, as after its pause item was tapped. Its label is tapped
        // only when the back item is not there yet.
        if (!control_labelled(app(), back_item)) {
            tap(menu_label);
            settle();
        }
        tap(back_item);
        settle();
    }
    // From the list, through the reciter chooser and back.
    void choose_reciter(int reader) {
        tap(reader_chooser_label);
        settle();
        tap(reciter_entries.at(static_cast<std::size_t>(reader)).name);
        tap(back_label);
        settle();
    }
    // From the list: taps the offer OFFER, which opens surah index SURAH, and has
    // the player report that surah's five-minute track.
    void resume(const std::string& offer, int surah) {
        tap(offer);
        play(surah);
    }
    // The labels of this frame's controls that offer to go on.
    std::vector<std::string> offers() {
        std::vector<std::string> found;
        for (const Control& control : app().ui.controls) {
            // rfind with start position 0 can match at the beginning only, so this asks whether
            // the label starts with the word.
            if (control.label.rfind("متابعة", 0) == 0) {
                found.push_back(control.label);
            }
        }
        return found;
    }
    void exit() { main.game_end(); }

    TestDevices& t;
    NextStart start;
    MainObject main{start.app};
};

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// SURAH_NUMBER is the number the file holds, not the index: 67 stands for index 0 and 77 for index
// 10. POSITION is text so that a test can also store what is no usable number, such as "nan" or
// "ten".
std::string stored_reading(int surah_number, int reader, const char* position, int verse) {
    return "[reading]\nsurah=" + std::to_string(surah_number) +
           "\nreader=" + std::to_string(reader) + "\nposition=" + position +
           "\nverse=" + std::to_string(verse) + "\n";
}

// The positions of the seeks logged since call number FROM.
std::vector<double> seeks_since(const TestDevices& t, std::size_t from) {
    std::vector<double> found;
    const auto& entries = t.log.entries();
    for (std::size_t i = from; i < entries.size(); ++i) {
        if (entries[i]["call"] == "extaudio_seek") {
            found.push_back(entries[i]["args"][0]);
        }
    }
    return found;
}

TEST(Resume, TheListOffersTheLastReadingOnceThereIsOne) {
    TestDevices t;
    Launch first(t);
    first.settle();
    EXPECT_TRUE(first.offers().empty()) << "nothing is offered before the first reading";

    first.read(0);
    t.audio.position = 42.57;
    first.idle(10);
    first.back_to_list();
    ASSERT_EQ(first.offers(), std::vector<std::string>{mulk_offer});
    const Control& offer = *control_labelled(first.app(), mulk_offer);
    EXPECT_EQ(offer.role, ControlRole::button);
    // The free cell of the grid: in the last surah's row, right of it.
    const Control& last = *control_labelled(first.app(), "سورة المرسلات");
    EXPECT_EQ(offer.rect.top, last.rect.top);
    EXPECT_GT(offer.rect.left, last.rect.right);
    bool title_drawn = false;
    for (const DrawCommand& c : t.gfx.commands()) {
        // The control carries the label in reading order, while the drawn text is its display
        // string; the expected label is therefore converted before the two are compared.
        title_drawn |=
            c.kind == DrawCommand::Kind::text && c.text == convert_to_ar_eng(from_utf8(mulk_offer));
    }
    EXPECT_TRUE(title_drawn);
    const nlohmann::json state = dump_state(first.app());
    EXPECT_EQ(state["resume_surah"], 0);
    EXPECT_EQ(state["resume_reader"], 0);
    // 42.57 is cut down to a tenth, not rounded: the nearest tenth would be 42.6.
    EXPECT_EQ(state["resume_position"], 42.5);
    EXPECT_EQ(state["resume_verse"], -1);
}

TEST(Resume, TheReadingFollowsThePlayerSurvivesARestartAndResumesOnceTheTrackHasALength) {
    TestDevices t;
    {
        Launch first(t);
        first.settle();
        first.read(0);
        first.idle(10);
        // The player moves on to al-Qalam by itself, which plays on.
        t.audio.current_index = 1;
        t.audio.position = 12.34;
        // 300 frames are enough for one regular store during playback, at 12.34 and so as 12.3.
        // The position then moves to 13.08 with no further frame, so only the exit can store 13.0,
        // and the seek to 13 after the restart proves that it did.
        first.idle(300);
        t.audio.position = 13.08;
        first.exit();
    }

    Launch next(t);
    next.settle();
    ASSERT_EQ(next.offers(), std::vector<std::string>{"متابعة القلم"});
    // The devices still report the 300 seconds of the first launch. The length has to go before
    // the tap, whose own two frames could otherwise already seek.
    t.audio.length = 0;  // the player has yet to load the track
    t.audio.current_index = 1;
    const std::size_t before = t.log.entries().size();
    next.tap("متابعة القلم");
    next.idle(3);
    EXPECT_EQ(next.app().nav.state, Screen::show);
    EXPECT_EQ(next.app().reading.selected_sura_ii, 1);
    EXPECT_EQ(t.audio.last_start, std::string(reciter_entries[0].folder_key) + "/068.ogg");
    EXPECT_TRUE(seeks_since(t, before).empty()) << "no seek before the track has a length";
    t.audio.length = 300;
    next.idle(3);
    // Three frames with a length give one seek: the target is used up by the first, or playback
    // would be thrown back to second 13 again and again.
    EXPECT_EQ(seeks_since(t, before), std::vector<double>{13});
}

TEST(Resume, TheOfferPlaysTheSurahByTheReciterItWasPlayedBy) {
    TestDevices t;
    // The chosen reciter (1) and the one of the stored reading (3) differ on purpose, so that the
    // track path shows which of them the offer follows.
    write_file(t.data.file("reader_audio.ini"), "[reader]\nv=1\n");
    write_file(t.data.file("last_reading.ini"), stored_reading(69, 3, "61.2", -1));
    Launch launch(t);
    launch.settle();
    ASSERT_EQ(launch.offers(), std::vector<std::string>{"متابعة الحاقة"});
    launch.resume("متابعة الحاقة", 2);
    launch.idle(2);
    EXPECT_EQ(launch.app().catalogue.selected_reader_i, 3);
    EXPECT_EQ(t.audio.last_start, std::string(reciter_entries[3].folder_key) + "/069.ogg");
    // Taking the offer also changes the stored reciter choice, and that is the first value written
    // in this launch.
    EXPECT_EQ(t.calls("ini_write").at(0)["args"],
              nlohmann::json::array({"reader_audio.ini", "reader", "v", 3}));
    EXPECT_EQ(seeks_since(t, 0), std::vector<double>{61.2});

    launch.back_to_list();
    launch.tap(reader_chooser_label);
    launch.settle();
    const Control* chosen = control_labelled(launch.app(), reciter_entries[3].name);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->checked, true) << "the chooser shows the reciter played";
}

TEST(Resume, AnotherReciterKeepsTheOfferForTheSurahFromItsStart) {
    TestDevices t;
    Launch launch(t);
    launch.settle();
    launch.read(0);
    t.audio.position = 42.5;
    launch.back_to_list();
    launch.choose_reciter(2);
    ASSERT_EQ(launch.offers(), std::vector<std::string>{mulk_offer});
    const std::size_t before = t.log.entries().size();
    launch.resume(mulk_offer, 0);
    launch.idle(3);
    EXPECT_EQ(t.audio.last_start, std::string(reciter_entries[2].folder_key) + "/067.ogg");
    // Seconds in one recitation mean nothing in another, and without verse times there is no verse
    // to carry over. The surah is kept, the position is not.
    EXPECT_TRUE(seeks_since(t, before).empty()) << "played from the start";
    EXPECT_EQ(launch.app().last_reading.resume_reader, 2);
}

TEST(Resume, KnownVerseTimesResumeFromTheVerseStartByEitherReciter) {
    TestDevices t;
    KnownTimes timer;
    const std::string alafasy = std::string(reciter_entries[0].folder_key) + "/067.ogg";
    const std::string abdul_basit = std::string(reciter_entries[1].folder_key) + "/067.ogg";
    // The entries read verse, start, end in seconds. 25.3 lies in verse 3 of the first track (20
    // to 31), so verse 3 is stored and the offer seeks to its start at 20, not to 25.3.
    timer.times[alafasy] = {{0, 0, 5}, {1, 5, 12}, {2, 12, 20}, {3, 20, 31}, {4, 31, 40}};
    timer.times[abdul_basit] = {{0, 0, 8}, {1, 8, 19}, {2, 19, 30}, {3, 30, 45}, {4, 45, 60}};
    Launch launch(t, timer);
    launch.settle();
    launch.read(0);
    t.audio.position = 25.3;
    launch.back_to_list();
    EXPECT_EQ(launch.app().last_reading.resume_verse, 3);

    launch.resume(mulk_offer, 0);
    launch.idle(2);
    EXPECT_EQ(seeks_since(t, 0), std::vector<double>{20}) << "the start of verse 3";
    // Second 23 is verse 3 by the first reciter but verse 2 by the second (19 to 30). The later
    // seek to 30 thus shows that the verse was carried over and not the seconds.
    t.audio.position = 23;
    launch.back_to_list();

    launch.choose_reciter(1);
    const std::size_t before = t.log.entries().size();
    launch.resume(mulk_offer, 0);
    launch.idle(2);
    EXPECT_EQ(t.audio.last_start, abdul_basit);
    EXPECT_EQ(seeks_since(t, before), std::vector<double>{30}) << "verse 3 by the other reciter";
}

TEST(Resume, ADamagedOrOutOfRangeRecordOffersNothingAndTheEdgesOfTheRangeAreKept) {
    // The text starts with a zero byte, so its length is passed along below: built from the bare
    // pointer, the string would end at once and the case would repeat the empty file. The 1 taken
    // off is the literal's closing zero.
    constexpr char garbage[] = "\x00\xff\xfe garbage\n[reading\nsurah=67\nreader=0\n";
    // A refused record with all four values differs from a good one in a single value, so an
    // unexpected offer names the check that let it through. The accepted edges sit beside refused
    // neighbours: reciter 4 against 5, verse 30 against 31, surah 77 against 78.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {std::string(garbage, sizeof garbage - 1), {}},
        {"", {}},
        {"[reading]\nsurah=67\nreader=0\nverse=-1\n", {}},  // no position
        {stored_reading(66, 0, "10", -1), {}},
        {stored_reading(78, 0, "10", -1), {}},
        {"[reading]\nsurah=67.5\nreader=0\nposition=10\nverse=-1\n", {}},
        {stored_reading(67, 5, "10", -1), {}},
        {stored_reading(67, -1, "10", -1), {}},
        {stored_reading(67, 0, "-1", -1), {}},
        {stored_reading(67, 0, "1e9", -1), {}},
        {stored_reading(67, 0, "nan", -1), {}},
        {stored_reading(67, 0, "ten", -1), {}},
        {stored_reading(67, 0, "10", -2), {}},
        {stored_reading(67, 0, "10", 31), {}},  // al-Mulk has 30 verses
        {stored_reading(-1, 0, "10", -1), {}},  // cleared
        // The edges of what is kept.
        {stored_reading(67, 4, "0", 30), {mulk_offer}},
        {stored_reading(77, 0, "21600", 0), {"متابعة المرسلات"}},
    };
    for (const auto& [file, offers] : cases) {
        // New devices for each case, and the file is written before the launch that is to load it.
        TestDevices t;
        write_file(t.data.file("last_reading.ini"), file);
        Launch launch(t);
        launch.settle();
        EXPECT_EQ(launch.offers(), offers) << file;
    }
}

TEST(Resume, AReadingAfterAnOutOfRangeRecordIsStoredWhole) {
    TestDevices t;
    // Surah and position are the same as in the reading that follows, while reciter 7 and verse
    // 99999 are out of range. Reciter 0 and verse -1 are also what an empty LastReading starts
    // with, so writing only what differs from that would leave the 7 in the file, and the next
    // start would refuse the record again.
    write_file(t.data.file("last_reading.ini"), stored_reading(67, 7, "3", 99999));
    {
        Launch first(t);
        first.settle();
        first.read(0);
        t.audio.position = 3;
        first.back_to_list();
    }
    Launch next(t);
    next.settle();
    EXPECT_EQ(next.offers(), std::vector<std::string>{mulk_offer});
}

TEST(Resume, KeepsTheReadingEveryFiveSecondsOfPlaybackAndAtAPauseButNeverWhileIdle) {
    TestDevices t;
    Launch launch(t);
    launch.settle();
    launch.idle(600);
    EXPECT_EQ(t.count("ini_write"), 0u) << "the list, idle";

    launch.read(0);
    for (int frame = 1; frame <= 900; ++frame) {
        // Sixty frames make a second. The frame drawn in read counts as the first, so the 300th is
        // frame 299 here: 299 / 60 = 4.98, stored as 4.9.
        t.audio.position = frame / 60.0;
        launch.idle();
    }
    std::vector<double> positions;
    for (const nlohmann::json& write : t.calls("ini_write")) {
        if (write["args"][2] == "position") {
            positions.push_back(write["args"][3]);
        }
    }
    // Every 300th frame of playback, the first of which (in read) was at 0 s; to a
    // tenth of a second down.
    EXPECT_EQ(positions, (std::vector<double>{4.9, 9.9, 14.9}));

    // Since the last regular store, only 66 frames pass up to the check: one of the loop, two for
    // each tap, 60 to settle and one after the pause. The next store by count is far off, so 16.4
    // can come from the pause alone; surah, reciter and verse are unchanged and not written again.
    t.audio.position = 16.42;
    launch.tap(menu_label);
    launch.settle();
    launch.tap("ايقاف مؤقت / استئناف");
    t.audio.playing = 0;
    launch.idle();
    EXPECT_EQ(t.calls("ini_write").back()["args"],
              nlohmann::json::array({"last_reading.ini", "reading", "position", 16.4}));
    const std::size_t writes = t.count("ini_write");
    launch.idle(600);
    launch.back_to_list();
    launch.idle(600);
    launch.exit();
    EXPECT_EQ(t.count("ini_write"), writes) << "paused, then on the list";
}

TEST(Resume, AReadingPlayedToTheEndOfTheListLeavesNoOffer) {
    TestDevices t;
    {
        Launch first(t);
        first.settle();
        first.read(0);
        t.audio.position = 42;
        // Leaves a stored reading behind, so that there is something for the end of the last surah
        // to clear.
        first.back_to_list();
        first.read(10);
        t.audio.position = 300;
        t.audio.playing = 0;  // the last surah has ended
        // The list comes back on the 101st frame without playback; 110 frames leave some room.
        first.idle(110);
        EXPECT_EQ(first.app().nav.state, Screen::list);
        first.settle();
        EXPECT_TRUE(first.offers().empty());
    }
    // The second launch reads the file, which shows that the offer was cleared there too and not
    // only in memory.
    Launch next(t);
    next.settle();
    EXPECT_TRUE(next.offers().empty());
}

TEST(Resume, ATrackThatNeverPlaysLeavesTheOfferAsItWas) {
    TestDevices t;
    write_file(t.data.file("last_reading.ini"), stored_reading(67, 0, "42", -1));
    Launch launch(t);
    launch.settle();
    // Tapped directly and not through read, which would have the player report a playing track.
    launch.tap("سورة نوح");
    t.audio.length = 0;  // its file is missing
    launch.idle(110);
    EXPECT_EQ(launch.app().nav.state, Screen::list);
    launch.settle();
    EXPECT_EQ(launch.offers(), std::vector<std::string>{mulk_offer});
    EXPECT_EQ(t.count("ini_write"), 0u);
}

// Two instances on one data folder (a browser's two tabs): one takes what the
// other stored when told, but an open surah keeps its play list until the list
// shows again.
TEST(Resume, AnotherInstancesReadingAndReciterAreTakenAndAnOpenSurahKeepsItsReciter) {
    TestDevices t;
    Launch first(t);
    Launch second(t);
    first.settle();
    second.settle();
    // Looks the path up anew on each call, because it changes with the reciter. Index 0 is the
    // surah of file 067.
    const auto track_of_mulk = [&second] { return second.app().catalogue.tracks.at(0).path; };

    first.choose_reciter(1);
    first.read(0);
    t.audio.position = 42.57;
    first.idle(10);
    first.back_to_list();
    // Stands for the notice that the other instance has stored something; the test gives it by
    // hand after the writes.
    take_stored_choices(second.app());
    second.idle();
    EXPECT_EQ(second.offers(), std::vector<std::string>{mulk_offer});
    EXPECT_EQ(second.app().catalogue.selected_reader_i, 1);
    EXPECT_EQ(track_of_mulk(), std::string(reciter_entries[1].folder_key) + "/067.ogg");

    // The surah is opened by reciter 1 before the other instance stores reciter 2. The new choice
    // has to wait while the surah is open, and going back to the list then applies it to both the
    // selection and the track paths.
    second.read(1);
    first.choose_reciter(2);
    take_stored_choices(second.app());
    second.idle();
    EXPECT_EQ(second.app().catalogue.selected_reader_i, 1) << "the open surah's reciter stays";
    second.back_to_list();
    EXPECT_EQ(second.app().catalogue.selected_reader_i, 2);
    EXPECT_EQ(track_of_mulk(), std::string(reciter_entries[2].folder_key) + "/067.ogg");
}

}  // namespace
}  // namespace rafilon
