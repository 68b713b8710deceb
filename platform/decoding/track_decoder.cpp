/*
 * Picks the decoder by the file's first four bytes: Ogg goes to vorbisfile, anything else to
 * libmpg123, which may still refuse it.
 */
#include "platform/decoding/track_decoder.h"

#include <cstring>
#include <utility>

#include "platform/decoding/mp3_decoder.h"
#include "platform/decoding/vorbis_decoder.h"

namespace rafilon {

std::unique_ptr<TrackDecoder> open_track_decoder(TrackFile file, TrackReads reads) {
    const std::vector<unsigned char> head = file.read(0, 4);
    const bool ogg = head.size() == 4 && std::memcmp(head.data(), "OggS", 4) == 0;
    // The head is read before this, because the descriptor now passes to the chosen decoder.
    const int descriptor = file.release();
    if (descriptor < 0) {
        return nullptr;
    }
    return ogg ? open_vorbis_decoder(descriptor, std::move(reads))
               : open_mp3_decoder(descriptor, std::move(reads));
}

}  // namespace rafilon
