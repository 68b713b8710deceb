#include "platform/sdl/png_file.h"

// RAFILON_ZLIB (set by the build) says whether zlib is linked to compress the
// pictures here; without it SDL_image writes them.
#if !RAFILON_ZLIB
#include <SDL_image.h>
#else
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>
#endif

namespace rafilon {

#if !RAFILON_ZLIB

// A build without zlib (the browser's) takes no pictures of its own.
bool write_png(const SDL_Surface& pixels, const std::string& path) {
    return IMG_SavePNG(const_cast<SDL_Surface*>(&pixels), path.c_str()) == 0;
}

#else

namespace {

using Bytes = std::vector<unsigned char>;

void put_u32(Bytes& out, std::uint32_t value) {
    out.insert(out.end(),
               {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)});
}

void put_chunk(Bytes& out, const char* type, const Bytes& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    put_u32(out, static_cast<std::uint32_t>(crc));
}

const Uint32* row_of(const SDL_Surface& pixels, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels.pixels) +
                                           y * pixels.pitch);
}

bool opaque(const SDL_Surface& pixels) {
    for (int y = 0; y < pixels.h; ++y) {
        const Uint32* row = row_of(pixels, y);
        for (int x = 0; x < pixels.w; ++x) {
            if (row[x] >> 24 != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

// Rows [FIRST, LAST) of the image data, each filtered with "Sub" (every byte
// less the same channel of the pixel to its left), which suits the art's
// smooth fills.
Bytes filtered_rows(const SDL_Surface& pixels, int channels, int first, int last) {
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.w * channels) + 1;
    Bytes rows(row_bytes * static_cast<std::size_t>(last - first));
    constexpr unsigned char sub_filter = 1;
    unsigned char* out = rows.data();
    for (int y = first; y < last; ++y) {
        const Uint32* row = row_of(pixels, y);
        *out++ = sub_filter;
        Uint32 left = 0;
        for (int x = 0; x < pixels.w; ++x) {
            const Uint32 p = row[x];
            *out++ = static_cast<unsigned char>((p >> 16) - (left >> 16));
            *out++ = static_cast<unsigned char>((p >> 8) - (left >> 8));
            *out++ = static_cast<unsigned char>(p - left);
            if (channels == 4) {
                *out++ = static_cast<unsigned char>((p >> 24) - (left >> 24));
            }
            left = p;
        }
    }
    return rows;
}

// A band of rows deflated on its own at the fastest level. A band before the
// last ends on a byte with a sync flush and no final block, so the bands one
// after another make one deflate stream.
struct Band {
    Bytes deflated;
    uLong adler = 1;  // of the band's image data
    uLong length = 0;
    bool done = false;
};

void deflate_band(const SDL_Surface& pixels, int channels, int first, int last, bool final,
                  Band& band) {
    const Bytes rows = filtered_rows(pixels, channels, first, last);
    band.length = static_cast<uLong>(rows.size());
    band.adler = adler32(1, rows.data(), static_cast<uInt>(rows.size()));
    z_stream stream{};
    constexpr int raw_deflate = -15;  // no zlib header or check value of its own
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, raw_deflate, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return;
    }
    band.deflated.resize(deflateBound(&stream, band.length) + 16);
    stream.next_in = const_cast<Bytef*>(rows.data());
    stream.avail_in = static_cast<uInt>(rows.size());
    stream.next_out = band.deflated.data();
    stream.avail_out = static_cast<uInt>(band.deflated.size());
    const int result = deflate(&stream, final ? Z_FINISH : Z_SYNC_FLUSH);
    band.done = final ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0;
    band.deflated.resize(stream.total_out);
    deflateEnd(&stream);
}

// The zlib stream of the image data, its bands deflated in parallel.
bool deflate_image(const SDL_Surface& pixels, int channels, Bytes& out) {
    const int count = std::clamp(SDL_GetCPUCount(), 1, std::max(1, std::min(4, pixels.h / 64)));
    std::vector<Band> bands(static_cast<std::size_t>(count));
    std::vector<std::thread> workers;
    for (int i = 0; i < count; ++i) {
        const int first = pixels.h * i / count, last = pixels.h * (i + 1) / count;
        workers.emplace_back(deflate_band, std::cref(pixels), channels, first, last, i == count - 1,
                             std::ref(bands[static_cast<std::size_t>(i)]));
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    out = {0x78, 0x01};  // deflate, 32 KB window, fastest level
    uLong adler = 1;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (!bands[i].done) {
            return false;
        }
        out.insert(out.end(), bands[i].deflated.begin(), bands[i].deflated.end());
        adler = i == 0
                    ? bands[i].adler
                    : adler32_combine(adler, bands[i].adler, static_cast<z_off_t>(bands[i].length));
    }
    put_u32(out, static_cast<std::uint32_t>(adler));
    return true;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool write_png(const SDL_Surface& pixels, const std::string& path) {
    if (pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.w <= 0 || pixels.h <= 0) {
        return false;
    }
    const int channels = opaque(pixels) ? 3 : 4;
    Bytes compressed;
    if (!deflate_image(pixels, channels, compressed)) {
        return false;
    }
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put_u32(header, static_cast<std::uint32_t>(pixels.w));
    put_u32(header, static_cast<std::uint32_t>(pixels.h));
    constexpr unsigned char rgb = 2, rgba = 6;
    header.insert(header.end(), {8, channels == 3 ? rgb : rgba, 0, 0, 0});
    put_chunk(png, "IHDR", header);
    put_chunk(png, "IDAT", compressed);
    put_chunk(png, "IEND", {});
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
    // A full disk shows when the file is closed.
    return std::fclose(file.release()) == 0 && written;
}

#endif

}  // namespace rafilon
