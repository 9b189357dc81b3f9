/*
 * Edits to a scale change one keyed slot and mark its group dirty; `Update` later multiplies the
 * marked groups and writes the public fields. Several edits in a frame therefore cost one product,
 * and readers see the old values until `Update` runs. The constant group is worked out first,
 * because the dynamic fields contain it.
 */
#include "client/game/components/avatar/data/RobotAvatarScaleData.h"

#include <cstddef>

namespace tl {

void RobotAvatarScaleData::change(Scales& scales, int32_t key, double x, double y, double z) {
    if (key < 0) {
        return;
    }
    const auto index = static_cast<std::size_t>(key);
    if (scales.size() <= index) {
        scales.resize(index + 1);
    }
    scales[index] = Vec3(x, y, z);
}

// Empties the slot but keeps it, so the other keys still match their indices.
void RobotAvatarScaleData::remove(Scales& scales, int32_t key) {
    if (key >= 0 && static_cast<std::size_t>(key) < scales.size()) {
        scales[static_cast<std::size_t>(key)].reset();
    }
}

// Multiplies axis by axis and skips empty slots; a group without scales gives (1, 1, 1).
Vec3 RobotAvatarScaleData::productOf(const Scales& scales) {
    Vec3 product(1, 1, 1);
    for (const std::optional<Vec3>& scale : scales) {
        if (scale) {
            product.x *= scale->x;
            product.y *= scale->y;
            product.z *= scale->z;
        }
    }
    return product;
}

void RobotAvatarScaleData::ChangeConstantScale(int32_t key, double x, double y, double z) {
    change(mConstantScales, key, x, y, z);
    mConstantDirty = true;
}

void RobotAvatarScaleData::ChangeDynamicScale(int32_t key, double x, double y, double z) {
    change(mDynamicScales, key, x, y, z);
    mDynamicDirty = true;
}

void RobotAvatarScaleData::RemoveConstantScale(int32_t key) {
    remove(mConstantScales, key);
    mConstantDirty = true;
}

void RobotAvatarScaleData::RemoveDynamicScale(int32_t key) {
    remove(mDynamicScales, key);
    mDynamicDirty = true;
}

void RobotAvatarScaleData::Update() {
    if (mConstantDirty) {
        const Vec3 constant = productOf(mConstantScales);
        pConstantScaleX = constant.x;
        pConstantScaleY = constant.y;
        pConstantScaleZ = constant.z;
        mConstantDirty = false;
        // A new constant product makes the dynamic fields stale even when no dynamic key changed.
        mDynamicDirty = true;
    }
    if (mDynamicDirty) {
        const Vec3 dynamic = productOf(mDynamicScales);
        // With a constant 2 and a dynamic 0.5 on one axis, the published dynamic scale is 1.
        pDynamicScaleX = dynamic.x * pConstantScaleX;
        pDynamicScaleY = dynamic.y * pConstantScaleY;
        pDynamicScaleZ = dynamic.z * pConstantScaleZ;
        mDynamicDirty = false;
    }
}

void RobotAvatarScaleData::Dispose() {
    mConstantScales = {};
    mDynamicScales = {};
}

}  // namespace tl
