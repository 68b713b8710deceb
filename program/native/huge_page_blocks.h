// SDL's large blocks (the pixels of a texture or a picture, megabytes each)
// are mapped each on their own and asked for transparent huge pages, where
// the system gives them on request: filling one, as SDL does when it makes
// it, then takes a page fault every 2 MB, not every 4 KB. A window's first
// list at 1080 x 1920 fills over 60 MB of new pixels; at a fault every 4 KB
// that is about 4 ms for each screenful. Smaller blocks, and every block where
// there are no huge pages, are SDL's allocator's as before.
#pragma once

#include <cstddef>

namespace rafilon {

// Blocks of this many bytes or more are mapped on their own.
constexpr std::size_t least_huge_page_block = std::size_t{2} << 20;

// Routes SDL's allocations through the mapping of large blocks, from now on;
// blocks allocated before are freed by the allocator that made them. Best
// called before SDL starts; calling it again changes nothing.
void map_large_sdl_blocks_in_huge_pages();

}  // namespace rafilon
