#include <gtest/gtest.h>

#include "LobbyNetWorld.h"
#include "base/ByteArray.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using test::ANN_ACTOR_ID;
using test::BOB_ACTOR_ID;
using test::LobbyNetFixture;
using test::Packed;
using test::RoomTestScene;
using test::WireTestClient;

using RoomPushesTest = LobbyNetFixture;

Ref<GameModeUserData> RecordOf(const RoomTestScene& scene, int32_t actorId) {
    return scene.pRemoteRobotController->GetGameUserByActorId(actorId);
}

Ref<RobotAvatar> RobotOf(const RoomTestScene& scene, int32_t actorId) {
    const Ref<GameModeUserData> record = RecordOf(scene, actorId);
    if (!record) {
        return nullptr;
    }
    const auto found = scene.pRemoteRobotController->pAvatarMap.find(record->SmartfoxUserId);
    return found != scene.pRemoteRobotController->pAvatarMap.end() ? found->second : nullptr;
}

int32_t BubbleLines(const RobotAvatar& robot) {
    const auto activity = As<RobotAvatarActivityBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
    return activity && activity->bubble() ? activity->bubble()->messageCount() : -1;
}

/// The "pls" bytes of one property of one player.
WireObject PropertyPush(int32_t userId, int8_t property, int32_t value, bool wide) {
    ByteArray bytes;
    bytes.writeInt(userId);
    bytes.writeByte(1);
    bytes.writeByte(property);
    if (wide) {
        bytes.writeShort(static_cast<int16_t>(value));
    } else {
        bytes.writeByte(static_cast<int8_t>(value));
    }
    WireObject push;
    push.putBytes("ba", bytes.bytes());
    return push;
}

TEST_F(RoomPushesTest, AnotherPlayerArrivesUnderTheAccountsNameMovesSpeaksAndLeaves) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID, Packed(100, 120));
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    const Ref<GameModeUserData> record = RecordOf(*scene, BOB_ACTOR_ID);
    EXPECT_EQ(record->Name(), "Bob") << "the account's name, not the one that the login claimed";
    EXPECT_EQ(record->State, 1);
    EXPECT_EQ(record->SocialRegion, "de");
    const Ref<RobotAvatar> robot = RobotOf(*scene, BOB_ACTOR_ID);
    EXPECT_NEAR(robot->position().x, 100, 1);
    EXPECT_NEAR(robot->position().z, 120, 1);

    // Strafe word 115247: 1.5 with its sign bit set, and angle bits that the client leaves alone.
    WireObject moved;
    moved.putInt("pxz", Packed(140, 120));
    moved.putInt("dxz", Packed(145, 120));
    moved.putInt("pdy", Packed(robot->position().y, robot->position().y));
    moved.putInt("sp", 372982);
    moved.putInt("j", 0);
    moved.putInt("st", 115247);
    bob->SendExtension("es", moved, 1);
    ASSERT_TRUE(frameUntil([&] { return robot->position().x > 139; }));
    EXPECT_DOUBLE_EQ(robot->pMovementData.pStrafeSpeed, -1.5);

    WireObject line;
    line.putText("txt", "<b>hi</b>");
    line.putText("ct", "Unknown");
    bob->SendExtension("sch2", line, 1);
    ASSERT_TRUE(frameUntil([&] { return BubbleLines(*robot) == 1; }));

    bob.reset();
    ASSERT_TRUE(frameUntil([&] { return !RecordOf(*scene, BOB_ACTOR_ID); }));
    EXPECT_FALSE(RobotOf(*scene, BOB_ACTOR_ID));
    EXPECT_TRUE(robot->pDisposed);
}

TEST_F(RoomPushesTest, ARobotRecordNamingThePlayersOwnActorStaysTheSendersRobot) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    const Ref<RobotAvatar> robot = RobotOf(*scene, BOB_ACTOR_ID);

    WireObject forged;
    forged.putInt("f", 77);
    forged.putInt("a", ANN_ACTOR_ID);
    forged.putText("r", "body_wheels");
    WireObject push;
    push.putInt("i", RecordOf(*scene, BOB_ACTOR_ID)->SmartfoxUserId);
    push.putObject("v", forged);
    Push("ov", push);
    EXPECT_EQ(robot->pRobotVO->OwnerId, BOB_ACTOR_ID);
    EXPECT_EQ(robot->pRobotVO->ContentId, 77) << "the new robot itself is taken";
    EXPECT_FALSE(robot->pRobotVO->isOwn());
    EXPECT_NE(scene->pMainUserRobot->pRobotVO->ContentId, 77) << "the player's own robot is never rebuilt from it";
}

TEST_F(RoomPushesTest, DeathHidesARobotOnceAndPlayingShowsItAgainWhateverTheOwnCameraSetting) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    const Ref<RobotAvatar> robot = RobotOf(*scene, BOB_ACTOR_ID);
    const int32_t bobId = RecordOf(*scene, BOB_ACTOR_ID)->SmartfoxUserId;

    Push("pls", PropertyPush(bobId, 5, 2, false));
    EXPECT_EQ(RecordOf(*scene, BOB_ACTOR_ID)->State, 2);
    EXPECT_EQ(robot->parent(), nullptr);
    EXPECT_TRUE(robot->avoidRendering());

    // The first-person view hides only the player's own robot.
    GameModels::pUser->Settings->UsingFirstPersonMode = true;
    Push("pls", PropertyPush(bobId, 5, 1, false));
    EXPECT_EQ(robot->parent(), scene->pKorvaneView);
    EXPECT_FALSE(robot->avoidRendering());

    Push("pls", PropertyPush(bobId, 2, 500, true));
    EXPECT_EQ(RecordOf(*scene, BOB_ACTOR_ID)->Health, 500);
    Push("pls", PropertyPush(bobId, 2, -20, true));
    EXPECT_EQ(RecordOf(*scene, BOB_ACTOR_ID)->Health, 0) << "a negative health is kept as 0";
}

}  // namespace
}  // namespace tl
