#include "platform/sdl/layer_blend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rafilon {

namespace {

// x / 255 rounded down, for x up to 255 * 255.
constexpr std::uint32_t by_255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// BLEND without modulation, as the blitter's own routine for it: each channel
// weighed by the alpha and its complement with a shift instead of a division,
// and a clear or opaque pixel taken as it is.
std::uint32_t plain_blend(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    if (a == 0) {
        return d;
    }
    if (a == 255) {
        return s;
    }
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        const std::uint32_t weight = shift == 24 ? 255 : a;
        out |= (((sc * weight) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
    }
    return out;
}

// BLEND or ADD with modulation (and ADD without), as the blitter's generic
// routine: modulated, then premultiplied by the alpha, each step divided by 255.
std::uint32_t modulated_blend(std::uint32_t s, std::uint32_t d, const std::uint32_t (&mod)[4],
                              bool add) {
    std::uint32_t c[4];
    for (int i = 0; i < 4; ++i) {
        c[i] = by_255(((s >> (8 * i)) & 0xFF) * mod[i]);
    }
    const std::uint32_t a = c[3];
    std::uint32_t out = add ? d & 0xFF000000u : 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t sc = by_255(c[i] * a), dc = (d >> (8 * i)) & 0xFF;
        const std::uint32_t v = add ? std::min(255u, sc + dc) : sc + by_255((255 - a) * dc);
        out |= v << (8 * i);
    }
    if (!add) {
        out |= (a + by_255((255 - a) * (d >> 24))) << 24;
    }
    return out;
}

#if defined(__SSE2__)

// The steps for four pixels at a time are always inlined: called out of line,
// each group of four would wait on passing its registers through memory.
#define RAFILON_INLINE inline __attribute__((always_inline))

RAFILON_INLINE __m128i by_255(__m128i x) {
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha (lanes 3 and 7 of eight 16-bit channels) in all its lanes.
RAFILON_INLINE __m128i alpha_lanes(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
}

// Four pixels of plain_blend.
RAFILON_INLINE __m128i plain_blend(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha_lane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i all = _mm_set1_epi16(255);
    __m128i halves[2];
    for (int h = 0; h < 2; ++h) {
        const __m128i sw = h == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
        const __m128i dw = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
        const __m128i a = alpha_lanes(sw);
        const __m128i weight = _mm_or_si128(a, alpha_lane);
        halves[h] = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sw, weight), 8),
                                  _mm_srli_epi16(_mm_mullo_epi16(dw, _mm_xor_si128(a, all)), 8));
    }
    const __m128i blended = _mm_packus_epi16(halves[0], halves[1]);
    const __m128i amask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i sa = _mm_and_si128(s, amask);
    const __m128i opaque = _mm_cmpeq_epi32(sa, amask), clear = _mm_cmpeq_epi32(sa, zero);
    const __m128i mixed = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
    return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
}

// Four pixels of modulated_blend; MOD holds the modulation in each pixel's lanes.
RAFILON_INLINE __m128i modulated_blend(__m128i s, __m128i d, __m128i mod, bool add) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha_lane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i all = _mm_set1_epi16(255);
    __m128i halves[2];
    for (int h = 0; h < 2; ++h) {
        const __m128i sw = h == 0 ? _mm_unpacklo_epi8(s, zero) : _mm_unpackhi_epi8(s, zero);
        const __m128i c = by_255(_mm_mullo_epi16(sw, mod));
        const __m128i a = alpha_lanes(c);
        // Premultiplied, the alpha lane keeping the alpha.
        const __m128i p = by_255(_mm_mullo_epi16(c, _mm_or_si128(a, alpha_lane)));
        if (add) {
            halves[h] = p;
        } else {
            const __m128i dw = h == 0 ? _mm_unpacklo_epi8(d, zero) : _mm_unpackhi_epi8(d, zero);
            halves[h] = _mm_add_epi16(p, by_255(_mm_mullo_epi16(dw, _mm_xor_si128(a, all))));
        }
    }
    const __m128i packed = _mm_packus_epi16(halves[0], halves[1]);
    if (!add) {
        return packed;
    }
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
    return _mm_adds_epu8(_mm_and_si128(packed, colours), d);
}

#endif

