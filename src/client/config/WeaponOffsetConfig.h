#pragma once

#include <optional>
#include <string_view>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class ChunkManager;
class Pivot3D;

/// The per-face offsets of a floating weapon, read from the weapon skin's "FloatingOffset" text
/// ("u:0.5|f:1.25"): each moves the mount point outwards from the face it is mounted on.
class WeaponOffsetConfig final : public virtual Object {
public:
    /// Null for a missing or empty text. Unknown keys are ignored; a repeated key keeps its last value.
    static Ref<WeaponOffsetConfig> CreateFromString(std::optional<std::string_view> str);

    /// Voxel face codes, as the voxel engine's face bits.
    static constexpr int32_t FACE_NONE = 0;
    static constexpr int32_t FACE_LEFT = 2;
    static constexpr int32_t FACE_RIGHT = 4;
    static constexpr int32_t FACE_BACK = 8;
    static constexpr int32_t FACE_FRONT = 16;
    static constexpr int32_t FACE_TOP = 32;
    static constexpr int32_t FACE_BOTTOM = 64;

    /// Resets the anchor icon of a floating weapon, turns it to the face and returns its offset from the cell's
    /// corner (from the ray's hit on the ground grid with `hitGrid`). The result is one shared vector that every
    /// call overwrites; another face code only resets the anchor and leaves the previous offset.
    static const Vec3& FixAnchorOffsetFor(const Ref<ChunkManager>& chunkManager, const Ref<Pivot3D>& anchorMesh,
                                          int32_t face, bool hitGrid = false);

    double pOffsetUp = 0;
    double pOffsetDown = 0;
    double pOffsetLeft = 0;
    double pOffsetRight = 0;
    double pOffsetFront = 0;
    double pOffsetBack = 0;
};

}  // namespace tl
