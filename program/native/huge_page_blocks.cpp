#include "program/native/huge_page_blocks.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace rafilon {

#if defined(MADV_HUGEPAGE)

namespace {

constexpr std::uintptr_t huge_page = std::uintptr_t{2} << 20;

// The allocator that was there before, for every other block.
SDL_malloc_func next_malloc = nullptr;
SDL_calloc_func next_calloc = nullptr;
SDL_realloc_func next_realloc = nullptr;
SDL_free_func next_free = nullptr;

struct Mapping {
    std::uintptr_t start = 0;
    std::size_t bytes = 0;
};

// The blocks mapped here and not freed yet. A free looks a block up here only
// when it starts on a huge page's boundary, as each of these does.
std::mutex mapped_mutex;
std::array<Mapping, 256> mapped;

bool note_mapped(std::uintptr_t start, std::size_t bytes) {
    const std::lock_guard<std::mutex> lock(mapped_mutex);
    const auto free_slot =
        std::find_if(mapped.begin(), mapped.end(), [](const Mapping& m) { return m.start == 0; });
    if (free_slot == mapped.end()) {
        return false;
    }
    *free_slot = Mapping{start, bytes};
    return true;
}

// The length of the block mapped at START, taken off the list when FORGET;
// 0 when it is not one of these.
std::size_t mapped_bytes(const void* block, bool forget) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    if (start == 0 || start % huge_page != 0) {
        return 0;
    }
    const std::lock_guard<std::mutex> lock(mapped_mutex);
    const auto found = std::find_if(mapped.begin(), mapped.end(),
                                    [start](const Mapping& m) { return m.start == start; });
    if (found == mapped.end()) {
        return 0;
    }
    const std::size_t bytes = found->bytes;
    if (forget) {
        *found = Mapping{};
    }
    return bytes;
}

// A new block of BYTES (zeroed, as new mappings are), starting on a huge
// page's boundary so that every whole huge page in it can be one; nullptr when
// it cannot be mapped.
void* map_block(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::size_t length = (bytes + page - 1) / page * page;
    // A screenful's pixels end a little short of a whole huge page: the rest
    // of it is mapped too rather than faulted in a small page at a time.
    const std::size_t whole = (length + huge_page - 1) / huge_page * huge_page;
    if (whole - length <= length / 8) {
        length = whole;
    }
    // A huge page longer than needed, then cut to the boundary.
    void* reserved = mmap(nullptr, length + huge_page, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (reserved == MAP_FAILED) {
        return nullptr;
    }
    const auto first = reinterpret_cast<std::uintptr_t>(reserved);
    const std::uintptr_t start = (first + huge_page - 1) / huge_page * huge_page;
    const std::uintptr_t end = first + length + huge_page;
    if (start > first) {
        munmap(reserved, start - first);
    }
    if (end > start + length) {
        munmap(reinterpret_cast<void*>(start + length), end - start - length);
    }
    auto* block = reinterpret_cast<void*>(start);
    if (!note_mapped(start, length)) {
        munmap(block, length);
        return nullptr;
    }
    madvise(block, length, MADV_HUGEPAGE);
    return block;
}

void* allocate(std::size_t bytes) {
    if (bytes >= least_huge_page_block) {
        if (void* block = map_block(bytes)) {
            return block;
        }
    }
    return next_malloc(bytes);
}

void release(void* block) {
    if (const std::size_t bytes = mapped_bytes(block, true)) {
        munmap(block, bytes);
        return;
    }
    next_free(block);
}

void* allocate_zeroed(std::size_t count, std::size_t size) {
    // A count times a size that overflows is refused here, as the C library
    // would refuse it (a sanitised build's would stop the program instead).
    if (size != 0 && count > SIZE_MAX / size) {
        return nullptr;
    }
    if (size != 0 && count >= least_huge_page_block / size) {
        if (void* block = map_block(count * size)) {
            return block;
        }
    }
    return next_calloc(count, size);
}

void* reallocate(void* block, std::size_t bytes) {
    const std::size_t old_bytes = mapped_bytes(block, false);
    if (old_bytes == 0) {
        return next_realloc(block, bytes);
    }
    void* moved = allocate(std::max<std::size_t>(bytes, 1));
    if (moved) {
        std::memcpy(moved, block, std::min(old_bytes, bytes));
        release(block);
    }
    return moved;
}

}  // namespace

void map_large_sdl_blocks_in_huge_pages() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        SDL_GetMemoryFunctions(&next_malloc, &next_calloc, &next_realloc, &next_free);
        SDL_SetMemoryFunctions(allocate, allocate_zeroed, reallocate, release);
    });
}

#else

void map_large_sdl_blocks_in_huge_pages() {}

#endif

}  // namespace rafilon
