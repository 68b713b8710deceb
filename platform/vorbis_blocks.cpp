/*
 * Walks the setup header from codebooks through floors, residues and mappings to the modes at its
 * end. The header holds no offsets, so each skip function must use up exactly the bits of its
 * section, or the fields after it would be read from the wrong place. Running out of data is
 * remembered by BitReader and ends in no result. What remains is two block sizes, a flag per mode
 * and the width of a mode number, from which packet_block answers.
 */
#include "platform/vorbis_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rafilon {

namespace {

// Reads the setup header's fields: values packed from the low bit of each byte up.
// A read past the end gives zeros and marks the reader as run out.
class BitReader {
  public:
    BitReader(const unsigned char* data, size_t size) : data_(data), bits_(uint64_t{size} * 8) {}

    uint32_t read(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++at_) {
            if (at_ >= bits_) {
                run_out_ = true;
                return 0;
            }
            // The first bit read becomes the lowest of the value: from the bytes 0x42 0x43,
            // read(16) gives 0x4342.
            value |= uint32_t{(data_[at_ >> 3] >> (at_ & 7)) & 1u} << i;
        }
        return value;
    }
    void skip(uint64_t count) {
        // at_ never passes bits_, so this subtraction cannot wrap, while at_ + count could for a
        // huge count.
        if (count > bits_ - at_) {
            run_out_ = true;
            at_ = bits_;
        } else {
            at_ += count;
        }
    }
    bool ok() const { return !run_out_; }

  private:
    const unsigned char* data_;
    uint64_t bits_;
    uint64_t at_ = 0;
    bool run_out_ = false;
};

// The number of bits that VALUE needs.
int bits_of(uint32_t value) {
    int bits = 0;
    for (; value != 0; value >>= 1) {
        ++bits;
    }
    return bits;
}

// The largest R with R^DIMENSIONS <= ENTRIES: the values of a lookup of type 1.
uint64_t lattice_values(uint32_t entries, uint32_t dimensions) {
    // Needs DIMENSIONS above 0, which skip_codebook checks: with 0 every root would fit and the
    // second loop below would never end.
    const auto fits = [&](uint64_t root) {
        uint64_t power = 1;
        for (uint32_t i = 0; i < dimensions; ++i) {
            power *= root;
            if (power > entries) {
                return false;
            }
        }
        return true;
    };
    // pow can land just beside a whole root, so the loops correct it: for 125 entries and 3
    // dimensions, an estimate of 4.99 is cut to 4 and raised to 5.
    auto root = static_cast<uint64_t>(std::pow(entries, 1.0 / dimensions));
    while (root > 0 && !fits(root)) {
        --root;
    }
    while (fits(root + 1)) {
        ++root;
    }
    return root;
}

bool skip_codebook(BitReader& bits) {
    if (bits.read(24) != 0x564342) {
        return false;
    }
    const uint32_t dimensions = bits.read(16);
    const uint32_t entries = bits.read(24);
    if (dimensions == 0 || entries == 0) {
        return false;
    }
    if (bits.read(1)) {  // ordered lengths: runs of entries of one length
        uint32_t entry = 0;
        bits.read(5);
        while (entry < entries && bits.ok()) {
            // The field is as wide as the number of entries left: 8 take 4 bits, and after a run
            // of 3 the 5 left take 3 bits. Those can hold up to 7, hence the check below. Each
            // pass uses at least one bit, so runs of 0 end when the data does.
            entry += bits.read(bits_of(entries - entry));
        }
        if (entry > entries) {
            return false;
        }
    } else if (bits.read(1)) {  // sparse: a flag per entry, then its length if used
        for (uint32_t entry = 0; entry < entries && bits.ok(); ++entry) {
            if (bits.read(1)) {
                bits.read(5);
            }
        }
    } else {
        bits.skip(uint64_t{entries} * 5);
    }
    const uint32_t lookup = bits.read(4);
    if (lookup > 2) {
        return false;
    }
    if (lookup != 0) {
        bits.skip(64);  // the minimum and the delta
        const uint32_t value_bits = bits.read(4) + 1;
        bits.read(1);
        // Type 1 shares one set of values among the dimensions, type 2 has one per entry and
        // dimension: 81 entries of 4 dimensions have 3 values or 324.
        const uint64_t values =
            lookup == 1 ? lattice_values(entries, dimensions) : uint64_t{entries} * dimensions;
        bits.skip(values * value_bits);
    }
    return bits.ok();
}

bool skip_floor(BitReader& bits) {
    const uint32_t type = bits.read(16);
    if (type == 0) {
        bits.skip(8 + 16 + 16 + 6 + 8);  // order, rate, bark map size, amplitude bits and offset
        bits.skip(uint64_t{bits.read(4) + 1} * 8);
        return bits.ok();
    }
    if (type != 1) {
        return false;
    }
    const uint32_t partitions = bits.read(5);
    uint32_t partition_classes[32] = {};
    int classes = 0;
    for (uint32_t p = 0; p < partitions; ++p) {
        partition_classes[p] = bits.read(4);
        // Settings are stored for each class up to the highest one used, even if no partition
        // names it: classes 0 and 2 give 3 sets.
        classes = std::max(classes, static_cast<int>(partition_classes[p]) + 1);
    }
    uint32_t class_dimensions[16] = {};
    for (int c = 0; c < classes; ++c) {
        class_dimensions[c] = bits.read(3) + 1;
        const uint32_t subclasses = bits.read(2);
        if (subclasses != 0) {
            bits.read(8);
        }
        bits.skip(uint64_t{8} << subclasses);
    }
    bits.read(2);  // the multiplier
    const uint32_t range_bits = bits.read(4);
    for (uint32_t p = 0; p < partitions; ++p) {
        bits.skip(uint64_t{class_dimensions[partition_classes[p]]} * range_bits);
    }
    return bits.ok();
}

