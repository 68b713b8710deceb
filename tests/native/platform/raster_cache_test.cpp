// Rasters kept between runs: the folder chosen from the environment, an entry
// found again with its pixels, damaged entries ignored and written anew, and a
// canvas that draws a kept raster without rasterising its file.
#include "platform/sdl/raster_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "tests/native/platform/offscreen_canvas.h"
#include "tests/support/temp_folder.h"

namespace rafilon {
namespace {

using testing::OffscreenCanvas;
using testing::pixel;
using testing::TempFolder;

SurfaceHandle pattern(int width, int height, Uint32 seed) {
    SurfaceHandle pixels(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = (seed + static_cast<Uint32>(x * 2654435761u) + static_cast<Uint32>(y)) |
                     0x01000000u;
        }
    }
    return pixels;
}

bool same_pixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) {
        return false;
    }
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                        static_cast<std::size_t>(a.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

TEST(RasterCacheFolder, FollowsTheCacheHomeThenTheHomeFolder) {
    struct Case {
        const char *xdg, *home, *folder;
    };
    const Case cases[] = {
        {"/x/cache", "/home/a", "/x/cache/rafilon/art"},
        {"relative", "/home/a", "/home/a/.cache/rafilon/art"},
        {nullptr, "/home/a", "/home/a/.cache/rafilon/art"},
        {"", "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(raster_cache_dir_from(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "unset") << ", " << (c.home ? c.home : "unset");
    }
}

TEST(RasterCacheKey, NamesTheContentAndTheSize) {
    const std::string a = RasterCache::key("<svg/>", 10, 20);
    EXPECT_EQ(a, RasterCache::key("<svg/>", 10, 20));
    EXPECT_NE(a, RasterCache::key("<svg />", 10, 20));
    EXPECT_NE(a, RasterCache::key("<svg/>", 20, 10));
}

TEST(RasterCache, FindsWhatWasKeptAndNothingElse) {
    TempFolder folder;
    const RasterCache cache(folder.file("art"));
    const SurfaceHandle kept = pattern(37, 5, 7);  // a width that is not a whole word
    cache.keep("a", *kept);
    const SurfaceHandle found = cache.find("a");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(same_pixels(*found, *kept));
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(RasterCache().find("a"), nullptr) << "no folder, no cache";
    // Only the entry itself is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(folder.file("art"))) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(RasterCache, IgnoresADamagedEntryAndWritesItAnew) {
    struct Case {
        const char* what;
        void (*damage)(const std::string& path);
    };
    const Case cases[] = {
        {"cut short",
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) - 9);
         }},
        {"one byte longer",
         [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) + 1);
         }},
        {"a pixel changed",
         [](const std::string& path) {
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(-3, std::ios::end);
             file.put('\x5a');
         }},
        {"not an entry", [](const std::string& path) { std::ofstream(path) << "RFAR"; }},
        {"empty", [](const std::string& path) { std::ofstream{path}; }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const RasterCache cache(folder.file("art"));
        const SurfaceHandle kept = pattern(16, 9, 3);
        cache.keep("a", *kept);
        c.damage(folder.file("art/a"));
        EXPECT_EQ(cache.find("a"), nullptr) << c.what;
        cache.keep("a", *kept);
        const SurfaceHandle found = cache.find("a");
        ASSERT_NE(found, nullptr) << c.what;
        EXPECT_TRUE(same_pixels(*found, *kept)) << c.what;
    }
}

