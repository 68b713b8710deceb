/*
 * Keeps rasterised pictures as files of raw pixels, so that a later run can load them instead of
 * drawing the SVG again. An entry's name comes from key(); find() reads it back and keep() writes
 * it, then trims the folder to its size bound. Around a start-up, read_ahead() loads the entries
 * listed by the last one on a few threads, find() takes them from memory while noting what is
 * asked for, and end_start_up() joins the threads and saves the new list. The readers and find()
 * share one ReadAhead under its mutex.
 */
#include "platform/sdl/raster_cache.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace rafilon {

namespace {

constexpr char magic[4] = {'R', 'F', 'A', 'R'};
// Larger than any raster the store makes: a header claiming more is damaged.
constexpr std::uint32_t largest_side = 8192;

// Written and read as raw memory, in the machine's own byte order. The four bytes of magic and
// three 32-bit fields fill 16 bytes, so the checksum is aligned without padding and the header
// takes 24.
struct Header {
    char magic[4];
    std::uint32_t width, height, reserved;
    std::uint64_t checksum;
};

// The result is part of each entry's file name: a change to either constant would leave the
// entries already on disk unfound. The product wraps modulo 2^64, as unsigned arithmetic may.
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
    // Only the pixels count, not the padding that the pitch may add, so a surface with another
    // pitch gives the same sum. A row 3 pixels wide has 12 bytes: one word of 8, then 4 single
    // bytes.
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.w) * 4;
    for (int y = 0; y < pixels.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(pixels.pixels) +
                          static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        std::size_t x = 0;
        for (; x + 8 <= row_bytes; x += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, row + x, 8);
            // A multiplication carries changes only towards the higher bits; the shifted term
            // brings them back down to the lower ones.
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

// A variable counts only when it holds an absolute path: with "cache" and "/home/u" the result is
// "/home/u/.cache/rafilon/art". Null and empty values fail the same test.
std::string raster_cache_dir_from(const char* xdg_cache_home, const char* home) {
    const auto absolute = [](const char* path) { return path && path[0] == '/'; };
    if (absolute(xdg_cache_home)) {
        return std::string(xdg_cache_home) + "/rafilon/art";
    }
    if (absolute(home)) {
        return std::string(home) + "/.cache/rafilon/art";
    }
    // With an empty folder name find(), read_ahead() and keep() return at once, which turns the
    // cache off.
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
    // At its longest the name takes 52 characters: 16 hash digits, two sizes of up to 11, three
    // version numbers of up to 3 and the separators.
    char name[96];
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%d.%d.%d",
                  static_cast<unsigned long long>(fnv1a(svg.data(), svg.size())), width, height,
                  image->major, image->minor, image->patch);
    return name;
}

namespace {

// The pixels kept under KEY in FOLDER; nullptr when there are none or they are damaged.
SurfaceHandle read_entry(const std::string& folder, const std::string& key) {
    std::ifstream in(folder + "/" + key, std::ios::binary);
    Header header{};
    // A missing file fails here as well, since reading from a stream that did not open fails. The
    // sides are checked before the surface is made, so a damaged header can ask for no more than
    // 8192 x 8192 x 4 bytes, 256 MB.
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
    if (pixels->pitch == row_bytes) {
        // In one read, which the stream hands straight to the file: row by
        // row, each row would be copied through the stream's own buffer.
        if (!in.read(row_of(*pixels, 0), row_bytes * pixels->h)) {
            return nullptr;
        }
    } else {
        for (int y = 0; y < pixels->h; ++y) {
            if (!in.read(row_of(*pixels, y), row_bytes)) {
                return nullptr;
            }
        }
    }
    // Bytes left after the last row mean that the file does not match its header, even if the
    // pixels read so far add up.
    if (in.peek() != std::char_traits<char>::eof() || checksum(*pixels) != header.checksum) {
        return nullptr;
    }
    // Marked as used, for trim().
    std::error_code failed;
    // A failure is ignored: the entry is still good and merely looks older to trim().
    std::filesystem::last_write_time(folder + "/" + key,
                                     std::filesystem::file_time_type::clock::now(), failed);
    return pixels;
}

// The keys in a start-up list, one a line; a line that names no entry of the
// folder is skipped.
std::vector<std::string> read_key_list(const std::string& path) {
    std::vector<std::string> keys;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // Duplicates must go: a second read of a key could put its pixels back into the entries
        // after find() had taken them. Names with a slash or a leading dot are refused because
        // each line is appended to the folder's path.
        if (!line.empty() && line[0] != '.' && line.find('/') == std::string::npos &&
            std::find(keys.begin(), keys.end(), line) == keys.end()) {
            keys.push_back(line);
        }
    }
    return keys;
}