bool skip_residue(BitReader& bits) {
    if (bits.read(16) > 2) {
        return false;
    }
    bits.skip(24 + 24 + 24);  // begin, end, partition size
    const uint32_t classifications = bits.read(6) + 1;
    bits.read(8);
    uint32_t books = 0;
    for (uint32_t c = 0; c < classifications; ++c) {
        uint32_t cascade = bits.read(3);
        if (bits.read(1)) {
            // Both parts form one mask with a bit per book: low 5 and high 1 give 13, binary 1101,
            // so 3 books. The book numbers follow all the cascades, so they are counted first and
            // skipped together.
            cascade |= bits.read(5) << 3;
        }
        for (; cascade != 0; cascade >>= 1) {
            books += cascade & 1;
        }
    }
    bits.skip(uint64_t{books} * 8);
    return bits.ok();
}

bool skip_mapping(BitReader& bits, uint32_t channels) {
    if (bits.read(16) != 0) {
        return false;
    }
    const uint32_t submaps = bits.read(1) ? bits.read(4) + 1 : 1;
    if (bits.read(1)) {  // coupling steps: a magnitude and an angle channel each
        const uint32_t steps = bits.read(8) + 1;
        bits.skip(uint64_t{steps} * 2 * bits_of(channels - 1));
    }
    if (bits.read(2) != 0) {
        return false;
    }
    if (submaps > 1) {
        bits.skip(uint64_t{channels} * 4);
    }
    bits.skip(uint64_t{submaps} * 24);  // unused time, floor and residue per submap
    return bits.ok();
}

}  // namespace

std::optional<VorbisBlocks> VorbisBlocks::read(const std::vector<unsigned char>& identification,
                                               const std::vector<unsigned char>& setup) {
    VorbisBlocks blocks;
    const uint32_t channels = identification[11];
    // The sizes are stored as powers of two: 0xB8 gives 8 and 11, so blocks of 256 and 2048
    // samples.
    const int short_bits = identification[28] & 0x0F, long_bits = identification[28] >> 4;
    if (short_bits < 6 || long_bits > 13 || short_bits > long_bits) {
        return std::nullopt;
    }
    blocks.short_block_ = 1 << short_bits;
    blocks.long_block_ = 1 << long_bits;

    if (setup.size() < 7 || std::memcmp(setup.data(), "\x05vorbis", 7) != 0) {
        return std::nullopt;
    }
    BitReader bits(setup.data() + 7, setup.size() - 7);
    for (uint32_t n = bits.read(8) + 1; n > 0; --n) {
        if (!skip_codebook(bits)) {
            return std::nullopt;
        }
    }
    for (uint32_t n = bits.read(6) + 1; n > 0; --n) {
        if (bits.read(16) != 0) {  // time domain transforms, all placeholders
            return std::nullopt;
        }
    }
    for (uint32_t n = bits.read(6) + 1; n > 0; --n) {
        if (!skip_floor(bits)) {
            return std::nullopt;
        }
    }
    for (uint32_t n = bits.read(6) + 1; n > 0; --n) {
        if (!skip_residue(bits)) {
            return std::nullopt;
        }
    }
    for (uint32_t n = bits.read(6) + 1; n > 0; --n) {
        if (!skip_mapping(bits, channels)) {
            return std::nullopt;
        }
    }
    const uint32_t modes = bits.read(6) + 1;
    for (uint32_t n = 0; n < modes; ++n) {
        blocks.long_modes_.push_back(bits.read(1) != 0);
        bits.skip(16 + 16 + 8);  // window and transform types, mapping
    }
    // The mode loop does not check for the end of the data, so flags read past it are caught here,
    // before the blocks are returned.
    if (!bits.read(1) || !bits.ok()) {  // the framing bit
        return std::nullopt;
    }
    // One mode needs 0 bits, two need 1 and three need 2.
    blocks.mode_bits_ = bits_of(modes - 1);
    return blocks;
}

std::optional<int> VorbisBlocks::packet_block(unsigned char first) const {
    // The lowest bit is set in header packets and clear in audio packets, with the mode number
    // right above it. At most 64 modes take 6 bits, so the first byte holds both.
    if (first & 1) {
        return std::nullopt;
    }
    const unsigned mode = (first >> 1) & ((1u << mode_bits_) - 1);
    // With 3 modes, the 2 bits can also hold 3, which names no mode.
    if (mode >= long_modes_.size()) {
        return std::nullopt;
    }
    return long_modes_[mode] ? long_block_ : short_block_;
}

}  // namespace rafilon
