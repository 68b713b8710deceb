/*
 * Builds the devices of a headless run from its options and joins them in one platform. Members
 * are initialized in the order the header declares them, so platform, declared last, is put
 * together from devices that already exist.
 */
#include "program/headless_devices.h"

#include <utility>

#include "platform/sdl/canvas.h"
#include "platform/sdl/mixer_player.h"
#include "platform/simulated/simulated_player.h"

namespace rafilon {

namespace {
std::unique_ptr<ExtAudio> make_player(const HeadlessOptions& options) {
    // Only the simulated player is given track_seconds; the real one gets just the folder.
    if (options.real_audio) {
        return std::make_unique<MixerPlayer>(options.audio_dir);
    }
    return std::make_unique<SimulatedPlayer>(options.audio_dir, options.track_seconds);
}
}  // namespace

HeadlessDevices::HeadlessDevices(const HeadlessOptions& options, const Canvas& canvas,
                                 std::unique_ptr<VerseTimer> verse_timer)
    : gfx(canvas.metrics()),
      ini(options.data_dir),
      audio(make_player(options)),
      ads(options.ads),
      timer(verse_timer ? std::move(verse_timer) : std::make_unique<NoVerseTimer>()),
      platform{gfx, ini, os, *audio, share, ads, *timer, log} {
    os.online = options.online;
    if (options.date) {
        os.date = *options.date;
    }
    if (options.seed) {
        os.seed(*options.seed);
    }
    log.keep_entries(false);  // a long run writes its calls to the file alone
    // The log is the first member and so is destroyed last, after the devices that were given its
    // address.
    ini.set_log(&log);
    os.set_log(&log);
    audio->set_log(&log);
    share.set_log(&log);
    ads.set_log(&log);
}

}  // namespace rafilon
