// A track keeper whose answers the test sets by hand; absent until a test
// makes it present.
#pragma once

#include <string>
#include <vector>

#include "platform/track_keeper.h"

namespace rafilon::testing {

class ScriptedKeeper : public TrackKeeper {
  public:
    bool available() const override { return present; }
    KeptTracks poll(const std::vector<std::string>& tracks) override {
        polled = tracks;
        return state;
    }
    void keep(const std::vector<std::string>& tracks) override { kept.push_back(tracks); }
    void remove(const std::vector<std::string>& tracks) override { removed.push_back(tracks); }

    bool present = false;
    KeptTracks state;
    std::vector<std::string> polled;
    std::vector<std::vector<std::string>> kept, removed;  // each list asked for, in order
};

}  // namespace rafilon::testing
