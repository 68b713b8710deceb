// Soft blur of an 8-bit coverage image, for the text's drop shadow.
#pragma once

#include <cstdint>
#include <vector>

namespace rafilon {

// Blurs the WIDTH x HEIGHT image in place with three box passes each way (close to
// a Gaussian of the given radius); the image needs RADIUS blank pixels at each edge
// for the blur to spread into.
void blur_alpha(std::vector<std::uint8_t>& image, int width, int height, int radius);

}  // namespace rafilon
