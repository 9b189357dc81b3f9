/*
 * Drives a robot's passive-skill behaviours frame by frame and checks the state, scale and drawing
 * of the shield and the floor rings. The fixture builds one robot and gives it game-mode data; the
 * shield test writes Shield and Health into that data and runs a frame before it looks at the
 * result. The far-to-near list is one shared instance, so its count is compared with the count
 * taken before the shield had anything to draw.
 */
#include <gtest/gtest.h>

#include "client/game/components/avatar/presentation/PassiveSkillMeshes.h"
#include "client/game/components/avatar/presentation/RobotAvatarFloorMarkerBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarShieldBehavior.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/robot/RobotTestSupport.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

using Shield = RobotAvatarShieldBehavior;

class PassiveSkillsTest : public testing::Test {
protected:
    void SetUp() override {
        world.RegisterModels("mesh");
        robot = world.Robot("vehicle.robot.bolt");
        robot->pGameModeData = New<GameModeUserData>();
        robot->pGameModeData->State = 1;
        // Health must start above 0, because the shield hides at once when it reaches 0, as the
        // end of the shield test shows.
        robot->pGameModeData->Health = 100;
        robot->pGameModeData->MaxHealth = 100;
    }
    // Runs before the members are destroyed, so the robot is disposed while its world still
    // exists.
    void TearDown() override { robot->Dispose(); }

    /// The scene with its far-to-near pass, where the spheres and rings draw.
    void Save(const std::string& name) {
        // Without a GPU no picture is saved, and the expectations around the call run all the
        // same.
        if (!world.hasGpu()) {
            return;
        }
        world.context()->clear(0.55, 0.8, 1.0, 1);
        world.scene()->render(world.camera());
        // The far-to-near pass comes after the scene, so see-through meshes blend over what is
        // already drawn, and before endFrame closes the picture.
        KorvaneRendererAlphaList::GetInstance()->Render();
        world.scene()->endFrame();
        test::SaveShownScreen(name, *world.context()->drawToBitmap());
    }

    /// Late frames until the shield settles in a state other than the animating ones, at most `limit`.
    int32_t FramesUntil(const Shield& shield, int32_t state, int32_t limit = 200) {
        // A frame runs before the first look, so the result counts from 1. It is -1 when the state
        // does not come within the limit, which lets EXPECT_GT with 0 serve as the timeout check.
        for (int32_t frame = 1; frame <= limit; ++frame) {
            world.Frames(*robot, 1);
            if (shield.state() == state) {
                return frame;
            }
        }
        return -1;
    }

    test::RobotWorld world;
    Ref<RobotAvatar> robot;
};

