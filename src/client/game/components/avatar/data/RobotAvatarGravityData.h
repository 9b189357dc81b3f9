#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tl {

/// The five factors on a robot's gravity, one per kind of effect, and their product.
class RobotAvatarGravityData final {
public:
    static constexpr int32_t GRAVITY_TYPE_DEFAULT = 0;
    static constexpr int32_t GRAVITY_TYPE_MAGNET = 1;
    static constexpr int32_t GRAVITY_TYPE_DISC = 2;
    static constexpr int32_t GRAVITY_TYPE_WATER = 3;
    static constexpr int32_t GRAVITY_TYPE_TIMED_MODIFIER = 4;
    static constexpr int32_t GRAVITY_TYPES = 5;

    /// Kinds outside 0 to 4 are ignored.
    void SetGravityMultiplier(int32_t type, double value);
    double CombinedGravityMultiplier() const { return mCombined; }

private:
    std::array<double, GRAVITY_TYPES> mFactors{1, 1, 1, 1, 1};
    double mCombined = 1;
};

}  // namespace tl
