// The MP3 decoder, over libmpg123.
#pragma once

#include <memory>

#include "platform/decoding/track_decoder.h"

namespace rafilon {

// The MP3 file open at DESCRIPTOR, which the decoder closes; null when
// libmpg123 finds no MPEG audio in it.
std::unique_ptr<TrackDecoder> open_mp3_decoder(int descriptor, TrackReads reads);

}  // namespace rafilon
