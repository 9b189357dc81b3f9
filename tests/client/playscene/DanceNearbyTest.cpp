/*
 * These tests run a dance behaviour that sits on a player object and rhythmically stretches robots
 * and pets near it. Each test places two avatars just inside the range and puts them directly on
 * the scene's roster lists, where the behaviour finds them. A local step function then updates
 * avatars, player and world in a fixed order. Range is looked at again only about once a second,
 * so the step lengths decide when an avatar that was moved away drops out.
 */
#include <gtest/gtest.h>

#include "PlaySceneTestWorlds.h"
#include "PlaySceneWorld.h"
#include "PlaygroundScene.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetAvatarScaleData.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/worlditems/music/DanceNearbyBehavior.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

TEST(DanceNearbyTest, RobotsWithinRangeDanceOutOfPhaseAndStopAfterLeaving) {
    test::PlaySceneWorld world;
    // A machine without a graphics context fails the test instead of skipping it, because the
    // scene cannot be entered without one.
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow());
    ASSERT_TRUE(scene);
    auto player = New<GameObject>();
    player->setPosition(100, 48, 100);
    auto music = New<DanceNearbyBehavior>(nullptr);
    player->AddBehavior(music);
    std::vector<Ref<RobotAvatar>> robots;
    for (int32_t id : {1, 2}) {
        auto robot = New<RobotAvatar>();
        robot->pRobotVO = test::RobotRecord(test::PLAYER_ACTOR_ID + id);
        robot->pGameModeData = test::Participant(id, test::PLAYER_ACTOR_ID + id);
        // 49.9 units away in three dimensions: inside the default range of 50.
        robot->setPosition(100, 48 + 30, 100 + 39.9);
        // On the roster's list without its behaviour set, so that only the dance changes its scale.
        scene->pRemoteRobotController->pAvatarList.push_back(robot);
        robots.push_back(robot);
    }
    auto step = [&](double ms) {
        // Robots update before the player, so the dance writes its stretch after them and the
        // expectations read the dance's value. The reverse order could reset the stretch before it
        // is read.
        for (const Ref<RobotAvatar>& robot : robots) {
            robot->Update(0, 0);
        }
        player->Update(DeltaTime::pLastTime, ms);
        world.frame();
    };
    // The first step already makes a search, and both robots stand at sqrt(30² + 39.9²) = 49.92
    // units, under the limit of 50.
    step(16);
    ASSERT_EQ(music->nearbyRobots().size(), 2u);
    EXPECT_NE(robots[0]->pScaleData.pDynamicScaleY, robots[1]->pScaleData.pDynamicScaleY);
    // This is 100 units from the player, twice the range, yet the robot stays on the list until
    // the next search.
    robots[0]->setPosition(100, 48, 200);
    step(500);
    EXPECT_EQ(music->nearbyRobots().size(), 2u) << "the next search comes a second after the last";
    // Together with the previous step this makes 500 + 600 = 1100 ms since the first search, so a
    // new one is due and finds one robot.
    step(600);
    EXPECT_EQ(music->nearbyRobots().size(), 1u);
    EXPECT_DOUBLE_EQ(robots[0]->pScaleData.pDynamicScaleY, 1);
    player->Dispose();
    // Disposing the player ends the dance, and one more update of the robot is enough to bring its
    // stretch back to 1.
    robots[1]->Update(0, 0);
    EXPECT_DOUBLE_EQ(robots[1]->pScaleData.pDynamicScaleY, 1);
}

TEST(DanceNearbyTest, PetsWithinRangeDanceOnTopOfTheirSizeAndStopAfterLeaving) {
    test::PlaySceneWorld world;
    if (!world.hasGpu()) {
        GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
    }
    Ref<test::PlaygroundScene> scene = test::EnterPlayground(world, test::FlatMeadow());
    ASSERT_TRUE(scene);
    auto player = New<GameObject>();
    player->setPosition(100, 48, 100);
    auto music = New<DanceNearbyBehavior>(nullptr);
    player->AddBehavior(music);
    std::vector<Ref<PetAvatar>> pets;
    for (int32_t contentId : {31, 32}) {
        auto record = New<UserPetValueObject>();
        record->ContentId = contentId;
        record->OwnerId = test::PLAYER_ACTOR_ID + contentId;
        auto pet = New<PetAvatar>();
        pet->Init(record);
        // The offset is flat this time, 30 along x and 39.9 along z, which gives the same 49.92
        // units.
        pet->setPosition(100 + 30, 48, 100 + 39.9);
        // On the roster's list without its behaviour set, so that only the dance and the spray change its scale.
        scene->pRemotePetController->pPets.push_back(pet);
        pets.push_back(pet);
    }
    // The first pet has been sprayed to one and a half times its size: the dance stretches it on top of that.
    pets[0]->pScaleData->ChangeScale(PetAvatarScaleData::SIZE_GADGET, 1.5, 1.5, 1.5);
    auto step = [&](double ms) {
        for (const Ref<PetAvatar>& pet : pets) {
            pet->Update(0, 0);
        }
        player->Update(DeltaTime::pLastTime, ms);
        // The dance only changes the scale data; this update carries it to the body mesh. It must
        // follow the player's update, or the body would show the stretch of the step before.
        for (const Ref<PetAvatar>& pet : pets) {
            pet->pScaleData->Update();
        }
        world.frame();
    };
    auto bodyScale = [](const Ref<PetAvatar>& pet) {
        Vec3 scale;
        pet->pBody->getScale(scale);
        return scale;
    };
    step(16);
    ASSERT_EQ(music->nearbyPets().size(), 2u);
    // The spray is divided out before comparing, so a dance factor of 1.1 gives 1.65 / 1.5 = 1.1.
    // Without this the two heights would differ through the spray alone.
    EXPECT_NE(pets[0]->pScaleData->pScaleY / 1.5, pets[1]->pScaleData->pScaleY) << "each pet dances in its own phase";
    EXPECT_NE(pets[1]->pScaleData->pScaleY, 1);
    EXPECT_DOUBLE_EQ(bodyScale(pets[0]).x, 1.5) << "the dance stretches only upwards";
    EXPECT_DOUBLE_EQ(bodyScale(pets[0]).y, pets[0]->pScaleData->pScaleY);
    EXPECT_NE(bodyScale(pets[0]).y, 1.5);
    pets[0]->setPosition(100, 48, 200);
    // A single step of more than 1000 ms covers the whole wait for the next search.
    step(1100);
    EXPECT_EQ(music->nearbyPets().size(), 1u);
    EXPECT_DOUBLE_EQ(bodyScale(pets[0]).y, 1.5) << "out of range, the pet keeps its sprayed size and stops dancing";
    player->Dispose();
    // No pet update is needed here: the scale data alone, without the dance, returns the unsprayed
    // pet to 1.
    pets[1]->pScaleData->Update();
    EXPECT_DOUBLE_EQ(bodyScale(pets[1]).y, 1) << "the music stops and so does the dance";
    for (const Ref<PetAvatar>& pet : pets) {
        pet->Dispose();
    }
}

}  // namespace
}  // namespace tl
