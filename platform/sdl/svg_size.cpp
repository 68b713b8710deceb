/*
 * Scans the first svg element of a text by hand and builds on what it finds. parse_svg_root
 * records where the element lies and its attributes; parse_svg_size turns two of those into
 * numbers, and cut_svg_band swaps the element for a new one, keeping the text around it.
 * read_svg_size feeds the scan only the head of a file, so an element that runs past that head
 * fails like a malformed one.
 */
#include "platform/sdl/svg_size.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace rafilon {

namespace {

// The <svg> element comes before any drawing, well within this many bytes.
constexpr std::size_t head_bytes = 4096;

// The cast matters: isalnum is undefined for the negative values a plain char can hold.
bool name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

// Only nothing or px may follow the number: "12px" leaves "px" and passes, "100%" leaves "%" and
// fails. LENGTH is written even when the result is false.
bool parse_length(const std::string& value, double& length) {
    const char* start = value.c_str();
    char* end = nullptr;
    length = std::strtod(start, &end);
    const std::string unit(end);
    return end != start && length > 0 && (unit.empty() || unit == "px");
}

// A viewBox of "0 0 WIDTH HEIGHT": the picture's units are its pixels.
bool same_view_box(const std::string& value, const SvgSize& size) {
    double numbers[4] = {};
    const char* at = value.c_str();
    for (double& number : numbers) {
        while (*at == ' ' || *at == ',') {
            ++at;
        }
        char* end = nullptr;
        number = std::strtod(at, &end);
        if (end == at) {
            return false;
        }
        at = end;
    }
    return numbers[0] == 0 && numbers[1] == 0 && numbers[2] == size.width &&
           numbers[3] == size.height;
}

}  // namespace

bool parse_svg_root(const std::string& text, SvgRoot& root) {
    std::size_t at = text.find("<svg");
    // A name character right after the match means a longer element name, which is refused, not
    // searched past.
    if (at == std::string::npos || (at + 4 < text.size() && name_char(text[at + 4]))) {
        return false;
    }
    root = SvgRoot{at, 0, {}};
    at += 4;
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
        std::string name = text.substr(name_start, at - name_start);
        // The length test comes before text[at + 1] is read. A space before or after the equals
        // sign is refused too.
        if (name.empty() || at + 1 >= text.size() || text[at] != '=' ||
            (text[at + 1] != '"' && text[at + 1] != '\'')) {
            return false;
        }
        const char quote = text[at + 1];
        const std::size_t value_end = text.find(quote, at + 2);
        if (value_end == std::string::npos) {
            return false;
        }
        root.attributes.emplace_back(std::move(name), text.substr(at + 2, value_end - at - 2));
        at = value_end + 1;
    }
    // Quoted values were stepped over whole, so a '>' inside one is not taken for the element's
    // end.
    const std::size_t close = text.find('>', at);
    if (close == std::string::npos) {
        return false;
    }
    root.end = close + 1;
    return true;
}

bool parse_svg_size(const std::string& text, SvgSize& size) {
    SvgRoot root;
    if (!parse_svg_root(text, root)) {
        return false;
    }
    bool has_width = false, has_height = false;
    for (const auto& [name, value] : root.attributes) {
        if (name == "width") {
            has_width = parse_length(value, size.width);
        } else if (name == "height") {
            has_height = parse_length(value, size.height);
        }
    }
    return has_width && has_height;
}

bool cut_svg_band(const std::string& text, const SvgSize& size, double top, double height,
                  std::string& band) {
    SvgRoot root;
    // A self-closed element has no content to show in a band.
    if (!parse_svg_root(text, root) || text.compare(root.end - 2, 2, "/>") == 0) {
        return false;
    }
    for (const auto& [name, value] : root.attributes) {
        const bool plain = name == "width" || name == "height" || name == "version" ||
                           name == "xmlns" || name.rfind("xmlns:", 0) == 0;
        if (!plain && !(name == "viewBox" && same_view_box(value, size))) {
            return false;
        }
    }
    char element[256];
    // One unit stays one pixel: for a picture 100 wide, TOP 64 and HEIGHT 32 give width 100,
    // height 32 and the viewBox "0 64 100 32".
    std::snprintf(element, sizeof element,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.9g\" height=\"%.9g\" "
                  "viewBox=\"0 %.9g %.9g %.9g\">",
                  size.width, height, top, size.width, height);
    band = text.substr(0, root.start) + element + text.substr(root.end);
    return true;
}

bool read_svg_size(const std::string& path, SvgSize& size, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string head(head_bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the head sets the stream's fail bit but still delivers its bytes, so
    // failure is judged by bad() and an empty read, which also covers a file that did not open.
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
