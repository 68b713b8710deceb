/*
 * Gets a texture's pixels into a new surface in one of two ways. A streaming ARGB8888 texture that
 * can be locked is copied row by row; otherwise the texture is drawn onto a temporary render
 * target and read from there, with the renderer's target and clipping saved before and restored
 * after.
 */
#include "platform/sdl/texture_pixels.h"

namespace rafilon {

SurfaceHandle read_texture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
    // A texture whose pixels the renderer hands out is read as it is.
    Uint32 format = 0;
    int access = 0, pitch = 0;
    void* locked = nullptr;
    if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 &&
        format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING &&
        SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
        SurfaceHandle pixels(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        // The formats match, so this only copies rows between two pitches; a failure still passes
        // through the unlock below.
        if (pixels &&
            SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, locked, pitch,
                              SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
            pixels.reset();
        }
        SDL_UnlockTexture(texture);
        return pixels;
    }
    const TextureHandle copy(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_TARGET, width, height));
    SurfaceHandle pixels(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Checked before any renderer state changes, so nothing needs restoring here.
    if (!copy || !pixels) {
        return nullptr;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &clip);
    bool read = SDL_SetRenderTarget(renderer, copy.get()) == 0;
    if (read) {
        // Neutral settings make the copy carry the stored values, alpha included. They stay set on
        // TEXTURE afterwards.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        read = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0 &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                                    pixels->pitch) == 0;
    }
    SDL_SetRenderTarget(renderer, target);
    // Switching to a texture target resets the clipping, so the clip is set after the target.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return read ? std::move(pixels) : nullptr;
}

}  // namespace rafilon
