// SDL's silent dummy audio output, for the suites that play through SDL_mixer.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

namespace rafilon::testing {

// Chooses the dummy output; false, with SDL's reason in WHY, when not even it opens.
inline bool dummy_audio_opens(std::string& why) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    opened = opened && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    why = SDL_GetError();
    if (opened) {
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return opened;
}

}  // namespace rafilon::testing
