// make_web_icons: draws the browser app's icons from the app's own art, the
// turning ornament on the night blue of the letterbox bars, as
// icon-192.png and icon-512.png in the folder given. The ornament keeps within
// the middle 80 %, so a launcher may cut the icon to a circle.
//   make_web_icons ORNAMENT.svg OUT_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <string>

namespace {

bool draw_icon(SDL_Surface* ornament, int size, const std::string& path) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = icon ? SDL_CreateSoftwareRenderer(icon) : nullptr;
    SDL_Texture* texture = renderer ? SDL_CreateTextureFromSurface(renderer, ornament) : nullptr;
    bool ok = texture != nullptr;
    if (ok) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeBest);
        SDL_SetRenderDrawColor(renderer, 12, 16, 32, 255);
        SDL_RenderClear(renderer);
        const int side = size * 7 / 10;
        const SDL_Rect place{(size - side) / 2, (size - side) / 2, side, side};
        SDL_RenderCopy(renderer, texture, nullptr, &place);
        SDL_RenderPresent(renderer);
        ok = IMG_SavePNG(icon, path.c_str()) == 0;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(icon);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_web_icons ORNAMENT.svg OUT_DIR\n";
        return 2;
    }
    SDL_Surface* ornament = IMG_Load(argv[1]);
    if (!ornament) {
        std::cerr << "make_web_icons: cannot read " << argv[1] << ": " << IMG_GetError() << '\n';
        return 1;
    }
    const std::string folder = argv[2];
    bool ok = true;
    for (const int size : {192, 512}) {
        const std::string path = folder + "/icon-" + std::to_string(size) + ".png";
        if (!draw_icon(ornament, size, path)) {
            std::cerr << "make_web_icons: cannot write " << path << ": " << SDL_GetError() << '\n';
            ok = false;
        }
    }
    SDL_FreeSurface(ornament);
    return ok ? 0 : 1;
}