// Writes PATH by a file of its own, filled by WRITE, renamed into place; false on failure.
bool replace_file(const std::string& path, const std::function<void(std::ofstream&)>& write) {
    static std::atomic<unsigned> written{0};
    // The process id and the counter keep two writers, in one process or in several, from sharing
    // a part file. It lies beside PATH, so the rename stays within one file system and a reader
    // meets either the old file or the whole new one.
    const std::string part =
        path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(written++);
    std::error_code failed;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        write(out);
        // Closing writes out what is still buffered, so the stream's state is tested only
        // afterwards; a full disk may not show before.
        out.close();
        if (!out) {
            std::filesystem::remove(part, failed);
            return false;
        }
    }
    std::filesystem::rename(part, path, failed);
    if (failed) {
        std::filesystem::remove(part, failed);
        return false;
    }
    return true;
}

}  // namespace

// The entries read ahead for a start-up, and the keys it asks for.
struct RasterCache::ReadAhead {
    std::string list_path;
    std::vector<std::string> listed;  // by the last start-up of the kind
    std::vector<std::string> asked;   // by this one
    bool noting = true;
    std::mutex mutex;
    std::condition_variable read_one;
    // By key: the pixels once read (nullptr: missing or damaged); none while read.
    std::unordered_map<std::string, std::optional<SurfaceHandle>> entries;
    std::vector<std::thread> readers;

    void join() {
        for (std::thread& reader : readers) {
            reader.join();
        }
        // Joining a thread twice throws; with the list emptied, the destructor can call this again
        // after end_start_up().
        readers.clear();
    }
    // The readers hold a plain pointer to this object, so they must finish before its members go.
    // Destroying a thread that is still joinable would also end the program.
    ~ReadAhead() { join(); }
};

SurfaceHandle RasterCache::find(const std::string& key) const {
    if (folder_.empty()) {
        return nullptr;
    }
    if (ahead_) {
        std::unique_lock<std::mutex> lock(ahead_->mutex);
        if (ahead_->noting &&
            std::find(ahead_->asked.begin(), ahead_->asked.end(), key) == ahead_->asked.end()) {
            ahead_->asked.push_back(key);
        }
        auto& entries = ahead_->entries;
        // Returns at once for a key that is not being read ahead; for one that is, it waits for
        // its reader rather than reading the file a second time.
        ahead_->read_one.wait(lock, [&] {
            const auto found = entries.find(key);
            return found == entries.end() || found->second.has_value();
        });
        const auto found = entries.find(key);
        if (found != entries.end()) {
            // An entry is handed out once and then forgotten, so a second request for the key goes
            // to the disk. A null one is returned as it is, without trying the file again.
            SurfaceHandle pixels = std::move(*found->second);
            entries.erase(found);
            return pixels;
        }
    }
    return read_entry(folder_, key);
}

