#include "platform/sdl/png_file.h"

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#else
#include <zlib.h>

#include <cstdio>
#include <memory>
#include <vector>
#endif

namespace rafilon {

#ifdef __EMSCRIPTEN__

// The browser build has no zlib and takes no pictures of its own.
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

// The image data: each row filtered with "Sub" (every byte less the same
// channel of the pixel to its left), which suits the art's smooth fills.
Bytes filtered_rows(const SDL_Surface& pixels, int channels) {
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.w * channels) + 1;
    Bytes rows(row_bytes * static_cast<std::size_t>(pixels.h));
    constexpr unsigned char sub_filter = 1;
    for (int y = 0; y < pixels.h; ++y) {
        const Uint32* row = row_of(pixels, y);
        unsigned char* out = rows.data() + row_bytes * static_cast<std::size_t>(y);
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

bool deflate_fast(const Bytes& in, Bytes& out) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) {
        return false;
    }
    out.resize(deflateBound(&stream, static_cast<uLong>(in.size())));
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return done;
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
    if (!deflate_fast(filtered_rows(pixels, channels), compressed)) {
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
