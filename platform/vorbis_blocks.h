// The block sizes of a Vorbis stream, read from its identification and setup
// headers: what each audio packet adds to the samples that the decoder plays, so
// that the scan finds where a stream's sample count starts as the decoder does.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace rafilon {

class VorbisBlocks {
  public:
    // The blocks of the stream whose identification header is IDENTIFICATION
    // (checked by the caller: at least 30 bytes) and whose setup header is
    // SETUP; none when the setup header cannot be read through to its modes.
    static std::optional<VorbisBlocks> read(const std::vector<unsigned char>& identification,
                                            const std::vector<unsigned char>& setup);

    // The block size of the packet whose first byte is FIRST; none for a packet
    // that is not an audio packet. As the decoder, it reads only the mode number.
    std::optional<int> packet_block(unsigned char first) const;

  private:
    int short_block_ = 0, long_block_ = 0;
    std::vector<bool> long_modes_;  // per mode: it uses the long block
    int mode_bits_ = 0;
};

}  // namespace rafilon
