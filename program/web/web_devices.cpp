/*
 * Builds the browser's devices, binds them into the one Platform the app is given, and names
 * tracks for the audio element.
 */
#include "program/web/web_devices.h"

#include <string>

#include "catalogue/reciter_table.h"
#include "catalogue/surah_texts.h"
#include "catalogue/track_names.h"
#include "platform/sdl/canvas.h"
#include "platform/utf8.h"
#include "program/app_folders.h"
#include "text/display_string.h"

namespace rafilon {

namespace {

// What the lock screen shows for a track "KEY/067.ogg": the surah's name and the reciter.
HtmlAudioPlayer::TrackInfo describe_track(const std::string& track) {
    HtmlAudioPlayer::TrackInfo info;
    info.title = to_utf8(get_sura_name(sura_name_from_real(track)));
    for (const ReciterEntry& reciter : reciter_entries) {
        // The slash makes the whole folder name count: a key "ab" matches "ab/067.ogg" but not
        // "abc/067.ogg". With no match the artist stays unset.
        if (track.rfind(std::string(reciter.folder_key) + "/", 0) == 0) {
            info.artist = reciter.name;
        }
    }
    return info;
}

}  // namespace

// Members are built in the order the struct declares them: notice must precede share, and platform
// must come last.
WebDevices::WebDevices(const Canvas& canvas)
    : gfx(canvas.metrics()),
      ini(default_data_dir()),
      audio(describe_track),
      notice(convert_to_ar_eng),
      share(notice),
      ads(AdScenario::test),
      timer(default_data_dir()),
      platform{gfx, ini, os, audio, share, ads, timer, log, no_media_controls(), keeper} {}

void WebDevices::draw_over() {
    share.poll();
    notice.draw_notice(gfx);
}

}  // namespace rafilon
