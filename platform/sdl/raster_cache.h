// Rasterised art kept on disk between runs, so that a start-up draws its first
// frame without rasterising the SVG files again. An entry is named by the hash
// of the file's content and the pixel size asked for (and the rasteriser's
// version); it holds the pixels as they came from the rasteriser, with a
// checksum. Entries are written to a file of their own and renamed into place,
// so that a run reading at the same time sees a whole entry or none; one that
// is short or fails its checksum is ignored (and rewritten by the next keep).
// The folder is kept under a size, the entries used longest ago removed first.
//
// A start-up can be read ahead: the entries that the last start-up of the same
// kind asked for first (kept in a list of its own) are read on background
// threads while the rest of the program starts, and handed over when asked for.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/sdl_handles.h"

namespace rafilon {

// The per-user folder for rasters: $XDG_CACHE_HOME/rafilon/art when
// XDG_CACHE_HOME is absolute, else $HOME/.cache/rafilon/art when HOME is, else
// empty (no cache). Null arguments: unset.
std::string raster_cache_dir_from(const char* xdg_cache_home, const char* home);
// The folder for this process's environment; empty in the browser.
std::string default_raster_cache_dir();

class RasterCache {
  public:
    // Past this, the entries used longest ago are removed as new ones come:
    // each window size has rasters of its own.
    static constexpr std::uintmax_t default_most_bytes = 256u << 20;

    // FOLDER empty: nothing is kept or found. The folder is made on first keep.
    explicit RasterCache(std::string folder = {}, std::uintmax_t most_bytes = default_most_bytes)
        : folder_(std::move(folder)), most_bytes_(most_bytes) {}

    // The name of the entry for the file content SVG rasterised at WIDTH x HEIGHT.
    static std::string key(const std::string& svg, int width, int height);
    // The pixels kept under KEY (ARGB8888); nullptr when there are none or
    // they are damaged. Safe to call from several threads at once.
    SurfaceHandle find(const std::string& key) const;
    // Keeps PIXELS (ARGB8888) under KEY; a failure only means the next run
    // rasterises again. Safe to call from several threads at once.
    void keep(const std::string& key, const SDL_Surface& pixels) const;

    // Below this, reading ahead slows the rest of a start-up more than it
    // gains: the art is then read when it is asked for.
    static constexpr std::uintmax_t least_read_ahead = 16u << 20;

    // Starts reading ahead the entries that the last start-up named START_UP
    // asked for, when they hold LEAST_BYTES or more, and notes the keys asked
    // for from now on (this cache and its copies share both).
    void read_ahead(const std::string& start_up, std::uintmax_t least_bytes = least_read_ahead);
    // The start-up is over: the keys asked for since read_ahead() are listed
    // for the next one, and what was read ahead and not asked for is let go.
    void end_start_up();

  private:
    struct ReadAhead;
    // Removes the entries used longest ago while the folder holds more than
    // most_bytes_.
    void trim() const;

    std::string folder_;
    std::uintmax_t most_bytes_;
    std::shared_ptr<ReadAhead> ahead_;
};

}  // namespace rafilon