TEST_F(PassiveSkillsTest, TheShieldGrowsInPulsesWhenItRechargesAndGrowsOutWhenUsedUp) {
    auto shield = New<Shield>();
    robot->AddBehavior(shield);
    const Ref<KorvaneRendererAlphaList>& pass = KorvaneRendererAlphaList::GetInstance();
    const int32_t before = pass->count();
    robot->pGameModeData->Shield = 20;
    world.Frames(*robot, 1);
    EXPECT_EQ(shield->state(), Shield::STATE_IN);
    EXPECT_EQ(pass->count(), before + 1) << "the sphere draws in the far-to-near pass";
    // 300 ms of grow-in at 17 ms a frame, to scale 1 and alpha 0.3.
    EXPECT_GT(FramesUntil(*shield, Shield::STATE_IDLE), 15);
    EXPECT_DOUBLE_EQ(shield->sphere()->scaleValue(), 1);
    EXPECT_DOUBLE_EQ(shield->sphere()->alpha(), Shield::DEFAULT_ALPHA);
    Save("battle-shield");

    // A hit flashes; a rise while idle pulses three times and ends at the default scale.
    shield->DoHit();
    EXPECT_EQ(shield->state(), Shield::STATE_HIT_IN);
    EXPECT_GT(FramesUntil(*shield, Shield::STATE_IDLE), 0);
    // The rise from 20 to 30 has to come while the shield is idle, which is why the flash is run
    // to its end first.
    robot->pGameModeData->Shield = 30;
    world.Frames(*robot, 1);
    EXPECT_EQ(shield->state(), Shield::STATE_RELOADING);
    // Thirty frames are 510 ms, more than one pulse takes, so a shield that pulsed only once would
    // fail here.
    EXPECT_GT(FramesUntil(*shield, Shield::STATE_IDLE), 30) << "three pulses of 100 + 200 ms, the last 300";
    EXPECT_DOUBLE_EQ(shield->sphere()->scaleValue(), 1);

    // Used up with health left: grow-out to scale 2, then hidden and out of the pass.
    robot->pGameModeData->Shield = 0;
    world.Frames(*robot, 1);
    EXPECT_EQ(shield->state(), Shield::STATE_OUT);
    EXPECT_GT(FramesUntil(*shield, Shield::STATE_HIDDEN), 0);
    EXPECT_EQ(pass->count(), before);

    // Health at 0 hides it at once.
    robot->pGameModeData->Shield = 10;
    world.Frames(*robot, 2);
    // The shield has to be showing again first, or the hidden state expected below would prove
    // nothing.
    ASSERT_NE(shield->state(), Shield::STATE_HIDDEN);
    // Shield stays at 10, so the hiding comes from Health alone, and it takes one frame with no
    // grow-out in between.
    robot->pGameModeData->Health = 0;
    world.Frames(*robot, 1);
    EXPECT_EQ(shield->state(), Shield::STATE_HIDDEN);
}

TEST_F(PassiveSkillsTest, ARingReachesItsSizeSquaredTimesThirtyTwoAndShowsOnlyWhenShown) {
    // The size is squared and then scaled: 4 * 4 * 32 = 512.
    auto ring = New<RobotAvatarCircleOfDamageBehavior>(4);
    EXPECT_EQ(ring->rangeSquared(), 512);
    robot->AddBehavior(ring);
    world.Frames(*robot, 2);
    EXPECT_EQ(ring->state(), RobotAvatarFloorMarkerBehavior::STATE_HIDDEN) << "outside a play scene nobody is near";
    ring->Show();
    world.Frames(*robot, 30);
    EXPECT_EQ(ring->state(), RobotAvatarFloorMarkerBehavior::STATE_IDLE);
    EXPECT_TRUE(ring->ring()->drawn());
    Save("battle-ring");
    // Takes effect without another frame: the state and the drawn flag are read straight after the
    // call.
    robot->CleanMarkers();
    EXPECT_EQ(ring->state(), RobotAvatarFloorMarkerBehavior::STATE_HIDDEN);
    EXPECT_FALSE(ring->ring()->drawn());
}

TEST_F(PassiveSkillsTest, TheRobotGetsOneBehaviourForEachSkillThatShows) {
    const std::string text =
        test::RobotReadText(test::ROBOT_SOURCE / "content" / "catalogues" / "carPassiveSkills.json");
    CatalogsModel::pVehiclePassiveSkillsCatalog->MarkToRefresh();
    CatalogsModel::pVehiclePassiveSkillsCatalog->LoadFromObject(ParseJson(text).value(), std::nullopt);
    // The parsed ids are set directly, so no skill text is read here. They have to be in place
    // before AddPassiveSkillsBehaviors looks them up in the catalogue loaded above.
    robot->pRobotVO->ParsedPassiveSkills = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2, 3, 4, 0});
    robot->AddPassiveSkillsBehaviors();
    EXPECT_EQ(robot->GetBehaviorListByUniqueId(BehaviorType::BEHAVIOR_SHIELD).size(), 1u) << "two shields, one sphere";
    const auto ring =
        As<RobotAvatarFloorMarkerBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CIRCLE_OF_DAMAGE));
    ASSERT_TRUE(ring);
    // The published 48 is divided by 16 to give 3 cells, and 3 * 3 * 32 = 288.
    EXPECT_EQ(ring->rangeSquared(), 3 * 3 * 32) << "48 published is 3 cells";
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CIRCLE_OF_VIRUS));
}

}  // namespace
}  // namespace tl
