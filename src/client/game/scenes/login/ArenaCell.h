#pragma once

#include <cstdint>

namespace tl {

/// A cell of the login arena, where the valley's robots, guide and portal stand.
struct ArenaCell {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

}  // namespace tl
