// The size an SVG file declares: the width and height attributes of its <svg>
// element, read from the head of the file without rasterising anything; and
// the file cut to a band of its rows, for rasterising a picture piece by piece.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rafilon {

struct SvgSize {
    double width = 0, height = 0;
};

// The <svg> element of a document: where it starts and ends (past its '>') and
// its attributes, names and values, in order.
struct SvgRoot {
    std::size_t start = 0, end = 0;
    std::vector<std::pair<std::string, std::string>> attributes;
};

// TEXT: the start of an SVG file. False when it has no well-formed <svg> element.
bool parse_svg_root(const std::string& text, SvgRoot& root);

// TEXT: the start of an SVG file. False when its <svg> element does not give a
// positive width and height in plain numbers (or px).
bool parse_svg_size(const std::string& text, SvgSize& size);

// TEXT, a whole SVG file of SIZE, with its <svg> element replaced by one that
// shows only the rows from TOP to TOP + HEIGHT (in the picture's units) at the
// picture's own scale, into BAND. False when the element holds more than its
// size, a viewBox of the same size and namespaces, since the band could then
// be drawn otherwise than the same rows of the whole picture.
bool cut_svg_band(const std::string& text, const SvgSize& size, double top, double height,
                  std::string& band);

// Reads the start of the file at PATH. On failure returns false and sets ERROR
// to a message naming the file.
bool read_svg_size(const std::string& path, SvgSize& size, std::string& error);

}  // namespace rafilon
