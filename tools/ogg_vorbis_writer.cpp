/*
 * Encodes mono float samples with libvorbis and wraps the result in Ogg pages with libogg. After
 * the three header packets, samples enter the encoder in chunks and come out as blocks, then
 * packets, then pages written to the file. The loop runs until a packet marked as the end of the
 * stream appears or a write fails.
 */
#include "tools/ogg_vorbis_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace rafilon {

namespace {

// With flush, a partly filled page is forced out; without it, packets wait until libogg has enough
// for a page.
bool write_pages(std::ofstream& out, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
    return static_cast<bool>(out);
}

}  // namespace

bool write_ogg_vorbis(const std::filesystem::path& path, const std::vector<float>& samples,
                      int sample_rate, const std::vector<std::string>& comments, int serial,
                      int64_t first_granule) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sample_rate, 0.0f) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const std::string& line : comments) {
        vorbis_comment_add(&comment, line.c_str());
    }

    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    // Flushing here makes the audio start on a fresh page, as Ogg Vorbis requires.
    bool ok = write_pages(out, stream, true);

    constexpr size_t chunk = 4096;
    size_t done = 0;
    bool end_of_stream = false;
    while (ok && !end_of_stream) {
        // 10000 samples go in as 4096, 4096 and 1808, then 0; empty input starts at 0.
        const size_t n = std::min(chunk, samples.size() - done);
        if (n == 0) {
            // Zero tells the encoder that the input has ended; without it no packet would be
            // marked last and the loop would not finish.
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(samples.begin() + static_cast<long>(done),
                      samples.begin() + static_cast<long>(done + n), buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                // A negative position is kept as it is. With first_granule 48000, position 1024
                // becomes 49024.
                packet.granulepos += packet.granulepos >= 0 ? first_granule : 0;
                ogg_stream_packetin(&stream, &packet);
                end_of_stream = end_of_stream || packet.e_o_s;
                ok = ok && write_pages(out, stream, false);
            }
        }
    }
    ok = ok && write_pages(out, stream, true);

    // The block goes before the encoder state it was made from, and that state before the info it
    // refers to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // Closing writes out buffered bytes, so the stream is checked only afterwards.
    out.close();
    return ok && static_cast<bool>(out);
}

}  // namespace rafilon
