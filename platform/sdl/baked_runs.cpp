/*
 * Finds stretches of a frame's command list that repeat the previous frame, by exact comparison
 * and without drawing anything. unchanged_runs scans the list once from the front, asking
 * earlier_place about each command, which in turn relies on same_drawing. No state is kept between
 * calls.
 */
#include "platform/sdl/baked_runs.h"

namespace rafilon {

// Fields are compared exactly, with no tolerance. A field added to DrawCommand that affects pixels
// must be compared here too, or its change would pass as unchanged.
bool same_drawing(const DrawCommand& a, const DrawCommand& b) {
    const DrawState &sa = a.state, &sb = b.state;
    const CornerColours &ca = a.colours, &cb = b.colours;
    return a.kind == b.kind && sa.blend == sb.blend && sa.halign == sb.halign &&
           sa.valign == sb.valign && sa.shadow.softness == sb.shadow.softness &&
           sa.shadow.dx == sb.shadow.dx && sa.shadow.dy == sb.shadow.dy &&
           sa.shadow.opacity == sb.shadow.opacity && a.frame == b.frame && a.x == b.x &&
           a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.x3 == b.x3 && a.y3 == b.y3 &&
           a.xscale == b.xscale && a.yscale == b.yscale && a.angle == b.angle &&
           a.radius == b.radius && a.alpha == b.alpha && a.tint == b.tint &&
           ca.top_left == cb.top_left && ca.top_right == cb.top_right &&
           ca.bottom_right == cb.bottom_right && ca.bottom_left == cb.bottom_left &&
           a.outline == b.outline && a.sprite == b.sprite && a.text == b.text;
}

std::size_t earlier_place(const std::vector<DrawCommand>& frame,
                          const std::vector<DrawCommand>& previous, std::size_t i) {
    if (i < previous.size() && same_drawing(frame[i], previous[i])) {
        return i;
    }
    // The same place counted from the end.
    if (frame.size() != previous.size() && i + previous.size() >= frame.size()) {
        // With 5 commands now and 4 before, command 3 maps to 3 + 4 - 5 = 2. The guard above keeps
        // this unsigned subtraction from wrapping.
        const std::size_t from_end = i + previous.size() - frame.size();
        if (same_drawing(frame[i], previous[from_end])) {
            return from_end;
        }
    }
    return not_drawn_before;
}

std::vector<CommandRun> unchanged_runs(const std::vector<DrawCommand>& frame,
                                       const std::vector<DrawCommand>& previous,
                                       bool premultiplied_alpha, std::size_t min_count,
                                       const std::vector<bool>& left_out) {
    std::vector<CommandRun> runs;
    auto bakeable = [&](std::size_t i, bool leading) {
        return !(i < left_out.size() && left_out[i]) &&
               earlier_place(frame, previous, i) != not_drawn_before &&
               (leading || (premultiplied_alpha && frame[i].state.blend == Blend::alpha));
    };
    std::size_t i = 0;
    while (i < frame.size()) {
        // Fixed for the whole scan: a run begun at 0 keeps the looser blending rule to its end.
        const bool leading = i == 0;
        std::size_t end = i;
        while (end < frame.size() && bakeable(end, leading)) {
            ++end;
        }
        if (end - i >= min_count) {
            runs.push_back({i, end - i});
        }
        // The command that ended a run is tested again as a possible start, now under the stricter
        // rule; if it fails, the scan steps past it.
        i = end > i ? end : i + 1;
    }
    return runs;
}

}  // namespace rafilon
