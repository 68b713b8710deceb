// Follow-scroll: the text eases to keep the lines of the verse being recited in
// the band's comfortable middle. It never fights the finger: it waits while a
// finger is down, while the text springs back, and after a touch until a few
// seconds have passed or the next verse begins.
#pragma once

#include "catalogue/surah_lines.h"
#include "platform/field_list.h"
#include "platform/touch.h"
#include "screens/drag_scroll.h"

namespace rafilon {

// Frames follow-scroll waits after the last touch: 3 s.
inline constexpr int follow_wait_frames = 180;

#define RAFILON_FOLLOW_SCROLL_FIELDS(FIELD)                                                    \
    FIELD(int, untouched_frames, follow_wait_frames) /* frames since a finger was last down */ \
    FIELD(int, touched_verse, -1)                    /* the verse being recited when it was */ \
    FIELD(bool, following, false)                    /* set while the text eases toward the verse */

struct FollowScroll {
    RAFILON_FOLLOW_SCROLL_FIELDS(RAFILON_DECLARE_FIELD)
};

// One frame of follow-scroll for VERSE (verse_now; -1 leaves the text alone),
// PROGRESS (0 to 1) of the way through its recitation: a verse taller than the
// band's middle is followed down its lines as it is recited.
void follow_verse(FollowScroll& follow, DragScroll& scroll, const Finger& finger,
                  const SurahLines& lines, int verse, double progress);

}  // namespace rafilon
