/*
 * Keeps the tracks in the order they are added; lookup is by position, so they must be added in
 * surah index order, starting from an empty list.
 */
#include "catalogue/track_catalogue.h"

#include <utility>

namespace rafilon {

void e_array_create(TrackList& tracks) {
    tracks.clear();
}

void e_add_audio_reader(TrackList& tracks, Track track) {
    tracks.push_back(std::move(track));
}

std::vector<std::string> track_paths(const TrackList& tracks) {
    std::vector<std::string> paths;
    paths.reserve(tracks.size());
    for (const Track& track : tracks) {
        paths.push_back(track.path);
    }
    return paths;
}

const Track* track_of(const TrackList& tracks, int surah_index) {
    if (surah_index < 0 || static_cast<std::size_t>(surah_index) >= tracks.size()) {
        return nullptr;
    }
    // Points into the list itself, so clearing or adding tracks invalidates it.
    return &tracks[static_cast<std::size_t>(surah_index)];
}

}  // namespace rafilon
