// The bounded scan of an MP3 recitation file (MPEG audio layer III).
#pragma once

#include <vector>

#include "platform/audio_files.h"

namespace rafilon {

// Checks the MP3 file open in FILE without decoding it, by reading a bounded
// amount: past the ID3v2 tags at its start, two frames must follow one another.
// Its length comes from the first frame's Xing, Info or VBRI header (less the
// encoder's delay and padding that a LAME header gives, as the decoder drops
// them; in proportion when the file is shorter than the header says), else from
// counting the frames in the first megabyte and, beyond it, from the average
// frame size there. Tags at the end (ID3v1, APE) are not audio.
TrackScan scan_mp3(const TrackFile& file);

// Whether BYTES, the start of a file, open an MP3 file: an ID3v2 tag or a frame
// header.
bool starts_like_mp3(const std::vector<unsigned char>& bytes);

}  // namespace rafilon
