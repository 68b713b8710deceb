// Owning handles for SDL objects.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <memory>
#include <new>

namespace rafilon {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;

// For a container of pixels: its memory comes from SDL's allocator, and so is
// placed as SDL's own pixels are (where a program maps large blocks apart,
// say).
template <typename T>
struct SdlAllocator {
    using value_type = T;
    SdlAllocator() = default;
    template <typename U>
    SdlAllocator(const SdlAllocator<U>&) {}
    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        void* block = SDL_malloc(count * sizeof(T));
        if (!block) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t) { SDL_free(block); }
    template <typename U>
    bool operator==(const SdlAllocator<U>&) const {
        return true;
    }
    template <typename U>
    bool operator!=(const SdlAllocator<U>&) const {
        return false;
    }
};

}  // namespace rafilon
