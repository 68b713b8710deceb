// Keeping a reciter's tracks on the device, so that they play without a
// network. Only where tracks come over the network (the browser) is there
// anything to keep: elsewhere they are local files, and the keeper is absent.
// Every call returns at once; the work goes on in the background and is polled.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rafilon {

// What is kept of one track list, as last polled.
struct KeptTracks {
    int kept = 0;          // tracks of the list kept whole on the device
    int total = 0;         // tracks in the list
    bool running = false;  // a keeping of the list is under way
    int failed = 0;        // tracks the last keeping could not fetch
    // Worked out in the background after the first poll of a list; unknown until then.
    std::optional<double> bytes_to_keep;  // what keeping the tracks not yet kept adds
    std::optional<double> bytes_free;     // the storage the device still grants
};

class TrackKeeper {
  public:
    virtual ~TrackKeeper() = default;

    // False where there is nothing to keep: the app offers no keeping.
    virtual bool available() const = 0;
    // What is kept of TRACKS (paths "KEY/067.ogg" under the audio folder).
    virtual KeptTracks poll(const std::vector<std::string>& tracks) = 0;
    // Fetches and keeps every track of TRACKS not yet kept, one after another;
    // a track that cannot be fetched is counted as failed, the others kept.
    virtual void keep(const std::vector<std::string>& tracks) = 0;
    // Drops the kept copies of TRACKS.
    virtual void remove(const std::vector<std::string>& tracks) = 0;
};

class NoTrackKeeper : public TrackKeeper {
  public:
    bool available() const override { return false; }
    KeptTracks poll(const std::vector<std::string>&) override { return {}; }
    void keep(const std::vector<std::string>&) override {}
    void remove(const std::vector<std::string>&) override {}
};

// The keeper of a platform whose tracks are local files.
inline TrackKeeper& no_track_keeper() {
    static NoTrackKeeper none;
    return none;
}

}  // namespace rafilon
