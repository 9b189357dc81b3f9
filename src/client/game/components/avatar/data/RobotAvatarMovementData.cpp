/*
 * Keeps two lists of factors indexed by key, and publishes the product of a list in its public
 * field whenever a key is set or removed. Slots that hold no effect are 1, so gaps leave the
 * product unchanged.
 */
#include "client/game/components/avatar/data/RobotAvatarMovementData.h"

#include <cstddef>

namespace tl {

double RobotAvatarMovementData::productOf(const std::vector<double>& factors) {
    double product = 1;
    for (double factor : factors) {
        product *= factor;
    }
    return product;
}

double RobotAvatarMovementData::setFactor(std::vector<double>& factors, int32_t key, double value) {
    if (key < 0) {
        return productOf(factors);
    }
    const auto index = static_cast<std::size_t>(key);
    // Setting key 3 to 0.5 on an empty list makes the slots 1, 1, 1, 0.5 and the product 0.5.
    if (factors.size() <= index) {
        factors.resize(index + 1, 1.0);
    }
    factors[index] = value;
    return productOf(factors);
}

// Puts the neutral 1 back instead of erasing the slot, which would shift the keys behind it.
double RobotAvatarMovementData::removeFactor(std::vector<double>& factors, int32_t key) {
    if (key >= 0 && static_cast<std::size_t>(key) < factors.size()) {
        factors[static_cast<std::size_t>(key)] = 1.0;
    }
    return productOf(factors);
}

void RobotAvatarMovementData::SetMovementMultiplier(int32_t key, double value) {
    pMovementMultiplier = setFactor(mMovementFactors, key, value);
}

void RobotAvatarMovementData::RemoveMovementMultiplier(int32_t key) {
    pMovementMultiplier = removeFactor(mMovementFactors, key);
}

void RobotAvatarMovementData::SetJumpMultiplier(int32_t key, double value) {
    pJumpMultiplier = setFactor(mJumpFactors, key, value);
}

void RobotAvatarMovementData::RemoveJumpMultiplier(int32_t key) {
    pJumpMultiplier = removeFactor(mJumpFactors, key);
}

void RobotAvatarMovementData::Dispose() {
    mMovementFactors = {};
    mJumpFactors = {};
}

}  // namespace tl
