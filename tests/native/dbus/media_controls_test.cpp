// The player as the desktop's media controls see it: on a private session bus
// of the test's own, read and driven by an sd-bus client as a desktop would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/main_object.h"
#include "platform/dbus/dbus_media_controls.h"
#include "tests/screens/control_lookup.h"
#include "tests/support/test_platform.h"

namespace rafilon {
namespace {

// dbus-daemon as a child process, with the address it listens on (empty when
// it could not be started).
class PrivateBus {
  public:
    // Reads the daemon's first line of output through a pipe. If the pipe, the fork or the exec
    // fails, the address stays empty, and the fixture skips its tests on that.
    PrivateBus() {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);  // its notes on the fd limit
            ::close(out[0]);
            ::close(out[1]);
            // The daemon prints its address to standard output, which is now the pipe. --nofork
            // keeps it in this process, so that pid_ is the daemon itself and can be signalled and
            // waited for.
            execlp("dbus-daemon", "dbus-daemon", "--session", "--print-address", "--nofork",
                   static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit skips the exit handlers and the stdio buffers
            // copied from the test process.
            _exit(127);
        }
        ::close(out[1]);
        char c = 0;
        while (pid_ > 0 && read(out[0], &c, 1) == 1 && c != '\n') {
            address_ += c;
        }
        ::close(out[0]);
    }
    ~PrivateBus() {
        // After a failed fork pid_ is -1, and kill(-1) would signal every process this user may
        // signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would kill and wait for the same child a second time.
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return address_; }

  private:
    pid_t pid_ = -1;
    std::string address_;
};

// The app over the test platform with the D-Bus media controls on BUS.
struct DesktopApp {
    explicit DesktopApp(const std::string& bus) : media(bus) {
        // Runs in the body, once the members below are all built.
        main.create();
        app.ad_layer.ADMOB_Initialized = true;
        d.audio.length = 300;
        d.audio.position = 0;
        d.audio.playing = 1;
    }
    void frame(float x = 5, float y = 1275, bool pressed = false, bool released = false) {
        d.finger_at(x, y, pressed, pressed, released);
        main.step(d.finger);
        d.gfx.clear();
        main.draw(d.finger);
    }
    // Lets 200 idle frames pass, then taps the entry: one frame pressed, one released, one more to
    // follow. ASSERT_TRUE needs a function returning void and leaves only this one, not the
    // calling test.
    void open(const std::string& surah) {
        for (int i = 0; i < 200; ++i) {
            frame();
        }
        const auto point = testing::centre_of(app, surah);
        ASSERT_TRUE(point);
        frame(point->x, point->y, true, false);
        frame(point->x, point->y, false, true);
        frame();
    }

