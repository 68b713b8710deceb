// SDL's allocations once large blocks are mapped on their own: blocks of
// every size keep their bytes through reallocation up and down, zeroed ones
// are zero, a block from before is freed by its own allocator, and SDL's
// pictures work as before.
#include "program/native/huge_page_blocks.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace rafilon {
namespace {

// Writes a pattern over BYTES of BLOCK and checks that it reads back.
void fill(void* block, std::size_t bytes, unsigned char seed) {
    auto* at = static_cast<unsigned char*>(block);
    for (std::size_t i = 0; i < bytes; i += 4093) {
        at[i] = static_cast<unsigned char>(seed + i);
    }
    at[bytes - 1] = seed;
}

bool filled(const void* block, std::size_t bytes, unsigned char seed) {
    const auto* at = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < bytes - 1; i += 4093) {
        if (at[i] != static_cast<unsigned char>(seed + i)) {
            return false;
        }
    }
    return at[bytes - 1] == seed;
}

TEST(HugePageBlocks, BlocksOfEverySizeKeepTheirBytes) {
    void* earlier = SDL_malloc(least_huge_page_block * 2);
    ASSERT_NE(earlier, nullptr);
    fill(earlier, least_huge_page_block * 2, 3);
    map_large_sdl_blocks_in_huge_pages();
    map_large_sdl_blocks_in_huge_pages();
    EXPECT_TRUE(filled(earlier, least_huge_page_block * 2, 3));
    SDL_free(earlier);

    const std::size_t sizes[] = {1, 4096, least_huge_page_block - 1, least_huge_page_block,
                                 (8u << 20) + 3};
    for (const std::size_t bytes : sizes) {
        SCOPED_TRACE(bytes);
        void* block = SDL_malloc(bytes);
        ASSERT_NE(block, nullptr);
        if (bytes >= least_huge_page_block) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % least_huge_page_block, 0u);
        }
        fill(block, bytes, 7);
        // Grown across the threshold and back below it, the bytes go with it.
        block = SDL_realloc(block, bytes * 3);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(filled(block, bytes, 7));
        block = SDL_realloc(block, bytes);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(filled(block, bytes, 7));
        SDL_free(block);

        auto* zeroed = static_cast<unsigned char*>(SDL_calloc(bytes, 1));
        ASSERT_NE(zeroed, nullptr);
        EXPECT_EQ(zeroed[0], 0);
        EXPECT_EQ(zeroed[bytes / 2], 0);
        EXPECT_EQ(zeroed[bytes - 1], 0);
        SDL_free(zeroed);
    }
    SDL_free(nullptr);
    // A count times a size that overflows is refused, not wrapped.
    EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);
}

TEST(HugePageBlocks, PicturesAreMadeCopiedAndFreed) {
    map_large_sdl_blocks_in_huge_pages();
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(static_cast<const Uint32*>(picture->pixels)[1080 * 1920 - 1], 0u);
    SDL_FillRect(picture, nullptr, 0xFF336699u);
    SDL_Surface* copy = SDL_DuplicateSurface(picture);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::memcmp(copy->pixels, picture->pixels, 1080u * 1920u * 4u), 0);
    SDL_FreeSurface(copy);
    SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace rafilon
