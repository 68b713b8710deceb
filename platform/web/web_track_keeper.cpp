/*
 * Sends track lists to the page's rafilonKeeper object as one string and unpacks its six numbers
 * into KeptTracks. poll goes through list_of, which remembers the last list; keep and remove build
 * theirs afresh and leave that memory alone.
 */
#include "platform/web/web_track_keeper.h"

#include <emscripten.h>

#include <array>

#include "platform/audio_files.h"

namespace rafilon {

namespace {

// clang-format off
EM_JS(int, keeper_usable, (), { return Module['rafilonKeeper'].usable(); });
EM_JS(void, keeper_poll, (const char* list, double* out), {
    var numbers = Module['rafilonKeeper'].poll(UTF8ToString(list));
    for (var i = 0; i < 6; i++) {
        // OUT is a byte address while HEAPF64 counts in doubles of 8 bytes, so 1024 becomes index
        // 128. The 6 must match the size of the array in poll, or the writes would run past it.
        HEAPF64[(out >> 3) + i] = numbers ? numbers[i] : 0;
    }
});
EM_JS(void, keeper_keep, (const char* list), { Module['rafilonKeeper'].keep(UTF8ToString(list)); });
EM_JS(void, keeper_remove, (const char* list), { Module['rafilonKeeper'].remove(UTF8ToString(list)); });
// clang-format on

// The list as the page takes it: the paths that stay inside the audio folder,
// comma-separated.
std::string page_list(const std::vector<std::string>& tracks) {
    std::string list;
    for (const std::string& track : tracks) {
        if (resolve_track_path("audio", track)) {
            list += (list.empty() ? "" : ",") + track;
        }
    }
    return list;
}

}  // namespace

const std::string& WebTrackKeeper::list_of(const std::vector<std::string>& tracks) {
    // Both members start empty, so a first call without tracks rightly gives an empty list. The
    // comparison includes the order, so the same tracks rearranged make a new list.
    if (tracks != listed_tracks_) {
        listed_tracks_ = tracks;
        list_ = page_list(tracks);
    }
    return list_;
}

bool WebTrackKeeper::available() const {
    return keeper_usable() != 0;
}

KeptTracks WebTrackKeeper::poll(const std::vector<std::string>& tracks) {
    // kept, total, running, failed, bytes to keep and bytes free (both -1 while unknown)
    std::array<double, 6> numbers{};
    keeper_poll(list_of(tracks).c_str(), numbers.data());
    KeptTracks kept;
    kept.kept = static_cast<int>(numbers[0]);
    kept.total = static_cast<int>(numbers[1]);
    kept.running = numbers[2] != 0;
    kept.failed = static_cast<int>(numbers[3]);
    // A -1 leaves the field as KeptTracks sets it up, so an unknown size is not taken for a
    // number.
    if (numbers[4] >= 0) {
        kept.bytes_to_keep = numbers[4];
    }
    if (numbers[5] >= 0) {
        kept.bytes_free = numbers[5];
    }
    return kept;
}

void WebTrackKeeper::keep(const std::vector<std::string>& tracks) {
    keeper_keep(page_list(tracks).c_str());
}

void WebTrackKeeper::remove(const std::vector<std::string>& tracks) {
    keeper_remove(page_list(tracks).c_str());
}

}  // namespace rafilon