    // Declaration order matters: platform is built from d and media, app from platform, main from
    // app. They are destroyed in reverse.
    testing::TestDevices d;
    DbusMediaControls media;
    Platform platform{d.gfx, d.ini, d.os, d.audio, d.share, d.ads, d.timer, d.log, media};
    App app{platform};
    MainObject main{app};
};

constexpr const char* path = "/org/mpris/MediaPlayer2";
constexpr const char* player = "org.mpris.MediaPlayer2.Player";

// A desktop's side of the bus: calls sent without waiting, answered while the
// app runs its frames.
class Desktop {
  public:
    Desktop(const std::string& address, DesktopApp& app) : app_(app) {
        sd_bus_new(&bus_);
        sd_bus_set_address(bus_, address.c_str());
        // Makes the connection greet the bus daemon for a name of its own; a direct peer
        // connection would not.
        sd_bus_set_bus_client(bus_, 1);
        started_ = sd_bus_start(bus_) >= 0;
        if (started_) {
            // Registering a match waits for the bus daemon alone, so no app frames are needed
            // here. The counters' addresses go along as user data, which is one reason a Desktop
            // can't be copied.
            sd_bus_match_signal(bus_, nullptr, nullptr, path, "org.freedesktop.DBus.Properties",
                                "PropertiesChanged", count_signal, &changes);
            sd_bus_match_signal(bus_, nullptr, nullptr, path, player, "Seeked", count_signal,
                                &seeks);
        }
    }
    ~Desktop() { sd_bus_flush_close_unref(bus_); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool started() const { return started_; }

    // Calls MEMBER of the player (with one int64 argument when given) and runs
    // frames until it is answered; false on an error reply or none.
    bool call(const char* member, std::optional<std::int64_t> argument = std::nullopt) {
        sd_bus_message* m = nullptr;
        sd_bus_message_new_method_call(bus_, &m, app_.media.bus_name().c_str(), path, player,
                                       member);
        // "x" is the D-Bus type code of a signed 64-bit integer.
        if (argument) {
            sd_bus_message_append(m, "x", *argument);
        }
        sd_bus_message* reply = send(m);
        const bool ok = reply != nullptr && !sd_bus_message_is_method_error(reply, nullptr);
        sd_bus_message_unref(reply);
        return ok;
    }
    // The player's metadata, each value as text (an array of strings as its first).
    std::map<std::string, std::string> metadata() {
        std::map<std::string, std::string> found;
        sd_bus_message* reply = get("Metadata");
        // Get answers with a variant; inside it is an array of entries, each a string key and a
        // variant value. Both layers are entered before the loop.
        if (reply == nullptr || sd_bus_message_enter_container(reply, 'v', "a{sv}") < 0 ||
            sd_bus_message_enter_container(reply, 'a', "{sv}") < 0) {
            sd_bus_message_unref(reply);
            return found;
        }
        // Gives 0 after the last entry, which ends the loop.
        while (sd_bus_message_enter_container(reply, 'e', "sv") > 0) {
            const char* key = nullptr;
            const char* contents = nullptr;
            sd_bus_message_read(reply, "s", &key);
            // Looks at the type held in the variant without moving on, since entering it needs
            // that signature.
            sd_bus_message_peek_type(reply, nullptr, &contents);
            const std::string type = contents;
            sd_bus_message_enter_container(reply, 'v', contents);
            if (type == "x") {
                std::int64_t n = 0;
                sd_bus_message_read(reply, "x", &n);
                found[key] = std::to_string(n);
            } else if (type == "as") {
                // The array and its strings are allocated for the caller, unlike the text read
                // below, which belongs to the message.
                char** strings = nullptr;
                sd_bus_message_read_strv(reply, &strings);
                found[key] = strings && strings[0] ? strings[0] : "";
                for (char** s = strings; s && *s; ++s) {
                    free(*s);
                }
                free(strings);
            } else {
                // Strings and object paths, such as the track id, both read as a character pointer
                // into the message, so the text is copied before the message is released.
                const char* text = nullptr;
                sd_bus_message_read_basic(reply, type[0], &text);
                found[key] = text;
            }
            // Leaves the variant, then the entry; the next entry can only be entered from the
            // array.
            sd_bus_message_exit_container(reply);
            sd_bus_message_exit_container(reply);
        }
        sd_bus_message_unref(reply);
        return found;
    }
    // Empty when no reply came or it held no string variant.
    std::string status() {
        sd_bus_message* reply = get("PlaybackStatus");
        const char* text = nullptr;
        std::string status;
        if (reply != nullptr && sd_bus_message_read(reply, "v", "s", &text) >= 0) {
            status = text;
        }
        sd_bus_message_unref(reply);
        return status;
    }

    int changes = 0;  // PropertiesChanged signals seen
    int seeks = 0;    // Seeked signals seen

  private:
    sd_bus_message* get(const char* property) {
        sd_bus_message* m = nullptr;
        sd_bus_message_new_method_call(bus_, &m, app_.media.bus_name().c_str(), path,
                                       "org.freedesktop.DBus.Properties", "Get");
        sd_bus_message_append(m, "ss", player, property);
        return send(m);
    }
    // Sends M, then runs frames of the app until its reply is back (held by the caller).
    sd_bus_message* send(sd_bus_message* m) {
        sd_bus_message* reply = nullptr;
        // The reply's address is the user data that keep_reply fills in. The timeout is in
        // microseconds: 5 seconds.
        sd_bus_call_async(bus_, nullptr, m, keep_reply, &reply, 5'000'000);
        sd_bus_message_unref(m);
        // App and client share this thread, so a blocking call would wait for an answer the app
        // has no chance to give. Each round runs one frame, handles what arrived, signals
        // included, then waits up to 10 ms for more.
        for (int i = 0; i < 500 && reply == nullptr; ++i) {
            app_.frame();
            while (sd_bus_process(bus_, nullptr) > 0) {
            }
            if (reply == nullptr) {
                sd_bus_wait(bus_, 10'000);
            }
        }
        return reply;
    }
    // Takes a reference of its own, because sd-bus drops its one after the callback.
    static int keep_reply(sd_bus_message* m, void* userdata, sd_bus_error*) {
        *static_cast<sd_bus_message**>(userdata) = sd_bus_message_ref(m);
        return 0;
    }
    static int count_signal(sd_bus_message*, void* userdata, sd_bus_error*) {
        ++*static_cast<int*>(userdata);
        return 0;
    }

    DesktopApp& app_;
    sd_bus* bus_ = nullptr;
    bool started_ = false;
};

class MediaControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (bus.address().empty()) {
            GTEST_SKIP() << "dbus-daemon could not be started";
        }
        ASSERT_TRUE(app.media.connected());
        ASSERT_TRUE(desktop.started());
    }
    // The daemon must be up before the two clients connect, and it goes last. All three are built
    // before SetUp runs, even when it then skips.
    PrivateBus bus;
    DesktopApp app{bus.address()};
    Desktop desktop{bus.address(), app};
};

TEST_F(MediaControlsTest, TheOpenedSurahIsPublishedWithItsReciterAndLength) {
    EXPECT_EQ(app.media.bus_name(), "org.mpris.MediaPlayer2.rafilon");
    EXPECT_EQ(desktop.status(), "Stopped");
    EXPECT_EQ(desktop.metadata().count("xesam:title"), 0u) << "nothing plays on the list";

    app.open("سورة الملك");
    const auto metadata = desktop.metadata();
    EXPECT_EQ(metadata.at("xesam:title"), "الملك");
    EXPECT_EQ(metadata.at("xesam:artist"),
              app.app.catalogue.spoken_reader_names.at(
                  static_cast<std::size_t>(app.app.catalogue.selected_reader_i)));
    // In microseconds: the test device's 300 seconds times 1,000,000.
    EXPECT_EQ(metadata.at("mpris:length"), "300000000");
    EXPECT_EQ(metadata.at("mpris:trackid"), "/org/rafilon/track/0");
    EXPECT_EQ(desktop.status(), "Playing");
    EXPECT_GT(desktop.changes, 0);
}

TEST_F(MediaControlsTest, PlayPauseAndPlayAndPauseDoWhatTheMenusPauseItemDoes) {
    app.open("سورة الملك");
    // Drops the calls made while opening, so the counts below start at zero.
    app.d.log.clear();
    ASSERT_TRUE(desktop.call("PlayPause"));
    EXPECT_EQ(app.d.count("extaudio_pause"), 1u);
    EXPECT_TRUE(app.app.playback.PausePlay);
    EXPECT_EQ(desktop.status(), "Paused");

    ASSERT_TRUE(desktop.call("Pause"));  // already paused: nothing more
    EXPECT_EQ(app.d.count("extaudio_pause"), 1u);
    ASSERT_TRUE(desktop.call("Play"));
    EXPECT_EQ(app.d.count("extaudio_resume"), 1u);
    EXPECT_EQ(desktop.status(), "Playing");
}

TEST_F(MediaControlsTest, NextAndPreviousOpenTheNeighbouringSurahWithinTheList) {
    app.open("سورة الملك");
    const int changes = desktop.changes;
    ASSERT_TRUE(desktop.call("Next"));
    EXPECT_EQ(app.app.reading.selected_sura_ii, 1);
    EXPECT_EQ(app.d.audio.last_start, app.app.catalogue.tracks[1].path);
    EXPECT_EQ(desktop.metadata().at("xesam:title"), "القلم");
    EXPECT_GT(desktop.changes, changes);

    ASSERT_TRUE(desktop.call("Previous"));
    // The index goes 1, 0, 0: the second call is still answered without error but moves nothing.
    ASSERT_TRUE(desktop.call("Previous"));  // none before the first surah
    EXPECT_EQ(app.app.reading.selected_sura_ii, 0);
    EXPECT_EQ(app.d.audio.last_start, app.app.catalogue.tracks[0].path);
}

TEST_F(MediaControlsTest, SeekMovesWithinTheTrackAndHoldsToItsEnds) {
    app.open("سورة الملك");
    app.d.audio.position = 100;
    app.frame();  // the desktop sees the position the app last published
    struct Case {
        std::int64_t offset_us;
        double to;
    } cases[] = {{5'000'000, 105}, {-200'000'000, 0}, {900'000'000, 300}};
    // Offsets are microseconds, the device's seeks are seconds. From 100, +5 gives 105, -200 is
    // held to 0 and +900 to the length, 300.
    for (const Case& c : cases) {
        ASSERT_TRUE(desktop.call("Seek", c.offset_us));
        EXPECT_EQ(app.d.audio.last_seek, c.to) << c.offset_us;
    }
    // The two seeks held to an end are signalled too.
    EXPECT_EQ(desktop.seeks, 3);
}

// A failed connection leaves an object that can still be published to and asked for commands.
TEST(MediaControlsAbsent, WithoutABusTheControlsAreSilentlyAbsent) {
    DbusMediaControls media("unix:path=/nonexistent/rafilon-bus");
    EXPECT_FALSE(media.connected());
    media.publish(MediaState{});
    EXPECT_TRUE(media.take_commands().empty());
}

}  // namespace
}  // namespace rafilon
