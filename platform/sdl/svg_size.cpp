/*
 * Finds an SVG's declared size by a small scan of its text, without an XML parser. read_svg_size()
 * loads the first head_bytes of the file and hands them to parse_svg_size(), which walks the
 * attributes of the first svg tag and passes the two it needs to parse_length().
 */
#include "platform/sdl/svg_size.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace rafilon {

namespace {

// The <svg> element comes before any drawing, well within this many bytes.
constexpr std::size_t head_bytes = 4096;

bool name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

// strtod stops at the first character it cannot use, and what is left must be nothing or px:
// "24px" gives 24, while "50%" and "24 px" are refused.
bool parse_length(const std::string& value, double& length) {
    const char* start = value.c_str();
    char* end = nullptr;
    length = std::strtod(start, &end);
    const std::string unit(end);
    return end != start && length > 0 && (unit.empty() || unit == "px");
}

}  // namespace

bool parse_svg_size(const std::string& text, SvgSize& size) {
    std::size_t at = text.find("<svg");
    if (at == std::string::npos || (at + 4 < text.size() && name_char(text[at + 4]))) {
        return false;
    }
    at += 4;
    bool has_width = false, has_height = false;
    // Attributes: name="value" or name='value', up to the element's end.
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        }
        if (at >= text.size() || text[at] == '>' || text[at] == '/') {
            break;
        }
        const std::size_t name_start = at;
        while (at < text.size() && name_char(text[at])) {
            ++at;
        }
        const std::string name = text.substr(name_start, at - name_start);
        // Space around the equals sign is not accepted, and an attribute without a quoted value
        // fails the whole parse.
        if (name.empty() || at + 1 >= text.size() || text[at] != '=' ||
            (text[at + 1] != '"' && text[at + 1] != '\'')) {
            return false;
        }
        const char quote = text[at + 1];
        // Jumping to the matching quote keeps a '>' or '/' inside a value from ending the element.
        // A value cut off by the end of TEXT fails here.
        const std::size_t value_end = text.find(quote, at + 2);
        if (value_end == std::string::npos) {
            return false;
        }
        const std::string value = text.substr(at + 2, value_end - at - 2);
        at = value_end + 1;
        if (name == "width") {
            has_width = parse_length(value, size.width);
        } else if (name == "height") {
            has_height = parse_length(value, size.height);
        }
    }
    return has_width && has_height;
}

bool read_svg_size(const std::string& path, SvgSize& size, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string head(head_bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than head_bytes sets the stream's fail and end bits but not bad, so it goes
    // on; a count of zero covers both an empty file and one that did not open.
    if (in.bad() || in.gcount() == 0) {
        error = "cannot load the art file " + path + ": it cannot be read";
        return false;
    }
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (!parse_svg_size(head, size)) {
        error = "cannot load the art file " + path +
                ": it is not an SVG picture whose <svg> element gives its width and height";
        return false;
    }
    return true;
}

}  // namespace rafilon
