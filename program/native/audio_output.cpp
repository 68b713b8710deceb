/*
 * Answers by really opening the default output device and closing it again, then gives back its
 * hold on the audio subsystem.
 */
#include "program/native/audio_output.h"

#include <SDL.h>

namespace rafilon {

std::optional<std::string> missing_audio_output() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return std::string(SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 2048;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    std::optional<std::string> missing;
    if (device == 0) {
        // The message is copied before the subsystem is quit, as later SDL calls may change it.
        missing = SDL_GetError();
    } else {
        SDL_CloseAudioDevice(device);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return missing;
}

}  // namespace rafilon
