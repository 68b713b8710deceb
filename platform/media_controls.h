// The desktop's media controls (its media keys, lock screen and player
// widgets): the app publishes what plays, and takes back what the user asked
// for there, once a frame. A platform without such controls has NoMediaControls.
#pragma once

#include <string>
#include <vector>

namespace rafilon {

// What plays. Length and position in seconds, as the player gives them.
struct MediaState {
    bool active = false;  // a surah is on the reading screen
    int track = -1;       // its surah index
    std::string title;    // the surah's name
    std::string artist;   // the reciter's name
    double length = 0;    // 0 while none is known
    double position = 0;
    bool playing = false;
    double rate = 1;  // the recitation's speed: track seconds a second

    bool operator==(const MediaState& o) const {
        return active == o.active && track == o.track && title == o.title && artist == o.artist &&
               length == o.length && position == o.position && playing == o.playing &&
               rate == o.rate;
    }
    bool operator!=(const MediaState& o) const { return !(*this == o); }
};

enum class MediaAction { play, pause, toggle, next, previous, seek_to };

struct MediaCommand {
    MediaAction action;
    double position = 0;  // seek_to: where, in seconds

    bool operator==(const MediaCommand& o) const {
        return action == o.action && position == o.position;
    }
};

class MediaControls {
  public:
    virtual ~MediaControls() = default;
    // What plays now; called only when it changed.
    virtual void publish(const MediaState& state) = 0;
    // The commands asked for since the last call, in order; never waits.
    virtual std::vector<MediaCommand> take_commands() = 0;
};

class NoMediaControls : public MediaControls {
  public:
    void publish(const MediaState&) override {}
    std::vector<MediaCommand> take_commands() override { return {}; }
};

// The controls of a platform that has none.
inline MediaControls& no_media_controls() {
    static NoMediaControls none;
    return none;
}

}  // namespace rafilon