void RasterCache::read_ahead(const std::string& start_up, std::uintmax_t least_bytes) {
    if (folder_.empty()) {
        return;
    }
    ahead_ = std::make_shared<ReadAhead>();
    ahead_->list_path = folder_ + "/start-up-" + start_up;
    ahead_->listed = read_key_list(ahead_->list_path);
    const std::vector<std::string>& keys = ahead_->listed;
    std::uintmax_t bytes = 0;
    for (const std::string& key : keys) {
        std::error_code failed;
        const std::uintmax_t size = std::filesystem::file_size(folder_ + "/" + key, failed);
        // On failure file_size() returns the largest value there is, which would wrap the sum; a
        // listed file that is gone counts as 0.
        bytes += failed ? 0 : size;
    }
    // Too little to be worth the threads. The object stays, with no entries, so find() reads from
    // the disk itself but still notes the keys for the next list.
    if (bytes < least_bytes) {
        return;
    }
#if RAFILON_THREADS
    // Every key is entered before the first reader starts: find() takes an absent key as not read
    // ahead and would load it itself.
    for (const std::string& key : keys) {
        ahead_->entries.emplace(key, std::nullopt);
    }
    // A few threads: more would slow the start-up that they run beside.
    constexpr std::size_t readers = 3;
    const std::size_t at_once = std::min(keys.size(), readers);
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    for (std::size_t t = 0; t < at_once; ++t) {
        // The pointer is a plain one on purpose: a shared one would let a reader be the last
        // owner, whose destructor would then join its own thread. The shared counter gives each
        // index to one reader; with 5 keys, three threads start on 0, 1 and 2, and whichever is
        // done first takes 3.
        ahead_->readers.emplace_back([ahead = ahead_.get(), folder = folder_, next] {
            for (std::size_t i = (*next)++; i < ahead->listed.size(); i = (*next)++) {
                SurfaceHandle pixels = read_entry(folder, ahead->listed[i]);
                {
                    const std::lock_guard<std::mutex> lock(ahead->mutex);
                    ahead->entries[ahead->listed[i]] = std::move(pixels);
                }
                ahead->read_one.notify_all();
            }
        });
    }
#endif
}

void RasterCache::end_start_up() {
    if (!ahead_) {
        return;
    }
    // Waits until the whole list has been read. It has to come before the lock, which the readers
    // need to store their pixels, and before the entries are cleared, or a late reader would add
    // to them again.
    ahead_->join();
    std::string list;
    {
        const std::lock_guard<std::mutex> lock(ahead_->mutex);
        ahead_->noting = false;
        ahead_->entries.clear();
        // The order counts too: the same keys asked for in another order are written anew, so the
        // next start-up reads them in the order of use.
        if (ahead_->asked == ahead_->listed) {
            return;
        }
        for (const std::string& key : ahead_->asked) {
            list += key + '\n';
        }
    }
    std::error_code failed;
    std::filesystem::create_directories(folder_, failed);
    replace_file(ahead_->list_path, [&](std::ofstream& out) { out << list; });
}

void RasterCache::keep(const std::string& key, const SDL_Surface& pixels) const {
    // read_entry() makes every surface ARGB8888, and both the checksum and the rows assume 4 bytes
    // a pixel.
    if (folder_.empty() || pixels.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    std::error_code failed;
    std::filesystem::create_directories(folder_, failed);
    Header header{};
    std::memcpy(header.magic, magic, sizeof magic);
    header.width = static_cast<std::uint32_t>(pixels.w);
    header.height = static_cast<std::uint32_t>(pixels.h);
    header.checksum = checksum(pixels);
    const bool written = replace_file(folder_ + "/" + key, [&](std::ofstream& out) {
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        // Row by row, to leave out any padding: the reader expects exactly width x 4 bytes for
        // each row.
        for (int y = 0; y < pixels.h; ++y) {
            out.write(static_cast<const char*>(pixels.pixels) +
                          static_cast<std::ptrdiff_t>(y) * pixels.pitch,
                      static_cast<std::streamsize>(pixels.w) * 4);
        }
    });
    if (!written) {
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
    // All files in the folder count towards the total, the start-up lists included.
    if (total <= most_bytes_) {
        return;
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.used < b.used; });
    // Oldest use first. With a bound of 100 and files of 50, 40 and 30, the total of 120 falls to
    // 70 after the first and the loop ends.
    for (const Entry& entry : entries) {
        if (total <= most_bytes_) {
            break;
        }
        std::filesystem::remove(entry.path, failed);
        total -= entry.bytes;
    }
}

}  // namespace rafilon
