/*
 * Builds a windowed run's devices in the order the header declares them, so platform, declared
 * last, is handed members that are already constructed.
 */
#include "program/native/window_devices.h"

#include "platform/sdl/canvas.h"
#include "text/display_string.h"

namespace rafilon {

WindowDevices::WindowDevices(const HeadlessOptions& folders, const Canvas& canvas)
    : gfx(canvas.metrics()),
      ini(folders.data_dir),
      audio(folders.audio_dir),
      share(convert_to_ar_eng),
      ads(AdScenario::test),
      timer(folders.audio_dir, folders.data_dir),
      platform{gfx, ini, os, audio, share, ads, timer, log, media} {}

}  // namespace rafilon