// The blend of one source pixel, or four, onto the output's, as LAYERBLEND says.
class Blender {
  public:
    explicit Blender(const LayerBlend& blend)
        : add_(blend.mode == SDL_BLENDMODE_ADD),
          plain_(!add_ && blend.modulation.r == 255 && blend.modulation.g == 255 &&
                 blend.modulation.b == 255 && blend.modulation.a == 255),
          mod_{blend.modulation.b, blend.modulation.g, blend.modulation.r, blend.modulation.a}
#if defined(__SSE2__)
          ,
          mod_lanes_(_mm_set_epi16(blend.modulation.a, blend.modulation.r, blend.modulation.g,
                                   blend.modulation.b, blend.modulation.a, blend.modulation.r,
                                   blend.modulation.g, blend.modulation.b))
#endif
    {
    }

    std::uint32_t one(std::uint32_t s, std::uint32_t d) const {
        return plain_ ? plain_blend(s, d) : modulated_blend(s, d, mod_, add_);
    }

#if defined(__SSE2__)
    // Four pixels S onto the four at TO; clear pixels leave the output as it
    // is, and a group of them is left unwritten.
    RAFILON_INLINE void four(__m128i s, std::uint8_t* to) const {
        const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i alphas = _mm_and_si128(s, alpha_mask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xFFFF) {
            return;
        }
        // Opaque pixels without modulation are copied as they are.
        if (plain_ && _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alpha_mask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), s);
            return;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
        const __m128i out = plain_ ? plain_blend(s, d) : modulated_blend(s, d, mod_lanes_, add_);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), out);
    }
#endif

  private:
    bool add_, plain_;
    std::uint32_t mod_[4];
#if defined(__SSE2__)
    __m128i mod_lanes_;
#endif
};

}  // namespace

void blend_layer(const LayerBlend& blend, const std::uint8_t* source, int source_pitch,
                 std::uint8_t* target, int target_pitch, int width, int rows) {
    const Blender blender(blend);
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* from = source + static_cast<std::ptrdiff_t>(row) * source_pitch;
        std::uint8_t* to = target + static_cast<std::ptrdiff_t>(row) * target_pitch;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= width; x += 4) {
            blender.four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * x)),
                         to + 4 * x);
        }
#endif
        for (; x < width; ++x) {
            std::uint32_t s = 0, d = 0;
            std::memcpy(&s, from + 4 * x, 4);
            std::memcpy(&d, to + 4 * x, 4);
            d = blender.one(s, d);
            std::memcpy(to + 4 * x, &d, 4);
        }
    }
}

void blend_sampled(const LayerBlend& blend, const TexelWalk& walk, const std::uint32_t* alpha,
                   std::uint8_t* target, int count) {
    const Blender blender(blend);
    std::int32_t u = walk.u, v = walk.v;
    // A few samples at a time are taken without a branch, so that the
    // processor fetches many texels at once (a large layer's rows are far
    // apart in memory), and then blended; a run of clear ones is passed over.
    constexpr int run = 32;
    std::uint32_t samples[run];
    for (int first = 0; first < count; first += run) {
        const int n = std::min(run, count - first);
        std::uint32_t shown = 0;
        for (int i = 0; i < n; ++i, u += walk.du, v += walk.dv) {
            std::uint32_t texel = 0;
            std::memcpy(&texel,
                        walk.texels + static_cast<std::ptrdiff_t>(v >> 16) * walk.pitch +
                            static_cast<std::ptrdiff_t>(u >> 16) * 4,
                        4);
            samples[i] = (texel & 0xFFFFFFu) | alpha[texel >> 24];
            shown |= samples[i];
        }
        if ((shown >> 24) == 0) {
            continue;
        }
        std::uint8_t* to = target + static_cast<std::ptrdiff_t>(first) * 4;
        int i = 0;
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4) {
            blender.four(_mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i)),
                         to + 4 * i);
        }
#endif
        for (; i < n; ++i) {
            std::uint32_t d = 0;
            std::memcpy(&d, to + 4 * i, 4);
            d = blender.one(samples[i], d);
            std::memcpy(to + 4 * i, &d, 4);
        }
    }
}

void blend_constant(const LayerBlend& blend, std::uint32_t sample, std::uint8_t* target,
                    int count) {
    if ((sample >> 24) == 0) {
        return;
    }
    const Blender blender(blend);
    int i = 0;
#if defined(__SSE2__)
    const __m128i four_samples = _mm_set1_epi32(static_cast<int>(sample));
    for (; i + 4 <= count; i += 4) {
        blender.four(four_samples, target + 4 * i);
    }
#endif
    for (; i < count; ++i) {
        std::uint32_t d = 0;
        std::memcpy(&d, target + 4 * i, 4);
        d = blender.one(sample, d);
        std::memcpy(target + 4 * i, &d, 4);
    }
}

}  // namespace rafilon
