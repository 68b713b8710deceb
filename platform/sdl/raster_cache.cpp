#include "platform/sdl/raster_cache.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rafilon {

namespace {

constexpr char magic[4] = {'R', 'F', 'A', 'R'};
// Larger than any raster the store makes: a header claiming more is damaged.
constexpr std::uint32_t largest_side = 8192;

struct Header {
    char magic[4];
    std::uint32_t width, height, reserved;
    std::uint64_t checksum;
};

std::uint64_t fnv1a(const void* data, std::size_t size) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

// A checksum of the pixels, a word at a time (the pixels are many megabytes).
std::uint64_t checksum(const SDL_Surface& pixels) {
    std::uint64_t sum = 0x9E3779B97F4A7C15ull;
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.w) * 4;
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(pixels.pixels) +
                          static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        std::size_t x = 0;
        for (; x + 8 <= row_bytes; x += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, row + x, 8);
            sum = (sum ^ word) * 0x100000001B3ull + (sum >> 29);
        }
        for (; x < row_bytes; ++x) {
            sum = (sum ^ row[x]) * 0x100000001B3ull;
        }
    }
    return sum;
}

char* row_of(SDL_Surface& pixels, int y) {
    return static_cast<char*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
}

}  // namespace

std::string raster_cache_dir_from(const char* xdg_cache_home, const char* home) {
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    if (absolute(xdg_cache_home)) {
        return std::string(xdg_cache_home) + "/rafilon/art";
    }
    if (absolute(home)) {
        return std::string(home) + "/.cache/rafilon/art";
    }
    return {};
}

std::string default_raster_cache_dir() {
#ifdef __EMSCRIPTEN__
    return {};
#else
    return raster_cache_dir_from(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
#endif
}

std::string RasterCache::key(const std::string& svg, int width, int height) {
    // The rasteriser's version is part of the name: another one may draw
    // other pixels from the same file.
    const SDL_version* image = IMG_Linked_Version();
    char name[96];
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%d.%d.%d",
                  static_cast<unsigned long long>(fnv1a(svg.data(), svg.size())), width, height,
                  image->major, image->minor, image->patch);
    return name;
}

SurfaceHandle RasterCache::find(const std::string& key) const {
    if (folder_.empty()) {
        return nullptr;
    }
    std::ifstream in(folder_ + "/" + key, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.magic, magic, sizeof magic) != 0 || header.width == 0 ||
        header.height == 0 || header.width > largest_side || header.height > largest_side) {
        return nullptr;
    }
    SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width),
                                                        static_cast<int>(header.height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    if (!pixels) {
        return nullptr;
    }
    const auto row_bytes = static_cast<std::streamsize>(header.width) * 4;
    for (int y = 0; y < pixels->h; ++y) {
        if (!in.read(row_of(*pixels, y), row_bytes)) {
            return nullptr;
        }
    }
    if (in.peek() != std::char_traits<char>::eof() || checksum(*pixels) != header.checksum) {
        return nullptr;
    }
    // Marked as used, for trim().
    std::error_code failed;
    std::filesystem::last_write_time(folder_ + "/" + key,
                                     std::filesystem::file_time_type::clock::now(), failed);
    return pixels;
}

void RasterCache::keep(const std::string& key, const SDL_Surface& pixels) const {
    if (folder_.empty() || pixels.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    std::error_code failed;
    std::filesystem::create_directories(folder_, failed);
    static std::atomic<unsigned> written{0};
    const std::string path = folder_ + "/" + key;
    const std::string part =
        path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(written++);
    Header header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.width = static_cast<std::uint32_t>(pixels.w);
    header.height = static_cast<std::uint32_t>(pixels.h);
    header.checksum = checksum(pixels);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < pixels.h; ++y) {
            out.write(static_cast<const char*>(pixels.pixels) +
                          static_cast<std::ptrdiff_t>(y) * pixels.pitch,
                      static_cast<std::streamsize>(pixels.w) * 4);
        }
        out.close();
        if (!out) {
            std::filesystem::remove(part, failed);
            return;
        }
    }
    std::filesystem::rename(part, path, failed);
    if (failed) {
        std::filesystem::remove(part, failed);
        return;
    }
    trim();
}

void RasterCache::trim() const {
    struct Entry {
        std::filesystem::path path;
        std::filesystem::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code failed;
    for (const auto& file : std::filesystem::directory_iterator(folder_, failed)) {
        std::error_code unreadable;
        const std::uintmax_t bytes = file.file_size(unreadable);
        const auto used = file.last_write_time(unreadable);
        if (!unreadable) {
            entries.push_back({file.path(), used, bytes});
            total += bytes;
        }
    }
    if (total <= most_bytes_) {
        return;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& entry : entries) {
        if (total <= most_bytes_) {
            break;
        }
        std::filesystem::remove(entry.path, failed);
        total -= entry.bytes;
    }
}

}  // namespace rafilon
