#pragma once

#include <cstdint>

namespace tl {

/// One voxel record: a cell with its tile code, colour, rotation code and shape.
struct CompositionDataEntry {
    static constexpr int32_t NO_COLOR = -1;

    CompositionDataEntry(int32_t x = 0, int32_t y = 0, int32_t z = 0, int32_t type = 0, int32_t color = NO_COLOR,
                         int32_t rotation = 0, int32_t shape = 0)
        : pX(x), pY(y), pZ(z), pTileId(type), pColor(color), pRotation(rotation), pShape(shape) {}

    /// Empties the channels; the cell stays.
    void ClearData();
    /// Whether the rotation is one of the four turns about the vertical axis that stored data uses (0, 4, 31, 34).
    bool HasHorizontalRotationCase() const;
    bool IsSamePosition(const CompositionDataEntry& other) const;
    CompositionDataEntry Clone() const { return *this; }
    void CopyFrom(const CompositionDataEntry& other) { *this = other; }

    int32_t pX;
    int32_t pY;
    int32_t pZ;
    int32_t pTileId;
    int32_t pColor;
    int32_t pRotation;
    int32_t pShape;
};

}  // namespace tl