// A start-up's list: the keys asked for, in order, through any copy of the
// cache; the next start-up reads them ahead and gets the same pixels, still
// ignoring a damaged entry, and lists anew what it asks for.
TEST(RasterCache, ReadsAheadWhatTheLastStartUpAskedFor) {
    TempFolder folder;
    const std::string art = folder.file("art");
    const SurfaceHandle a = pattern(37, 5, 7), b = pattern(16, 9, 3), c = pattern(8, 8, 1);
    RasterCache(art).keep("a", *a);
    RasterCache(art).keep("b", *b);
    RasterCache(art).keep("c", *c);
    const auto listed = [&] {
        std::ifstream in(art + "/start-up-w");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };

    RasterCache first(art);
    first.read_ahead("w", 0);
    const RasterCache drawing = first;  // as the sprite store holds it
    EXPECT_NE(drawing.find("c"), nullptr);
    EXPECT_NE(drawing.find("a"), nullptr);
    EXPECT_EQ(drawing.find("missing"), nullptr);
    first.end_start_up();
    drawing.find("b");  // after the start-up: not listed
    EXPECT_EQ(listed(), "c\na\nmissing\n");

    std::fstream damaged(art + "/c", std::ios::in | std::ios::out | std::ios::binary);
    damaged.seekp(-3, std::ios::end);
    damaged.put('\x5a');
    damaged.close();
    RasterCache second(art);
    second.read_ahead("w", 0);
    const SurfaceHandle found = second.find("a");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(same_pixels(*found, *a));
    const SurfaceHandle again = second.find("a");  // handed over once, then read from disk
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(same_pixels(*again, *a));
    EXPECT_EQ(second.find("c"), nullptr) << "a damaged entry read ahead is still ignored";
    second.end_start_up();
    EXPECT_EQ(listed(), "a\nc\n");
}

TEST(RasterCache, RemovesTheEntriesUsedLongestAgoPastItsSize) {
    TempFolder folder;
    const SurfaceHandle pixels = pattern(64, 64, 1);  // 16 KiB and a header an entry
    const RasterCache cache(folder.file("art"), 40 << 10);
    const auto day_ago = [&](const char* key, int days) {
        std::filesystem::last_write_time(
            folder.file(std::string("art/") + key),
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * days));
    };
    cache.keep("a", *pixels);
    day_ago("a", 3);
    cache.keep("b", *pixels);
    day_ago("b", 2);
    EXPECT_NE(cache.find("a"), nullptr);  // "a" is now the one used last
    cache.keep("c", *pixels);
    EXPECT_NE(cache.find("a"), nullptr);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
}

// The cache folder for the canvases made while it lives.
class CacheHome {
  public:
    explicit CacheHome(const std::string& folder) {
        if (const char* was = std::getenv("XDG_CACHE_HOME")) {
            was_ = was;
        }
        setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    }
    ~CacheHome() {
        if (was_) {
            setenv("XDG_CACHE_HOME", was_->c_str(), 1);
        } else {
            unsetenv("XDG_CACHE_HOME");
        }
    }

  private:
    std::optional<std::string> was_;
};

TEST(RasterCache, ACanvasDrawsAKeptRasterAndKeepsWhatItRasterises) {
    TempFolder home;
    const CacheHome cache_home(home.path());
    const std::string art = home.file("rafilon/art");
    {
        OffscreenCanvas out;
        ASSERT_NE(out.canvas, nullptr) << out.error;
        out.g().draw_sprite("bar", 0, 100, 100);
        ASSERT_NE(out.picture(), nullptr);
    }
    // The bar's raster was kept; an entry of the same name with other pixels
    // (all green) shows that a new canvas takes it from the cache.
    std::filesystem::path entry;
    for (const auto& file : std::filesystem::directory_iterator(art)) {
        entry = file.path();
    }
    ASSERT_FALSE(entry.empty());
    const SurfaceHandle kept = RasterCache(art).find(entry.filename().string());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->w, 40);
    EXPECT_EQ(kept->h, 20);
    SDL_FillRect(kept.get(), nullptr, 0xFF00FF00u);
    RasterCache(art).keep(entry.filename().string(), *kept);

    OffscreenCanvas out;
    ASSERT_NE(out.canvas, nullptr) << out.error;
    out.g().draw_sprite("bar", 0, 100, 100);
    const SurfaceHandle picture = out.picture();
    ASSERT_NE(picture, nullptr);
    const SDL_Color left = pixel(picture.get(), 105, 100);
    EXPECT_EQ(left.r, 0);
    EXPECT_EQ(left.g, 255);
}

}  // namespace
}  // namespace rafilon
