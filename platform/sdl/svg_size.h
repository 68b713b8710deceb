// The size an SVG file declares: the width and height attributes of its <svg>
// element, read from the head of the file without rasterising anything.
#pragma once

#include <string>

namespace rafilon {

struct SvgSize {
    double width = 0, height = 0;
};

// TEXT: the start of an SVG file. False when its <svg> element does not give a
// positive width and height in plain numbers (or px).
bool parse_svg_size(const std::string& text, SvgSize& size);

// Reads the start of the file at PATH. On failure returns false and sets ERROR
// to a message naming the file.
bool read_svg_size(const std::string& path, SvgSize& size, std::string& error);

}  // namespace rafilon
