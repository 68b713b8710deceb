// The track keeper in the browser (web_track_keeper.js): each track is fetched
// whole and put in the service worker's track cache under the address the
// audio element asks for, so that the worker answers the element's byte
// ranges from it without a network.
#pragma once

#include <string>
#include <vector>

#include "platform/track_keeper.h"

namespace rafilon {

class WebTrackKeeper : public TrackKeeper {
  public:
    bool available() const override;
    KeptTracks poll(const std::vector<std::string>& tracks) override;
    void keep(const std::vector<std::string>& tracks) override;
    void remove(const std::vector<std::string>& tracks) override;

  private:
    // The page's list of the tracks last polled for, made again only when they change.
    const std::string& list_of(const std::vector<std::string>& tracks);
    std::vector<std::string> listed_tracks_;
    std::string list_;
};

}  // namespace rafilon
