/*
 * Shows a box with the reason why a recitation cannot be played, and declares the same reason as
 * text. draw_track_fault_notice looks the fault up in fault_texts, takes its wrapped lines from
 * fault_lines and sizes the box to their number.
 */
#include "screens/track_fault_notice.h"

#include <array>
#include <optional>

#include "platform/utf8.h"
#include "text/line_breaking.h"

namespace rafilon {

namespace {

// Left of the candle, under the page's frame: the box grows down with the lines.
constexpr double notice_left = 30, notice_right = 540, notice_top = 860, notice_margin = 30;
constexpr double line_pitch = 50;
constexpr double wrap_budget = 40;

struct FaultText {
    TrackFault fault;
    const char* text;
};

constexpr std::array<FaultText, 3> fault_texts = {{
    {TrackFault::offline,
     "تعذّر الوصول إلى الشبكة، وتلاوة هذه السورة غير محفوظة على الجهاز. نزّل التلاوات "
     "من شاشة أختيار القارئ لتسمعها دون اتصال."},
    {TrackFault::no_answer,
     "تعذّر تحميل التلاوة: الشبكة لا تجيب. تحقّق من الاتصال ثم افتح السورة مرة أخرى."},
    {TrackFault::unplayable, "تعذّر تشغيل هذه التلاوة: لم يرسلها الخادم أو أنها تالفة."},
}};

// The place of FAULT's reason in fault_texts; none for TrackFault::none.
std::optional<std::size_t> fault_index(TrackFault fault) {
    // Searched by value, so the table's order is free; a fault without an entry gives nullopt and
    // shows no notice.
    for (std::size_t i = 0; i < fault_texts.size(); ++i) {
        if (fault_texts[i].fault == fault) {
            return i;
        }
    }
    return std::nullopt;
}

// The display lines of each reason, made once.
const TextLines& fault_lines(std::size_t index) {
    // Built on the first call and kept, so the wrapping is not repeated each frame. The index must
    // come from fault_index, as it is not checked here.
    static const std::array<TextLines, fault_texts.size()> made = [] {
        std::array<TextLines, fault_texts.size()> lines;
        for (std::size_t i = 0; i < fault_texts.size(); ++i) {
            lines[i] = get_arabic_text_lines(from_utf8(fault_texts[i].text), wrap_budget);
        }
        return lines;
    }();
    return made[index];
}

}  // namespace

void draw_track_fault_notice(Ui& ui, TrackFault fault) {
    const std::optional<std::size_t> index = fault_index(fault);
    if (!index) {
        return;
    }
    const TextLines& lines = fault_lines(*index);
    // Three lines, for example, make the box 2 * 30 + 3 * 50 = 210 high, from y 860 to 1070.
    const Rect box{notice_left, notice_top, notice_right,
                   notice_top + 2 * notice_margin + line_pitch * static_cast<double>(lines.size())};
    ui.gfx.draw_roundrect(box, 24, all_corners(make_colour(20, 40, 36)), 0.85, false);
    const TextAlignScope align(ui.gfx, HAlign::centre, VAlign::middle);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The 0.5 puts the text at the middle of its line, matching the middle alignment: the
        // first line is centred at 860 + 30 + 25 = 915.
        ui.gfx.draw_text((box.left + box.right) / 2,
                         box.top + notice_margin + line_pitch * (static_cast<double>(i) + 0.5),
                         lines[i], 1, 1, 0, all_corners(c_white), 1);
    }
    // Gets the unwrapped sentence, not the display lines, so it is listed as one text.
    declare_text(ui, ControlRole::text, fault_texts[*index].text, box);
}

}  // namespace rafilon
