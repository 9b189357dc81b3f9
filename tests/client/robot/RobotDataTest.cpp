/*
 * Checks how robot movement, gravity and scale data combine separately keyed factors into one
 * product. Setting a key replaces its own factor, and a key that is unset or removed counts as 1.
 * Movement and gravity results are read straight after a change, while scales appear only after
 * Update.
 */
#include <gtest/gtest.h>

#include "client/game/components/avatar/data/RobotAvatarGravityData.h"
#include "client/game/components/avatar/data/RobotAvatarMovementData.h"
#include "client/game/components/avatar/data/RobotAvatarScaleData.h"

namespace tl {
namespace {

using Movement = RobotAvatarMovementData;
using Scale = RobotAvatarScaleData;

TEST(RobotDataTest, MovementFactorsMultiplyAndARemovedKeyCountsAsOne) {
    Movement movement;
    movement.SetMovementMultiplier(Movement::MULTIPLIER_FLATTEN, 0.5);
    movement.SetMovementMultiplier(Movement::MULTIPLIER_UNDERWATER, 0.5);
    movement.SetMovementMultiplier(Movement::MULTIPLIER_BEAR_TRAP, 0.2);
    // 0.5 * 0.5 * 0.2 = 0.05; the tolerance allows for floating-point rounding.
    EXPECT_NEAR(movement.pMovementMultiplier, 0.05, 1e-12);
    movement.RemoveMovementMultiplier(Movement::MULTIPLIER_UNDERWATER);
    // Without the underwater factor, 0.5 * 0.2 = 0.1 remains.
    EXPECT_NEAR(movement.pMovementMultiplier, 0.1, 1e-12);
    movement.RemoveMovementMultiplier(Movement::MULTIPLIER_BEAR_TRAP);
    movement.RemoveMovementMultiplier(Movement::MULTIPLIER_FLATTEN);
    // Compared exactly: with no factors left the product has to be 1 itself, without a rounding
    // remainder from earlier values.
    EXPECT_EQ(movement.pMovementMultiplier, 1);

    Movement jumping;
    jumping.SetJumpMultiplier(Movement::MULTIPLIER_PROPULSION, 1.8);
    EXPECT_EQ(jumping.pJumpMultiplier, 1.8) << "keys below the one set count as 1";
    EXPECT_EQ(jumping.pMovementMultiplier, 1) << "jump and movement factors are apart";
}

TEST(RobotDataTest, GravityIsTheProductOfItsFiveKinds) {
    RobotAvatarGravityData gravity;
    gravity.SetGravityMultiplier(RobotAvatarGravityData::GRAVITY_TYPE_WATER, 0.05);
    gravity.SetGravityMultiplier(RobotAvatarGravityData::GRAVITY_TYPE_DEFAULT, 2);
    EXPECT_NEAR(gravity.CombinedGravityMultiplier(), 0.1, 1e-12);
    // A factor of 1 is neutral, so setting it ends the water effect and leaves the default kind's
    // 2.
    gravity.SetGravityMultiplier(RobotAvatarGravityData::GRAVITY_TYPE_WATER, 1);
    EXPECT_EQ(gravity.CombinedGravityMultiplier(), 2);
}

TEST(RobotDataTest, ScalesArePublishedOnlyByUpdateAndTheDynamicOnesIncludeTheConstantOnes) {
    Scale scale;
    scale.ChangeConstantScale(Scale::CONSTANT_DANCE, 1, 1.5, 1);
    scale.ChangeDynamicScale(Scale::DYNAMIC_MOVEMENT_SCALE, 1.2, 0.8, 1.2);
    EXPECT_EQ(scale.pConstantScaleY, 1) << "nothing is published before the frame's update";
    scale.Update();
    EXPECT_EQ(scale.pConstantScaleY, 1.5);
    EXPECT_NEAR(scale.pDynamicScaleX, 1.2, 1e-12);
    // The constant 1.5 times the dynamic 0.8 gives 1.2; X and Z get 1.2 from the dynamic factor
    // alone.
    EXPECT_NEAR(scale.pDynamicScaleY, 1.2, 1e-12);
    EXPECT_NEAR(scale.pDynamicScaleZ, 1.2, 1e-12);

    scale.ChangeConstantScale(Scale::CONSTANT_SIZE_GADGET_SCALE, 2, 2, 2);
    scale.ChangeConstantScale(Scale::CONSTANT_FLATTEN_SCALE, 1, 0.5, 1);
    // Set and removed between two updates, the flatten factor never reaches the published scale.
    scale.RemoveConstantScale(Scale::CONSTANT_FLATTEN_SCALE);
    scale.Update();
    EXPECT_EQ(scale.pConstantScaleX, 2);
    // The dance factor from before still applies: 1.5 * 2 = 3. Had the flatten factor stayed, the
    // result would be 1.5.
    EXPECT_EQ(scale.pConstantScaleY, 3) << "removing one key keeps the others";
    // The dynamic factor also carries over from the first update: 3 * 0.8 = 2.4.
    EXPECT_NEAR(scale.pDynamicScaleY, 2.4, 1e-12);
}

}  // namespace
}  // namespace tl
