/*
 * Draws the download control, its whole state read from one poll of the keeper per call. That
 * snapshot picks the progress bar or the button, the label, what a tap does and the status line
 * beneath. A tap calls keep or remove after the poll, so its effect can show at the next call at
 * the earliest. With no keeper available nothing is drawn or declared.
 */
#include "screens/keep_tracks_control.h"

#include <algorithm>
#include <cstdio>

#include "platform/utf8.h"
#include "screens/labels.h"
#include "text/arabic_numbers.h"

namespace rafilon {

namespace {

// Below the reciters' rows.
constexpr Rect button_box{100, 960, 620, 1070};
constexpr Rect status_box{40, 1085, 680, 1150};

// "١٢٫٥ ميغابايت": BYTES in megabytes, or gigabytes from a thousand of them,
// to one decimal under ten.
std::string storage_size(double bytes) {
    // The unit is picked before rounding: 2 340 000 000 bytes become 2.34 gigabytes and print as
    // 2.3, while 47 800 000 become 47.8 megabytes and print as 48.
    const bool giga = bytes >= 1e9;
    const double amount = bytes / (giga ? 1e9 : 1e6);
    char text[32];
    std::snprintf(text, sizeof text, amount < 10 ? "%.1f" : "%.0f", amount);
    return arabic_indic(text) + (giga ? " غيغابايت" : " ميغابايت");
}

// "٣ / ١١"
std::string progress_text(const KeptTracks& kept) {
    return arabic_indic(std::to_string(kept.kept) + " / " + std::to_string(kept.total));
}

bool all_kept(const KeptTracks& kept) {
    // Without the test on total an empty list would pass as fully kept (0 of 0) and the button
    // would offer removal.
    return kept.total > 0 && kept.kept == kept.total;
}

void draw_centred(Graphics& gfx, double y, const std::string& text, double scale) {
    const TextAlignScope align(gfx, HAlign::centre, VAlign::middle);
    gfx.draw_text(canvas_width / 2.0, y, display_with_numbers(from_utf8(text)), scale, scale, 0,
                  all_corners(c_white), 1);
}

// The line under the control for what is kept of the list.
std::string kept_tracks_status(const KeptTracks& kept) {
    // The order decides which message wins: a running download hides earlier failures, and
    // failures hide the storage estimate.
    if (all_kept(kept)) {
        return "التلاوات محفوظة على الجهاز وتُسمع دون اتصال.";
    }
    if (kept.running) {
        return "جارٍ تنزيل التلاوات";
    }
    if (kept.failed > 0) {
        return "تعذّر تنزيل " + arabic_indic(std::to_string(kept.failed)) + " من " +
               arabic_indic(std::to_string(kept.total)) + "، وحُفظ الباقي. اضغط للمحاولة مرة أخرى.";
    }
    // An empty optional means the size is not known yet; a known size of zero still goes on to the
    // estimate.
    if (!kept.bytes_to_keep) {
        return "جارٍ حساب المساحة اللازمة";
    }
    std::string status = "ستشغل نحو " + storage_size(*kept.bytes_to_keep);
    if (kept.bytes_free) {
        status += "، والمتاح " + storage_size(*kept.bytes_free);
    }
    return status + ".";
}

}  // namespace

void draw_keep_tracks_control(Ui& ui, TrackKeeper& keeper, const std::vector<std::string>& tracks,
                              const SharedLook& look) {
    if (!keeper.available()) {
        return;
    }
    const KeptTracks kept = keeper.poll(tracks);
    if (kept.running) {
        // The bar fills as the tracks come in; nothing to tap meanwhile.
        const double done = kept.total > 0 ? static_cast<double>(kept.kept) / kept.total : 0;
        Rect bar = button_box;
        // The right edge stays put and the left one moves, so the bar grows leftwards: at 3 of 11
        // tracks it covers about 142 of the box's 520 units, from 478 to 620.
        bar.left = bar.right - (bar.right - bar.left) * std::clamp(done, 0.0, 1.0);
        ui.gfx.draw_roundrect(bar, 24, all_corners(look._menu_text_col_over), 0.8, false);
        ui.gfx.draw_roundrect(button_box, 24, all_corners(c_white), 1, true);
        const std::string label = std::string(keep_tracks_label) + " " + progress_text(kept);
        draw_centred(ui.gfx, (button_box.top + button_box.bottom) / 2, label, 1.2);
        // Declared as text, not as a button, so keyboard focus passes over it while tracks
        // download.
        declare_text(ui, ControlRole::text, label, button_box);
    } else {
        const std::string label = all_kept(kept) ? remove_kept_tracks_label : keep_tracks_label;
        const ControlTouch touch = touch_button(ui, label, button_box);
        ui.gfx.draw_roundrect(
            button_box, 24, all_corners(touch.over ? look._menu_text_col_over : c_white), 1, true);
        draw_centred(ui.gfx, (button_box.top + button_box.bottom) / 2, label, 1.2);
        if (touch.released) {
            // The same test chose the label, so a tap does what the label says; after failures it
            // calls keep again with the full list.
            if (all_kept(kept)) {
                keeper.remove(tracks);
            } else {
                keeper.keep(tracks);
            }
        }
    }
    const std::string status = kept_tracks_status(kept);
    draw_centred(ui.gfx, (status_box.top + status_box.bottom) / 2, status, 0.8);
    declare_text(ui, ControlRole::text, status, status_box);
}

}  // namespace rafilon
