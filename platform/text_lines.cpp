/*
 * Scans from newline to newline; what follows the last one is a line even when empty, so "a\n"
 * gives [0, 1) and [2, 2).
 */
#include "platform/text_lines.h"

namespace rafilon {

std::vector<std::pair<std::size_t, std::size_t>> line_spans(const Text& text) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        if (end == Text::npos) {
            lines.emplace_back(start, text.size());
            return lines;
        }
        lines.emplace_back(start, end);
        start = end + 1;
    }
}

}  // namespace rafilon
