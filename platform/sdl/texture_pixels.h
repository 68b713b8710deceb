// A texture's pixels read back, for work the processor does on them.
#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_handles.h"

namespace rafilon {

// The pixels of TEXTURE (WIDTH x HEIGHT, ARGB8888): copied from it where the
// renderer hands them out, else drawn unblended onto a picture of their own and
// read back; the render target and clipping in use (a picture being baked, say)
// are put back. nullptr on failure.
SurfaceHandle read_texture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height);

}  // namespace rafilon
