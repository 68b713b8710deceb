#include "program/headless_devices.h"

#include "platform/sdl/canvas.h"
#include "platform/sdl/mixer_player.h"
#include "platform/sdl/mixer_streams.h"
#include "platform/simulated/simulated_player.h"
#include "platform/simulated/simulated_streams.h"

namespace rafilon {

namespace {
std::unique_ptr<ExtAudio> make_player(const HeadlessOptions& options) {
    if (options.real_audio) {
        return std::make_unique<MixerPlayer>(options.audio_dir);
    }
    return std::make_unique<SimulatedPlayer>(options.audio_dir, options.track_seconds);
}
std::unique_ptr<EngineAudio> make_streams(const HeadlessOptions& options) {
    if (options.real_audio) {
        return std::make_unique<MixerStreams>(options.audio_dir);
    }
    return std::make_unique<SimulatedStreams>(options.audio_dir);
}
}  // namespace

HeadlessDevices::HeadlessDevices(const HeadlessOptions& options, const Canvas& canvas)
    : gfx(canvas.metrics()),
      ini(options.data_dir),
      audio(make_player(options)),
      streams(make_streams(options)),
      ads(options.ads),
      platform{gfx, finger, ini, os, *audio, *streams, share, ads, keyboard, log} {
    os.online = options.online;
    if (options.date) {
        os.date = *options.date;
    }
    if (options.seed) {
        os.seed(*options.seed);
    }
    log.keep_entries(false);  // a long run writes its calls to the file alone
    ini.set_log(&log);
    os.set_log(&log);
    audio->set_log(&log);
    share.set_log(&log);
    ads.set_log(&log);
}

}  // namespace rafilon
