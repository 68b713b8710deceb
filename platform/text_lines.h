// The lines of a text: the pieces between its newlines, empty pieces kept.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace rafilon {

// Each line of TEXT as its [start, end) positions, first line first.
std::vector<std::pair<std::size_t, std::size_t>> line_spans(const Text& text);

// An array of lines kept end to end in one buffer, so that a surah's few
// hundred lines take two allocations rather than one each. Line i is a view
// into the buffer, valid while the array is neither changed nor destroyed.
class TextLines {
  public:
    using value_type = std::u32string_view;

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::u32string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::u32string_view*;
        using reference = std::u32string_view;

        const_iterator(const TextLines* lines, std::size_t i) : lines_(lines), i_(i) {}
        std::u32string_view operator*() const { return (*lines_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }
        bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

      private:
        const TextLines* lines_;
        std::size_t i_;
    };

    TextLines() = default;
    explicit TextLines(const TextArray& lines) {
        for (const Text& line : lines) {
            push_back(line);
        }
    }

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::u32string_view operator[](std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends_[i - 1];
        return {codes_.data() + start, ends_[i] - start};
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Room for LINES lines holding CODES code points in all.
    void reserve(std::size_t lines, std::size_t codes) {
        ends_.reserve(lines);
        codes_.reserve(codes);
    }
    void push_back(std::u32string_view line) {
        codes_.append(line);
        ends_.push_back(codes_.size());
    }

    friend bool operator==(const TextLines& a, const TextLines& b) {
        return a.ends_ == b.ends_ && a.codes_ == b.codes_;
    }
    friend bool operator!=(const TextLines& a, const TextLines& b) { return !(a == b); }

  private:
    Text codes_;                     // every line's code points, first line first
    std::vector<std::size_t> ends_;  // where each line ends in codes_
};

}  // namespace rafilon
