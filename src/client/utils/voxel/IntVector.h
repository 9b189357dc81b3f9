#pragma once

#include <cstdint>

#include "base/Object.h"

namespace tl {

/// A cell coordinate of a voxel world; pooled, since the voxel engine and the mining mode make many per frame.
class IntVector final : public virtual Object {
public:
    IntVector(int32_t x = 0, int32_t y = 0, int32_t z = 0) : pX(x), pY(y), pZ(z) {}

    IntVector& init(int32_t x, int32_t y, int32_t z) {
        pX = x;
        pY = y;
        pZ = z;
        return *this;
    }
    bool equals(const IntVector& other) const { return pX == other.pX && pY == other.pY && pZ == other.pZ; }

    int32_t pX;
    int32_t pY;
    int32_t pZ;
};

}  // namespace tl
