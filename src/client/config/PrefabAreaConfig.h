#pragma once

#include <cstdint>

namespace tl {

/// A cubic selection of cells, the source area of a prefab cut out of a world; rows at or below `pFloor` are left
/// out.
struct PrefabAreaConfig {
    PrefabAreaConfig(int32_t x, int32_t y, int32_t z, int32_t size, int32_t floor)
        : pX(x), pY(y), pZ(z), pSize(size), pFloor(floor) {}

    int32_t pX;
    int32_t pY;
    int32_t pZ;
    int32_t pSize;
    int32_t pFloor;
};

}  // namespace tl
