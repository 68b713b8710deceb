/*
 * Softens an 8-bit image by repeated averaging: each pass slides a window along every row, then
 * along every column. A running sum keeps the cost per pixel the same for any radius. Rows and
 * columns share one routine, told apart by stride, and one scratch buffer.
 */
#include "platform/sdl/alpha_blur.h"

#include <algorithm>

namespace rafilon {

namespace {

// One running-sum box pass over COUNT samples STRIDE apart, window 2 * HALF + 1.
void box_pass(std::uint8_t* samples, int count, int stride, int half, std::vector<int>& scratch) {
    // The averages overwrite the samples in place, so the window must read the old values from
    // this copy.
    scratch.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<std::size_t>(i)] = samples[i * stride];
    }
    const int window = 2 * half + 1;
    int sum = 0;
    for (int i = -half; i <= half; ++i) {
        if (i >= 0 && i < count) {
            sum += scratch[static_cast<std::size_t>(i)];
        }
    }
    for (int i = 0; i < count; ++i) {
        // Samples beyond the ends count as zero while the divisor stays whole, so ink fades at the
        // edges. Adding half the window rounds to nearest: with half 1, the samples 0, 255, 0
        // become 85, 85, 85.
        samples[i * stride] = static_cast<std::uint8_t>((sum + window / 2) / window);
        const int leaving = i - half;
        const int entering = i + half + 1;
        if (leaving >= 0) {
            sum -= scratch[static_cast<std::size_t>(leaving)];
        }
        if (entering < count) {
            sum += scratch[static_cast<std::size_t>(entering)];
        }
    }
}

}  // namespace

void blur_alpha(std::vector<std::uint8_t>& image, int width, int height, int radius) {
    if (radius <= 0 || width <= 0 || height <= 0) {
        return;
    }
    // Three boxes of half-width r/3 approximate a Gaussian reaching about RADIUS.
    const int half = std::max(1, radius / 3);
    std::vector<int> scratch;
    // Each pass spreads ink by half pixels, so radius 6 gives half 2 and a reach of 6.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            box_pass(image.data() + y * width, width, 1, half, scratch);
        }
        for (int x = 0; x < width; ++x) {
            box_pass(image.data() + x, height, width, half, scratch);
        }
    }
}

}  // namespace rafilon
