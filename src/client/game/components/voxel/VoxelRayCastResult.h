#pragma once

#include <cstdint>
#include <string>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Chunk;

/// The result of a ray cast into a voxel world: the cell hit, the face the ray crossed and where, the cell's
/// channels, the chunk, and the free cell in front of the face where something placed against it goes. Callers
/// that need the ray with the result keep it in `from` and `dir`.
class VoxelRayCastResult : public virtual Object {
public:
    /// Clears the hit: no face, no chunk, coordinates and distance -1. Shape, rotation, colour and the ray stay.
    void Reset();
    /// Whether the other result names the same cell and face.
    bool IsSameVoxel(const VoxelRayCastResult& result) const;
    /// Copies every field; the ray by value, the chunk by reference.
    void Copy(const VoxelRayCastResult& result);
    std::string ToString() const;

    int32_t normalX() const;
    int32_t normalY() const;
    int32_t normalZ() const;
    /// The free cell in front of the hit face; writing one sets the hit cell behind it.
    int32_t toAddTileX() const;
    int32_t toAddTileY() const;
    int32_t toAddTileZ() const;
    void setToAddTileX(int32_t value);
    void setToAddTileY(int32_t value);
    void setToAddTileZ(int32_t value);

    int32_t tileX = -1;
    int32_t tileY = -1;
    int32_t tileZ = -1;
    double worldX = -1;
    double worldY = -1;
    double worldZ = -1;
    double distance = -1;
    int32_t type = 0;
    int32_t face = 0;
    bool hit = false;
    /// Set by editors whose own fallback met the world's boundary grid instead of a voxel.
    bool hitGrid = false;
    Ref<Chunk> chunk;
    int32_t shapeType = -1;
    int32_t rotationCase = -1;
    int32_t color = -1;
    Vec3 from;
    Vec3 dir;
};

}  // namespace tl
