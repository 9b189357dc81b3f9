#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/math/Vec3.h"

namespace tl {

/// A robot's scale factors by key in two groups: the constant ones make its size, the dynamic ones (on top of the
/// constant product) its squash and stretch. The products are published by `Update`, once a frame.
class RobotAvatarScaleData final {
public:
    static constexpr int32_t DYNAMIC_MOVEMENT_SCALE = 0;
    static constexpr int32_t DYNAMIC_FLATTEN_SCALE = 1;
    static constexpr int32_t DYNAMIC_NO_JUMP = 2;
    static constexpr int32_t DYNAMIC_DANCE = 3;
    static constexpr int32_t CONSTANT_SIZE_GADGET_SCALE = 0;
    static constexpr int32_t CONSTANT_FLATTEN_SCALE = 1;
    static constexpr int32_t CONSTANT_DANCE = 2;

    void ChangeConstantScale(int32_t key, double x, double y, double z);
    void ChangeDynamicScale(int32_t key, double x, double y, double z);
    void RemoveConstantScale(int32_t key);
    void RemoveDynamicScale(int32_t key);
    /// Publishes the products of the groups that changed since the last call.
    void Update();
    void Dispose();

    double pConstantScaleX = 1;
    double pConstantScaleY = 1;
    double pConstantScaleZ = 1;
    double pDynamicScaleX = 1;
    double pDynamicScaleY = 1;
    double pDynamicScaleZ = 1;

private:
    using Scales = std::vector<std::optional<Vec3>>;

    static void change(Scales& scales, int32_t key, double x, double y, double z);
    static void remove(Scales& scales, int32_t key);
    static Vec3 productOf(const Scales& scales);

    Scales mConstantScales;
    Scales mDynamicScales;
    bool mConstantDirty = false;
    bool mDynamicDirty = false;
};

}  // namespace tl
