// The form selection: which code one slot of the code buffer is drawn as.
#pragma once

namespace rafilon {

// The absent value that the conversions without harakat pass for the wider
// neighbours: it equals no code and belongs to no class.
constexpr int absent_code = -1;

// SLOT_OFFSET and BUFFER_SIZE are in bytes, two a slot. NEXT.. are the codes
// that follow in reading order (drawn to the left), PREV.. those before it; a
// position outside the buffer reads as 0.
int arabic_letter_get_pos(int slot_offset, bool check_haraka, int code, int next, int next1,
                          int next2, int prev, int prev1, int prev2, int buffer_size);

}  // namespace rafilon
