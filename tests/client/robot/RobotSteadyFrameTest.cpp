/*
 * Measures heap allocations over whole frames of a small crowd of robots, drawing included. The
 * robots are built and checked for the expected trails first, then one frame routine runs 200
 * times to fill pools and buffers and 90 more times under the allocation counter. Whatever is
 * added to that routine becomes part of the measurement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RobotTestSupport.h"
#include "client/game/components/avatar/chassis/RobotAvatarChassisTrailBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/projectiles/Trails3D.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

/// Robots on every chassis, three of them with trails, driving about with their chassis, animation and speech
/// behaviours: once warmed up, their frames allocate nothing, ribbons and trail particles included.
TEST(RobotSteadyFrameTest, FramesOfDrivingRobotsWithTrailsAllocateNothing) {
    test::RobotWorld world;
    // Drawing uses the GPU context without checking it, so the test stops here when none could be
    // created.
    ASSERT_TRUE(world.hasGpu());
    // One skin also lays ribbons, so that they are part of the frame.
    auto jetpack =
        As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetSkinForItem("body_jetpack", 113));
    // The catalogue is loaded once per program and its items are shared, so the old value is kept
    // to be put back at the end. The change is made before the robots are built.
    const std::string ribbonsBefore = jetpack->TrailMeshViewId;
    jetpack->TrailMeshViewId = "smoke";
    const std::vector<std::string> ids = {"vehicle.robot.bolt",   "vehicle.robot.tinker",   "vehicle.robot.chomp",
                                          "vehicle.robot.frosty", "vehicle.robot.sunny",    "vehicle.robot.rocket",
                                          "vehicle.robot.buzzy",  "vehicle.npc.horde_brute"};
    std::vector<Ref<RobotAvatar>> robots;
    for (size_t index = 0; index < ids.size(); ++index) {
        const Ref<RobotAvatar> robot = world.Robot(ids[index]);
        // The eight robots stand in a row 30 apart, from x = -100 to x = 110.
        robot->setPosition(static_cast<double>(index) * 30 - 100, 0, 40);
        robot->AddBodyBehaviors();
        robot->AddBehavior(New<RobotAvatarAnimationBehavior>());
        // Gives each robot its own negative number, from -2 down to -9.
        robot->AddBehavior(New<RobotAvatarActivityBehavior>(-static_cast<int32_t>(index) - 2));
        robots.push_back(robot);
    }
    int32_t trails = 0;
    int32_t ribbons = 0;
    for (const Ref<RobotAvatar>& robot : robots) {
        auto trail =
            As<RobotAvatarChassisTrailBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHASSIS_TRAIL));
        trails += trail ? 1 : 0;
        // Counts a pair or nothing, so the expected 2 means exactly one robot with both ribbons.
        ribbons += trail && trail->ribbon(0) && trail->ribbon(1) ? 2 : 0;
        EXPECT_TRUE(!trail || !trail->emitters().empty());
    }
    EXPECT_EQ(trails, 3);
    EXPECT_EQ(ribbons, 2);

    double time = 1000;
    auto frame = [&](int32_t number) {
        time += test::RobotWorld::FRAME_MS;
        DeltaTime::pLastTime = time;
        for (size_t index = 0; index < robots.size(); ++index) {
            RobotAvatar& robot = *robots[index];
            // The index shifts each robot by one radian, so they do not all turn round together. A
            // full swing takes about 3142 ms, or 185 frames, so the 200 warm-up frames cover
            // driving both ways.
            const double phase = time * 0.002 + static_cast<double>(index);
            robot.pMovementData.pForwardSpeed = std::sin(phase);
            // Strafing fills the first 30 of every 90 frames. The 90 measured frames hold one such
            // stretch and the change out of it.
            robot.pMovementData.pStrafeSpeed = number % 90 < 30 ? std::cos(phase) : 0;
            // The robots really move, by up to one unit a frame, instead of only reporting a
            // speed.
            robot.setPosition(robot.pPosition.x + robot.pMovementData.pForwardSpeed, 0, robot.pPosition.z);
            robot.Update(time, test::RobotWorld::FRAME_MS);
            robot.LateUpdate(time, test::RobotWorld::FRAME_MS);
        }
        world.Draw();
        ParticleManager::GetInstance()->Update(time, test::RobotWorld::FRAME_MS, true);
        KorvaneRendererAlphaList::GetInstance()->Render();
    };
    for (int32_t warm = 0; warm < 200; ++warm) {
        frame(warm);
    }
    // The counter is a running total, so only the difference across the measured frames matters.
    // It is read after the warm-up, whose allocations are allowed.
    const int64_t before = test::CountedAllocations();
    for (int32_t steady = 0; steady < 90; ++steady) {
        frame(steady);
    }
    EXPECT_EQ(test::CountedAllocations() - before, 0);
    for (const Ref<RobotAvatar>& robot : robots) {
        robot->Dispose();
    }
    // The checks after the change are EXPECTs, which do not leave the test when they fail, so the
    // shared item is still restored.
    jetpack->TrailMeshViewId = ribbonsBefore;
}

}  // namespace
}  // namespace tl
