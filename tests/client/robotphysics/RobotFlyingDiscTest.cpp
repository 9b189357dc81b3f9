/*
 * Checks when a robot gets a flying disc and when that disc makes a noise, using sounds made up by
 * the fixture. One test sends a robot through a remote roster bound to a scene of a chosen game
 * mode, so the roster decides whether the disc is attached. The other adds the behaviour by hand
 * and drives it with the movement data's jump flag. Both read the sounds back from the shared
 * Sound3DHandler, which has to be emptied between passes for the exact counts to hold.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/Json.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarFlyingDiscBehavior.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/GameRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/sound/SoundFixture.h"

namespace tl {
namespace {

constexpr int32_t BATTLE_MODE = 0;
constexpr int32_t VIP_GARDEN_MODE = 6;
constexpr const char* THRUST = "sound.effects.vip_disc_thrust";
constexpr const char* WHOOSH = "sound.effects.vip_disc_spawn";

/// A play scene of one game mode and nothing else.
class ModeScene final : public GameScene {
public:
    explicit ModeScene(int32_t mode) : GameScene(Value()), mMode(mode) {}
    std::string sceneName() const override { return "ModeScene"; }
    // The scenes of the roster test differ in this value alone, so a difference in what the
    // joining robot rides comes from the mode.
    int32_t gameMode() const override { return mMode; }

private:
    int32_t mMode;
};

// Fills the shared catalogue from a relative path, so the tests have to run from the directory
// that contains content/.
void LoadStarterGameModes() {
    std::ifstream in("content/catalogues/gameModes.json");
    std::stringstream text;
    text << in.rdbuf();
    CatalogsModel::pGameModeCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

// Counts the sounds that the handler holds at this moment, not a running total; a sound without a
// config counts as 0.
int32_t Played(const std::string& path) {
    int32_t count = 0;
    for (const Ref<Sound3D>& sound : Sound3DHandler::GetInstance()->sounds()) {
        count += sound->soundConfig() && sound->soundConfig()->pPath == path ? 1 : 0;
    }
    return count;
}

class RobotFlyingDiscTest : public test::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        LoadStarterGameModes();
        // Both paths need a sound before a disc exists, as the tests look for them by exactly
        // these names.
        for (const char* path : {THRUST, WHOOSH}) {
            MakeSound(path, 3, 20, Tone(2000));
        }
    }
    // Emptying the handler here also covers a test that a failed ASSERT ended before its own
    // Clean.
    void TearDown() override {
        Sound3DHandler::GetInstance()->Clean();
        SoundTest::TearDown();
    }

    /// Another player's robot as the roster of a scene of `mode` takes it in.
    static Ref<RobotAvatar> JoinedRobotIn(const Ref<GameRemoteRobotController>& roster) {
        auto record = New<GameModeUserData>();
        record->SmartfoxUserId = 7;
        record->ActorId = 107;
        return roster->Add(record, New<RobotAvatar>());
    }
};

// In the VIP garden, whose game mode flies for good, a robot that joins rides the golden disc, with a whoosh and
// light gravity; in a battle it rides nothing.
TEST_F(RobotFlyingDiscTest, ARobotRidesTheDiscOnlyInAModeThatFliesForGood) {
    struct Case {
        int32_t mode;
        bool rides;
    };
    for (const Case& mode : {Case{VIP_GARDEN_MODE, true}, Case{BATTLE_MODE, false}}) {
        SCOPED_TRACE(mode.mode);
        const Ref<GameScene> scene = New<ModeScene>(mode.mode);
        const Ref<GameRemoteRobotController> roster = New<GameRemoteRobotController>(scene);
        const Ref<RobotAvatar> robot = JoinedRobotIn(roster);
        ASSERT_TRUE(robot);
        // Without the behaviour this is expected to be empty, which is the passing result for the
        // battle mode.
        const auto disc = As<RobotAvatarFlyingDiscBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_FLYING));
        EXPECT_EQ(static_cast<bool>(disc), mode.rides);
        EXPECT_EQ(robot->pGravityData.CombinedGravityMultiplier(),
                  mode.rides ? RobotAvatarFlyingBaseBehavior::DISC_GRAVITY : 1);
        if (disc) {
            ASSERT_TRUE(disc->disc());
            EXPECT_EQ(disc->disc()->parent(), robot);
        }
        EXPECT_EQ(Played(WHOOSH), mode.rides ? 1 : 0);
        roster->Dispose();
        // A whoosh left over from the garden pass would be counted in the battle pass, which
        // expects 0.
        Sound3DHandler::GetInstance()->Clean();
    }
}

// The own robot's disc roars at each of its jumps; another player's, whose jumps this client does not see, keeps
// quiet.
TEST_F(RobotFlyingDiscTest, OnlyTheOwnRobotsDiscRoarsAtItsJumps) {
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own);
        const Ref<RobotAvatar> robot = New<RobotAvatar>();
        const Ref<RobotAvatarFlyingDiscBehavior> disc = New<RobotAvatarFlyingDiscBehavior>(own);
        robot->AddBehavior(disc);
        robot->Update(0, 16);
        EXPECT_EQ(disc->thrusts(), 0);
        // The flag is up for one update and down for the next, so the own disc's count goes 0, 1,
        // 1: one roar a jump, not one a frame.
        robot->pMovementData.pJumpedThisFrame = true;
        robot->Update(16, 16);
        robot->pMovementData.pJumpedThisFrame = false;
        robot->Update(32, 16);
        EXPECT_EQ(disc->thrusts(), own ? 1 : 0);
        EXPECT_EQ(Played(THRUST), own ? 1 : 0);
        robot->Dispose();
        // The reference still held here keeps the robot readable after Dispose.
        EXPECT_EQ(robot->pGravityData.CombinedGravityMultiplier(), 1) << "the light gravity leaves with the disc";
        Sound3DHandler::GetInstance()->Clean();
    }
}

}  // namespace
}  // namespace tl
