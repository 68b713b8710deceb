// The media controls of a Linux desktop over D-Bus: the player published on
// the session bus as an MPRIS media player (org.mpris.MediaPlayer2 and its
// Player interface at /org/mpris/MediaPlayer2), so that media keys, the lock
// screen and the desktop's player widgets show the surah and control it.
// Without a session bus the controls are silently absent.
#pragma once

#include <string>
#include <vector>

#include "platform/media_controls.h"

struct sd_bus;
struct sd_bus_slot;

namespace rafilon {

class DbusMediaControls : public MediaControls {
  public:
    // Connects to the bus at ADDRESS, or the session bus when it is empty.
    explicit DbusMediaControls(const std::string& address = {});
    ~DbusMediaControls() override;
    DbusMediaControls(const DbusMediaControls&) = delete;
    DbusMediaControls& operator=(const DbusMediaControls&) = delete;

    // Whether the player is on a bus.
    bool connected() const { return bus_ != nullptr; }
    // The bus name it owns: org.mpris.MediaPlayer2.rafilon, or a per-process
    // name beside it when another instance holds that one.
    const std::string& bus_name() const { return bus_name_; }

    void publish(const MediaState& state) override;
    // Handles what waits on the bus, without blocking, then hands the commands over.
    std::vector<MediaCommand> take_commands() override;

    // What the bus's property reads and method calls see and do.
    const MediaState& state() const { return state_; }
    // Keeps COMMAND for the app; a seek tells the bus where the track is heading.
    void ask(MediaCommand command);

  private:
    void close();

    sd_bus* bus_ = nullptr;
    sd_bus_slot* root_slot_ = nullptr;
    sd_bus_slot* player_slot_ = nullptr;
    std::string bus_name_;
    MediaState state_;
    std::vector<MediaCommand> commands_;
};

}  // namespace rafilon
