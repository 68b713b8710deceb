#include "screens/follow_scroll.h"

#include <algorithm>
#include <cmath>

#include "catalogue/verse_lookup.h"
#include "screens/reading_band.h"

namespace rafilon {

namespace {

// The content offset at rest: the first line then lies at slot 0.
constexpr double rest_offset = 16;

// Where line I lies with the content at OFFSET, in lines below the band's top
// line at rest.
double slot_of(std::size_t line, double offset, double pitch) {
    return static_cast<double>(line) + (offset - rest_offset) / pitch;
}

// The offset that puts LINE at slot 1: one line of what came before stays in view.
double offset_for(std::size_t line, double pitch) {
    return rest_offset + pitch * (1 - static_cast<double>(line));
}

// The band's last slot that shows a whole line.
double bottom_slot(double pitch) {
    return std::floor((reading_band_bottom - reading_band_top - rest_offset) / pitch);
}

// Comfortable: the lines start below the band's top line and end above its
// bottom line.
bool comfortable(const LineSpan& span, double offset, double pitch) {
    return slot_of(span.first, offset, pitch) > 0.5 &&
           slot_of(span.last, offset, pitch) < bottom_slot(pitch) - 0.5;
}

// The lines of VERSE to keep in view: all of them, or for a verse taller than
// the comfortable slots those up to the line PROGRESS has reached.
LineSpan lines_to_show(const LineSpan& verse, double progress, double pitch) {
    const auto rows = static_cast<std::size_t>(std::max(1.0, bottom_slot(pitch) - 1));
    const std::size_t count = verse.last - verse.first + 1;
    if (count <= rows) {
        return verse;
    }
    const auto reached =
        verse.first +
        std::min(count - 1, static_cast<std::size_t>(progress * static_cast<double>(count)));
    const std::size_t first = reached + 1 > verse.first + rows ? reached + 1 - rows : verse.first;
    return {first, std::min(verse.last, first + rows - 1)};
}

}  // namespace

void follow_verse(FollowScroll& follow, DragScroll& scroll, const Finger& finger,
                  const SurahLines& lines, int verse, double progress) {
    if (finger.pressed || finger.held || finger.released) {
        follow.untouched_frames = 0;
        follow.touched_verse = verse;
        follow.following = false;
        return;
    }
    if (follow.untouched_frames < follow_wait_frames) {
        ++follow.untouched_frames;
    }
    const bool waiting =
        follow.untouched_frames < follow_wait_frames && verse == follow.touched_verse;
    const std::optional<LineSpan> span = lines_of_verse(lines.line_verses, verse);
    if (verse < 0 || waiting || !slide_settled(scroll) || !span || lines._text_height <= 0) {
        follow.following = false;
        return;
    }
    const double pitch = lines._text_height;
    const LineSpan shown = lines_to_show(*span, std::clamp(progress, 0.0, 1.0), pitch);
    if (!follow.following && !comfortable(shown, scroll._y_slide, pitch)) {
        follow.following = true;
    }
    if (follow.following && slide_ease_toward(scroll, offset_for(shown.first, pitch))) {
        follow.following = false;
    }
}

}  // namespace rafilon
