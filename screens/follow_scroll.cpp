#include "screens/follow_scroll.h"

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

// Comfortable: the verse starts below the band's top line and ends above its
// bottom line.
bool comfortable(const LineSpan& span, double offset, double pitch) {
    const double bottom_slot =
        std::floor((reading_band_bottom - reading_band_top - rest_offset) / pitch);
    return slot_of(span.first, offset, pitch) > 0.5 &&
           slot_of(span.last, offset, pitch) < bottom_slot - 0.5;
}

}  // namespace

void follow_verse(FollowScroll& follow, DragScroll& scroll, const Finger& finger,
                  const SurahLines& lines, int verse) {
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
    if (!follow.following && !comfortable(*span, scroll._y_slide, pitch)) {
        follow.following = true;
    }
    if (follow.following && slide_ease_toward(scroll, offset_for(span->first, pitch))) {
        follow.following = false;
    }
}

}  // namespace rafilon
