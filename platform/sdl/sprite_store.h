// The app's sprites: each a list of frame textures and an origin, loaded from the
// manifest art/sprites.json and its SVG files.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/sdl_handles.h"

namespace rafilon {

struct Sprite {
    SpriteInfo info;
    std::vector<TextureHandle> frames;
};

class SpriteStore {
  public:
    // Loads every sprite the manifest in ART_DIR names. On failure returns false
    // and sets ERROR to a message naming the file at fault.
    bool load(SDL_Renderer* renderer, const std::string& art_dir, std::string& error);

    // nullptr for an unknown sprite.
    const Sprite* find(const std::string& name) const;
    std::unordered_map<std::string, SpriteInfo> infos() const;

  private:
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace rafilon
