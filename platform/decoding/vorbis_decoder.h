// The Ogg Vorbis decoder, over vorbisfile.
#pragma once

#include <memory>

#include "platform/decoding/track_decoder.h"

namespace rafilon {

// The Ogg Vorbis file open at DESCRIPTOR, which the decoder closes; null when
// vorbisfile refuses it.
std::unique_ptr<TrackDecoder> open_vorbis_decoder(int descriptor, TrackReads reads);

}  // namespace rafilon
