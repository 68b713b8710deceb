/*
 * Offers the player to the desktop over D-Bus through the MPRIS interfaces, and gathers what the
 * desktop asks for as commands. publish stores the state that the property readers answer from and
 * signals changes to it. Incoming calls and property reads are dispatched inside take_commands, so
 * it has to be called regularly; the method handlers queue commands through ask, and take_commands
 * hands them over at its end. Without a bus connection the state is still stored, but nothing is
 * signalled or received.
 */
#include "platform/dbus/dbus_media_controls.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rafilon {

namespace {

constexpr const char* object_path = "/org/mpris/MediaPlayer2";
constexpr const char* root_interface = "org.mpris.MediaPlayer2";
constexpr const char* player_interface = "org.mpris.MediaPlayer2.Player";
constexpr const char* own_name = "org.mpris.MediaPlayer2.rafilon";
constexpr const char* no_track = "/org/mpris/MediaPlayer2/TrackList/NoTrack";

// USERDATA is the this pointer given when the tables were registered. The property entries have
// offset 0, so sd-bus passes it on unshifted. The object must therefore stay at its address while
// the slots live.
DbusMediaControls& controls_of(void* userdata) {
    return *static_cast<DbusMediaControls*>(userdata);
}

// Rounds to the nearest microsecond: 1.5 seconds gives 1500000. The 64-bit result is what sd-bus
// takes from the variable arguments for type "x"; a narrower type there would be misread.
std::int64_t microseconds(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

// set_position compares a caller's track with this same text, so the metadata and that check must
// both build it here.
std::string track_path(const MediaState& state) {
    return state.active ? "/org/rafilon/track/" + std::to_string(state.track) : no_track;
}

const char* status_of(const MediaState& state) {
    // Tested first, so an inactive state reads as stopped whatever its playing flag says.
    if (!state.active) {
        return "Stopped";
    }
    return state.playing ? "Playing" : "Paused";
}

// Property readers.

template <bool value>
int get_flag(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
             sd_bus_error*) {
    return sd_bus_message_append(reply, "b", value ? 1 : 0);
}

// Answers the five properties from CanGoNext to CanSeek, which therefore change together with the
// active flag.
int get_active(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
               void* userdata, sd_bus_error*) {
    return sd_bus_message_append(reply, "b", controls_of(userdata).state().active ? 1 : 0);
}

int get_identity(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                 sd_bus_error*) {
    return sd_bus_message_append(reply, "s", "Rafilon");
}

int get_no_strings(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void*,
                   sd_bus_error*) {
    // An array argument starts with its element count; with 0, no elements follow.
    return sd_bus_message_append(reply, "as", 0);
}

// The desktop reads the speed and cannot change it: it is its own least and most.
int get_rate(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply, void* userdata,
             sd_bus_error*) {
    return sd_bus_message_append(reply, "d", controls_of(userdata).state().rate);
}

int get_status(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
               void* userdata, sd_bus_error*) {
    return sd_bus_message_append(reply, "s", status_of(controls_of(userdata).state()));
}

int get_position(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                 void* userdata, sd_bus_error*) {
    // The position is the one last published, not advanced since then.
    return sd_bus_message_append(reply, "x", microseconds(controls_of(userdata).state().position));
}

int get_metadata(sd_bus*, const char*, const char*, const char*, sd_bus_message* reply,
                 void* userdata, sd_bus_error*) {
    const MediaState& state = controls_of(userdata).state();
    const std::string track = track_path(state);
    if (!state.active) {
        // The number after the signature counts the dictionary's entries, each a key, a type and a
        // value. It must match the arguments that follow, as sd-bus cannot check them.
        return sd_bus_message_append(reply, "a{sv}", 1, "mpris:trackid", "o", track.c_str());
    }
    // Four entries; the artist is itself an array, with its own count of 1 before its single
    // element.
    return sd_bus_message_append(reply, "a{sv}", 4, "mpris:trackid", "o", track.c_str(),
                                 "xesam:title", "s", state.title.c_str(), "xesam:artist", "as", 1,
                                 state.artist.c_str(), "mpris:length", "x",
                                 microseconds(state.length));
}

// Methods.

// A method whose call is the command ACTION.
template <MediaAction action>
int ask_for(sd_bus_message* call, void* userdata, sd_bus_error*) {
    // Only queues the command: the caller gets its empty reply before the player has acted on it.
    controls_of(userdata).ask({action});
    return sd_bus_reply_method_return(call, "");
}

int do_nothing(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "");
}

// Seek(offset): relative to where the track is, held within it.
int seek(sd_bus_message* call, void* userdata, sd_bus_error*) {
    std::int64_t offset = 0;
    const int read = sd_bus_message_read(call, "x", &offset);
    if (read < 0) {
        // A negative return makes sd-bus answer the caller with an error.
        return read;
    }
    DbusMediaControls& controls = controls_of(userdata);
    const MediaState& state = controls.state();
    // With a length of 0, the clamp below would turn any offset into a jump to the start.
    if (state.active && state.length > 0) {
        // At 50 of 60 seconds, an offset of 20000000 wants 70 and is held at 60; an offset of
        // -60000000 wants -10 and is held at 0.
        const double wanted = state.position + static_cast<double>(offset) / 1e6;
        controls.ask({MediaAction::seek_to, std::clamp(wanted, 0.0, state.length)});
    }
    return sd_bus_reply_method_return(call, "");
}

// SetPosition(track, position): ignored for another track or a position outside this one.
int set_position(sd_bus_message* call, void* userdata, sd_bus_error*) {
    const char* track = nullptr;
    std::int64_t position = 0;
    const int read = sd_bus_message_read(call, "ox", &track, &position);
    if (read < 0) {
        return read;
    }
    DbusMediaControls& controls = controls_of(userdata);
    const MediaState& state = controls.state();
    const double seconds = static_cast<double>(position) / 1e6;
    // Unlike seek, nothing is clamped: 61 seconds in a track of 60 is ignored, though the caller
    // still gets a normal reply.
    if (state.active && track_path(state) == track && seconds >= 0 && seconds <= state.length) {
        controls.ask({MediaAction::seek_to, seconds});
    }
    return sd_bus_reply_method_return(call, "");
}

// Raise and Quit are answered without effect, in keeping with CanRaise and CanQuit being false.
const sd_bus_vtable root_vtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Raise", "", "", do_nothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Quit", "", "", do_nothing, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_PROPERTY("CanQuit", "b", get_flag<false>, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("CanRaise", "b", get_flag<false>, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("HasTrackList", "b", get_flag<false>, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("Identity", "s", get_identity, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("SupportedUriSchemes", "as", get_no_strings, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_PROPERTY("SupportedMimeTypes", "as", get_no_strings, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_VTABLE_END};

// Stop asks for the same as Pause. The properties marked as emitting changes are the ten that
// publish names, so a change to one list needs the other changed too; Position has no such mark.
// sd-bus keeps using the table after registration, so it must outlive the slots.
const sd_bus_vtable player_vtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Play", "", "", ask_for<MediaAction::play>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Pause", "", "", ask_for<MediaAction::pause>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("PlayPause", "", "", ask_for<MediaAction::toggle>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Stop", "", "", ask_for<MediaAction::pause>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Next", "", "", ask_for<MediaAction::next>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Previous", "", "", ask_for<MediaAction::previous>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("Seek", "x", "", seek, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD("SetPosition", "ox", "", set_position, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_PROPERTY("PlaybackStatus", "s", get_status, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("Metadata", "a{sv}", get_metadata, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("Position", "x", get_position, 0, 0),
    SD_BUS_PROPERTY("Rate", "d", get_rate, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("MinimumRate", "d", get_rate, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("MaximumRate", "d", get_rate, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("CanGoNext", "b", get_active, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("CanGoPrevious", "b", get_active, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("CanPlay", "b", get_active, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("CanPause", "b", get_active, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("CanSeek", "b", get_active, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_SIGNAL("Seeked", "x", 0),
    SD_BUS_PROPERTY("CanControl", "b", get_flag<true>, 0, SD_BUS_VTABLE_PROPERTY_CONST),
    SD_BUS_VTABLE_END};

// An empty ADDRESS means the user's session bus. For any other, the address and the bus client
// mode must be set before the start. Gives null on failure, with nothing left to release.
sd_bus* open_bus(const std::string& address) {
    sd_bus* bus = nullptr;
    if (address.empty()) {
        return sd_bus_open_user(&bus) < 0 ? nullptr : bus;
    }
    if (sd_bus_new(&bus) < 0) {
        return nullptr;
    }
    if (sd_bus_set_address(bus, address.c_str()) < 0 || sd_bus_set_bus_client(bus, 1) < 0 ||
        sd_bus_start(bus) < 0) {
        sd_bus_unref(bus);
        return nullptr;
    }
    return bus;
}

}  // namespace

DbusMediaControls::DbusMediaControls(const std::string& address) : bus_(open_bus(address)) {
    if (bus_ == nullptr) {
        return;
    }
    // Registered before the name is requested, so that whoever sees the name appear finds the
    // object in place.
    if (sd_bus_add_object_vtable(bus_, &root_slot_, object_path, root_interface, root_vtable,
                                 this) < 0 ||
        sd_bus_add_object_vtable(bus_, &player_slot_, object_path, player_interface, player_vtable,
                                 this) < 0) {
        close();
        return;
    }
    bus_name_ = own_name;
    // With flags 0 the request fails when another owner holds the name, instead of waiting in a
    // queue. Process 4321 then tries the name ending in ".rafilon.instance4321".
    if (sd_bus_request_name(bus_, bus_name_.c_str(), 0) < 0) {
        bus_name_ += ".instance" + std::to_string(getpid());
        if (sd_bus_request_name(bus_, bus_name_.c_str(), 0) < 0) {
            close();
        }
    }
}

DbusMediaControls::~DbusMediaControls() {
    close();
}

// The slots go before the bus they belong to. Each unref accepts null and returns null, so closing
// twice, as the destructor does after a failure, does no harm. Commands already queued are kept.
void DbusMediaControls::close() {
    root_slot_ = sd_bus_slot_unref(root_slot_);
    player_slot_ = sd_bus_slot_unref(player_slot_);
    bus_ = sd_bus_flush_close_unref(bus_);
    bus_name_.clear();
}

void DbusMediaControls::publish(const MediaState& state) {
    // A copy of the old state with the new position differs from the new state only if something
    // else changed. Going from 10 to 11 seconds alone thus gives no signal.
    MediaState moved_only = state_;  // the position is read, never signalled
    moved_only.position = state.position;
    const bool changed = state != moved_only;
    // Stored before the signal, because sd-bus calls the property readers to fill it with the new
    // values.
    state_ = state;
    if (changed && bus_ != nullptr) {
        sd_bus_emit_properties_changed(bus_, object_path, player_interface, "PlaybackStatus",
                                       "Metadata", "CanGoNext", "CanGoPrevious", "CanPlay",
                                       "CanPause", "CanSeek", "Rate", "MinimumRate", "MaximumRate",
                                       nullptr);
    }
}

void DbusMediaControls::ask(MediaCommand command) {
    commands_.push_back(command);
    // Position changes are not signalled by publish, so a jump is announced here, with the
    // position asked for and before the player has carried it out.
    if (command.action == MediaAction::seek_to && bus_ != nullptr) {
        sd_bus_emit_signal(bus_, object_path, player_interface, "Seeked", "x",
                           microseconds(command.position));
    }
}

std::vector<MediaCommand> DbusMediaControls::take_commands() {
    if (bus_ != nullptr) {
        int handled = 0;
        // Handles one step at a time without waiting, until 0 says that nothing is pending. The
        // handlers called here add to commands_.
        while ((handled = sd_bus_process(bus_, nullptr)) > 0) {
        }
        if (handled < 0) {  // the bus went away: the controls with it
            close();
        }
    }
    std::vector<MediaCommand> taken;
    // The swap empties the queue, so each command is handed over once, including those that came
    // in before a lost connection.
    taken.swap(commands_);
    return taken;
}

}  // namespace rafilon
