/*
 * Checks what a room's pushes do to the players, pets, drops, effects and chat lines of a running
 * scene. The helpers build the messages with the room's short keys and packed bytes, and Push
 * hands them to the game, after which a test reads the result at once or some frames later. A
 * player has two sides here, the stored record and the robot in view, and both are found through
 * the user id that the server gave. Where another player is needed, Bob joins through a wire
 * client of his own, so his coming and going are waited for with frameUntil. The own player is the
 * one with ANN_ACTOR_ID.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "LobbyNetWorld.h"
#include "base/ByteArray.h"
#include "base/Json.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarMotionEffectBehaviors.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/drops/GameDrop.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/socialitems/ZozozaVadmRoomEffectBehaviors.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameCommandHandler.h"
#include "client/input/InputScheme.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PowerUpsCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/chat/ChatMessages.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/room/GameInitialReceiveEntityEffectData.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/Clock.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

using test::ANN_ACTOR_ID;
using test::BOB_ACTOR_ID;
using test::LobbyNetFixture;
using test::Packed;
using test::RoomTestScene;
using test::SocialItem;
using test::WireTestClient;

/// The room effect that lowers the gravity of every robot.
constexpr int32_t LOW_GRAVITY = 2;

using RoomPushesTest = LobbyNetFixture;

// Null while the player is not in the room, so the tests use it to wait for a departure as well.
Ref<GameModeUserData> RecordOf(const RoomTestScene& scene, int32_t actorId) {
    return scene.pRemoteRobotController->GetGameUserByActorId(actorId);
}

// Takes two steps, from the actor id to the record and from the record's user id to the robot, as
// the map of robots knows no actor ids. Null when either is missing, which lets a test wait for
// the robot and not just for the record.
Ref<RobotAvatar> RobotOf(const RoomTestScene& scene, int32_t actorId) {
    const Ref<GameModeUserData> record = RecordOf(scene, actorId);
    if (!record) {
        return nullptr;
    }
    const auto found = scene.pRemoteRobotController->pAvatarMap.find(record->SmartfoxUserId);
    return found != scene.pRemoteRobotController->pAvatarMap.end() ? found->second : nullptr;
}

// Returns -1 when the robot has no activity behavior or no bubble yet, which keeps that apart from
// a bubble with 0 lines.
int32_t BubbleLines(const RobotAvatar& robot) {
    const auto activity = As<RobotAvatarActivityBehavior>(robot.GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
    return activity && activity->bubble() ? activity->bubble()->messageCount() : -1;
}

/// The "pls" bytes of one property of one player.
WireObject PropertyPush(int32_t userId, int8_t property, int32_t value, bool wide) {
    // The bytes are the user id, a count of one, the property and its value. Nothing in them tells
    // how long the value is, so `wide` has to fit the property: the tests send health (2) as a
    // short and state (5) as a byte. Health 500 makes 4 + 1 + 1 + 2 = 8 bytes.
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

/// One robot's entry of "es", as the room relays it: each key a list of one.
WireObject PositionPush(int32_t userId, double x, double y, double z, int32_t jump) {
    WireObject push;
    push.putArray("u", {WireValue::Int(userId)});
    // Packed puts two coordinates into one number: x and z here, and y twice in "pdy", so the
    // robot has no height to climb or fall.
    push.putArray("pxz", {WireValue::Int(Packed(x, z))});
    // The second point lies 5 further along x than the position itself.
    push.putArray("dxz", {WireValue::Int(Packed(x + 5, z))});
    push.putArray("pdy", {WireValue::Int(Packed(y, y))});
    push.putArray("sp", {WireValue::Int(0)});
    push.putArray("j", {WireValue::Int(jump)});
    push.putArray("st", {WireValue::Int(0)});
    return push;
}

TEST_F(RoomPushesTest, AnotherPlayerArrivesUnderTheAccountsNameMovesSpeaksAndLeaves) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    std::unique_ptr<WireTestClient> bobLobby;
    // Bob joins at x 100, z 120, the place that his robot is checked against below.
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
    // What a player sends holds plain values and no user id. The form that the room relays, as
    // PositionPush builds it, has the id in "u" and each value in a list.
    moved.putInt("pxz", Packed(140, 120));
    moved.putInt("dxz", Packed(145, 120));
    moved.putInt("pdy", Packed(robot->position().y, robot->position().y));
    moved.putInt("sp", 372982);
    moved.putInt("j", 0);
    moved.putInt("st", 115247);
    bob->SendExtension("es", moved, 1);
    // Waits until the robot is past 139 and not for exactly 140, so that the test does not hang on
    // the last bit of the way.
    ASSERT_TRUE(frameUntil([&] { return robot->position().x > 139; }));
    EXPECT_DOUBLE_EQ(robot->pMovementData.pStrafeSpeed, -1.5);

    WireObject line;
    line.putText("txt", "<b>hi</b>");
    line.putText("ct", "Unknown");
    bob->SendExtension("sch2", line, 1);
    ASSERT_TRUE(frameUntil([&] { return BubbleLines(*robot) == 1; }));

    // Dropping the client is how Bob leaves. The record goes once the room has told so, which
    // takes some frames.
    bob.reset();
    ASSERT_TRUE(frameUntil([&] { return !RecordOf(*scene, BOB_ACTOR_ID); }));
    EXPECT_FALSE(RobotOf(*scene, BOB_ACTOR_ID));
    // The reference taken earlier still holds the robot, so its disposal can be seen after the
    // roster has forgotten it.
    EXPECT_TRUE(robot->pDisposed);
}

TEST_F(RoomPushesTest, ARobotRecordNamingThePlayersOwnActorStaysTheSendersRobot) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    const Ref<RobotAvatar> robot = RobotOf(*scene, BOB_ACTOR_ID);

    // The record claims Ann as its owner, while the message around it names Bob as the sender in
    // "i". The sender has to win: the content id 77 is taken over, the owner is not.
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
    // Were the claimed actor id used to find the robot, the new body would land on the player's
    // own robot, and its content id would be 77.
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

    // Property 5 with the value 2 is a death. The robot leaves its parent and is also barred from
    // rendering, and the record keeps the state.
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
    // -20 fits the signed short, so it reaches the game as a negative number and is raised to 0
    // there.
    Push("pls", PropertyPush(bobId, 2, -20, true));
    EXPECT_EQ(RecordOf(*scene, BOB_ACTOR_ID)->Health, 0) << "a negative health is kept as 0";
}

TEST_F(RoomPushesTest, TheOwnRobotsLossAndGainOfHealthRiseAsNumbersOverThePlayView) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    const Ref<FloatingTextNotificationDisplayer>& numbers = scene->pDamageNotificationDisplayer;
    ASSERT_TRUE(numbers);
    const int32_t ownId = scene->pMainUserRobot->pGameModeData->SmartfoxUserId;
    // Brings the health to 0 so that the next push starts from nothing, whatever the robot had on
    // entering.
    Push("pls", PropertyPush(ownId, 2, 0, true));
    // Counted only after that push, which may itself have put a number on the view. The later
    // counts are measured against this one.
    const int32_t shown = numbers->activeCount();
    Push("pls", PropertyPush(ownId, 2, 400, true));
    EXPECT_EQ(numbers->activeCount(), shown) << "health given from nothing is a respawn, not a gain";

    // From 400 to 250 is a loss shown as -150, and from there to 300 a gain shown as +50. The
    // newest number is the last of the active ones.
    Push("pls", PropertyPush(ownId, 2, 250, true));
    ASSERT_EQ(numbers->activeCount(), shown + 1);
    EXPECT_EQ(numbers->active().back()->kind(), FloatingTextNotificationDisplayer::KIND_DAMAGE);
    EXPECT_EQ(numbers->active().back()->textField()->text(), "-150");
    Push("pls", PropertyPush(ownId, 2, 300, true));
    ASSERT_EQ(numbers->activeCount(), shown + 2);
    EXPECT_EQ(numbers->active().back()->kind(), FloatingTextNotificationDisplayer::KIND_HEALTH);
    EXPECT_EQ(numbers->active().back()->textField()->text(), "+50");

    // No push takes the numbers away, so the list empties only because each of them runs to its
    // end.
    ASSERT_TRUE(frameUntil([&] { return numbers->activeCount() == 0; })) << "each number finishes on its own";
}

/// Another player's entry in "ej" and "ouib", as the room writes it.
WireObject PlayerEntry(int32_t userId, int32_t actorId, const std::string& name, int32_t activity) {
    // "id" is the server's user id and "aid" the account's actor id. The tests need both, for
    // records are looked up by the one and robots kept under the other.
    WireObject entry;
    entry.putInt("id", userId);
    entry.putInt("aid", actorId);
    entry.putText("n", name);
    entry.putLong("ac", activity);
    return entry;
}

TEST_F(RoomPushesTest, RepeatedEntriesSnapshotsAndListeningAddNothingTwiceAndAPlayerWhoLeavesTakesTheirPet) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    const BaseRemoteRobotController& roster = *scene->pRemoteRobotController;
    const Ref<GameModeUserData> record = RecordOf(*scene, BOB_ACTOR_ID);
    const Ref<RobotAvatar> robot = RobotOf(*scene, BOB_ACTOR_ID);
    const int32_t bobId = record->SmartfoxUserId;
    // Taken before the repeats, so that a second robot for Bob would show as a larger list.
    const size_t robots = roster.pAvatarList.size();

    struct Repeat {
        const char* what;
        std::function<void()> push;
    };
    // Differs from the stored record in two ways on purpose. The name "Robert" must not replace
    // "Bob", while the opened photo mode must reach the robot.
    const WireObject again = PlayerEntry(bobId, BOB_ACTOR_ID, "Robert", RobotAvatar::ACTIVITY_PHOTO_MODE_OPENED);
    // The same entry comes in three shapes: bare, in a list under "users", and in a whole room
    // snapshot. The lambdas hold `again` by reference, which is fine as they run within this test.
    const std::vector<Repeat> repeats = {
        {"a second entry",
         [&] {
             Push("ej", again);
         }},
        {"an entry in a list",
         [&] {
             WireObject entries;
             entries.putArray("users", {WireValue::FromObject(again)});
             Push("ej", entries);
         }},
        {"a snapshot naming the player",
         [&] {
             WireObject snapshot;
             snapshot.putArray("users", {WireValue::FromObject(again)});
             snapshot.putArray("pets", {});
             Push("ouib", snapshot);
         }},
    };
    for (const Repeat& repeat : repeats) {
        SCOPED_TRACE(repeat.what);
        repeat.push();
        frames(2);
        EXPECT_EQ(roster.pAvatarList.size(), robots) << "no second robot";
        EXPECT_EQ(RecordOf(*scene, BOB_ACTOR_ID), record) << "the stored record stays";
        EXPECT_EQ(record->Name(), "Bob");
        EXPECT_EQ(RobotOf(*scene, BOB_ACTOR_ID), robot);
        EXPECT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_FRONT_PROP))
            << "the activity is the new record's";
        // Puts the activity back, so that the next repeat has to bring the front prop again and
        // cannot pass on what the last one left.
        robot->UpdateActivity(RobotAvatar::ACTIVITY_PHOTO_MODE_CLOSED);
    }

    // A property without value bytes is passed over and the stream goes on with the next one.
    ByteArray bytes;
    bytes.writeInt(bobId);
    // Two properties follow: number 3, which has no value bytes, then number 2 with the short 444.
    // If the reader stopped at 3 or took the next byte as its value, the health would not come out
    // as 444.
    bytes.writeByte(2);
    bytes.writeByte(3);
    bytes.writeByte(2);
    bytes.writeShort(444);
    WireObject properties;
    properties.putBytes("ba", bytes.bytes());
    Push("pls", properties);
    EXPECT_EQ(record->Health, 444);

    // Listening again after a stop leaves one receiver a command.
    const Ref<SFSGameConnection> connection = getGameConnection(test::CHAT_ROOM_MODE);
    // A stop that left a receiver behind would make two after the new start, and each push of that
    // command would then be handled twice.
    scene->pCommandHandler->StopListening();
    scene->pCommandHandler->StartListening();
    for (const char* command : {"ouib", "pls", "dn", "ej", "fp", "dip", "iwwi"}) {
        EXPECT_EQ(connection->pExtensionReceiveHandler->registered(command).size(), 1U) << command;
    }

    WireObject pet;
    // A pet names its owner by actor id, not by the server's user id that "u" holds in the relayed
    // positions.
    pet.putInt("u", BOB_ACTOR_ID);
    pet.putInt("id", 901);
    pet.putText("n", "Rex");
    pet.putFloat("x", static_cast<float>(robot->position().x + 20));
    pet.putFloat("y", static_cast<float>(robot->position().y));
    pet.putFloat("z", static_cast<float>(robot->position().z));
    Push("fp", pet);
    const Ref<PetAvatar> rex = scene->pRemotePetController->GetPetByContentId(901);
    ASSERT_TRUE(rex);
    bob.reset();
    ASSERT_TRUE(frameUntil([&] { return !RecordOf(*scene, BOB_ACTOR_ID); }));
    EXPECT_FALSE(scene->pRemotePetController->GetPetByContentId(901)) << "the pet leaves with its owner";
    EXPECT_FALSE(scene->pRemotePetController->GetPetByOwnerId(BOB_ACTOR_ID));
    // The reference keeps the pet's object after the controller has dropped it, so the test can
    // see that it has also left the view.
    EXPECT_EQ(rex->parent(), nullptr);
}

/// A room snapshot with nobody else in the room and a low-gravity effect for each end time.
WireObject RoomEffectsSnapshot(const std::vector<int64_t>& ends) {
    WireValue::Array effects;
    // One effect of the same item is written for each end time. With no end times the list under
    // "re" is still there, but empty.
    for (const int64_t end : ends) {
        WireObject effect;
        effect.putInt("ui", LOW_GRAVITY);
        effect.putLong("e", end);
        effects.push_back(WireValue::FromObject(effect));
    }
    WireObject snapshot;
    snapshot.putArray("users", {});
    snapshot.putArray("pets", {});
    snapshot.putArray("re", std::move(effects));
    return snapshot;
}

// Counts by type: the cast gives null for a behavior of another kind. The result tells how many
// gravity effects run on the arena, so a snapshot that stacked them would show 2.
size_t RunningGravities(const Arena& arena) {
    return std::ranges::count_if(arena.behaviors(), [](const Ref<Behavior>& behavior) {
        return As<ZozozaVadmRoomGravityBehavior>(behavior) != nullptr;
    });
}

TEST_F(RoomPushesTest, ASnapshotsRoomEffectRunsOnlyWhenItEndsAfterNowAndARepeatedSnapshotReplacesTheRunningOnes) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    // Without this item in the catalogue no effect could start, and the cases that expect 0 would
    // hold for the wrong reason.
    ASSERT_TRUE(SocialItem(LOW_GRAVITY));
    // The device's clock stands still, so that "now" is the same for the test and the snapshot.
    const int64_t now = Clock::WallMs();
    // With the clock held at `now`, an effect ending at `now` is exactly at the limit. On a
    // running clock it would be past its end by the time the push is handled, and the limit would
    // go untested.
    Clock::SetWallMs(now);
    struct Snapshot {
        const char* what;
        std::vector<int64_t> ends;
        size_t running;
    };
    // The cases run one after another in the same room, so their order counts. The third expects 1
    // and not 2 because the effect of the second is replaced, and the last one clears what the
    // fourth left running.
    const std::vector<Snapshot> snapshots = {
        {"an effect that ends now", {now}, 0},
        {"one that ends later", {now + 60'000}, 1},
        {"the same snapshot again", {now + 60'000}, 1},
        {"one that ends now beside one that ends later", {now, now + 60'000}, 1},
        {"a snapshot without effects", {}, 0},
    };
    for (const Snapshot& snapshot : snapshots) {
        Push("ouib", RoomEffectsSnapshot(snapshot.ends));
        EXPECT_EQ(RunningGravities(*scene->pArena), snapshot.running) << snapshot.what;
    }
}

/// A robot of the room's snapshot as the test saw it join.
struct Arrival {
    // Counted from 1, since the frame's own entry is in joinedInFrame before the arrival is
    // written down.
    size_t frame;
    int32_t actorId;
    // Measured on the ground, in x and z, from where the own robot stands in that frame.
    double distance;
};

TEST_F(RoomPushesTest, TheRoomsPlayersJoinAFewAFrameNearestFirstInTheRoomsOrderAndAPushAboutAWaitingOneFindsItsRobot) {
    // Nine players are in the room before the own player enters, in a row that leads away from the meadow's middle.
    constexpr int32_t PLAYERS = 9;
    constexpr int32_t FIRST_ACTOR = 700;
    std::vector<std::unique_ptr<WireTestClient>> lobbies(PLAYERS);
    std::vector<std::unique_ptr<WireTestClient>> players;
    for (int32_t index = 0; index < PLAYERS; ++index) {
        const std::string profile = "p-row-" + std::to_string(index);
        // The account has to exist before Peer logs in with the same profile and actor id.
        ASSERT_TRUE(lobby->CreateAccount(Claims(profile, FIRST_ACTOR + index), "Row" + std::to_string(index), "de"));
        // Every other one at the far end, so that the room's order is not the order of distance.
        const int32_t step = index % 2 == 0 ? index : PLAYERS + index;
        players.push_back(Peer(lobbies[index], profile, FIRST_ACTOR + index, Packed(20 + 6 * step, 20)));
    }

    // The snapshot comes while the join still waits for the world's data, so the players start joining within
    // EnterRoom's frames, as many of them as the machine is slow: every frame is watched, from the first.
    size_t joined = 1;  // the own robot, which the scene adds before the room's snapshot
    std::vector<size_t> joinedInFrame;
    std::vector<Arrival> arrivals;
    Ref<GameModeUserData> waiting;
    bool joinedOnPush = false;
    // This runs between frames, within EnterRoom too, so it can be called before there is a scene,
    // a command handler or a roster, and it returns early then.
    betweenFrames = [&] {
        const Ref<RoomTestScene> scene = RoomTestScene::current();
        if (!scene || !scene->pCommandHandler || !scene->pRemoteRobotController) {
            return;
        }
        const BaseRemoteRobotController& roster = *scene->pRemoteRobotController;
        const Vec3 own = scene->pMainUserRobot->position();
        // The robots added since the last call. The list does not shrink in this test, as nobody
        // leaves, so the difference cannot fall below 0.
        joinedInFrame.push_back(roster.pAvatarList.size() - joined);
        // Goes on from where the last call stopped, so each robot is noted once and in the order
        // of joining.
        for (; joined < roster.pAvatarList.size(); ++joined) {
            const RobotAvatar& robot = *roster.pAvatarList[joined];
            const Vec3 at = robot.position();
            arrivals.push_back(
                {joinedInFrame.size(), robot.pGameModeData->ActorId, std::hypot(at.x - own.x, at.z - own.z)});
        }
        // The room's push about the last one waiting reaches its robot, which joins for it.
        const Ref<GameCommandHandler>& handler = scene->pCommandHandler;
        // Acts a single time, in the frame that leaves exactly one player waiting, and `waiting`
        // being set keeps it from acting again. The limit per frame is not upset: this robot is
        // counted in the next call, when nobody else is left to join.
        if (!waiting && handler->arrivingPlayers().size() == 1) {
            waiting = handler->arrivingPlayers().front();
            Push("pls", PropertyPush(waiting->SmartfoxUserId, 2, 321, true));
            // Read straight after the push, before another frame could add the player in the usual
            // way, so it tells whether the push itself did.
            joinedOnPush = !handler->hasArrivingPlayers() && roster.pAvatarMap.contains(waiting->SmartfoxUserId);
        }
    };
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    const BaseRemoteRobotController& roster = *scene->pRemoteRobotController;
    ASSERT_TRUE(frameUntil([&] { return roster.pAvatarList.size() == static_cast<size_t>(PLAYERS + 1); }));
    // The hook holds this test's local variables by reference, so it is taken off once the
    // watching is done.
    betweenFrames = nullptr;

    ASSERT_EQ(roster.pAvatarList.front(), scene->pMainUserRobot) << "the own robot came first";
    for (size_t frame = 0; frame < joinedInFrame.size(); ++frame) {
        EXPECT_LE(joinedInFrame[frame], static_cast<size_t>(GameCommandHandler::ARRIVING_PLAYERS_A_FRAME))
            << "frame " << frame;
    }
    // The room lists the players in the order they came in, which is the order of their actor ids here.
    for (size_t later = 1; later < arrivals.size(); ++later) {
        // Compares every pair of arrivals. They were noted as they came, so the earlier one is
        // from the same frame or from one before.
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const Arrival& first = arrivals[earlier];
            const Arrival& second = arrivals[later];
            if (first.frame < second.frame) {
                // Players of different frames must come in the order of distance. The 1 of slack
                // leaves room for small shifts, as the distances are taken in different frames.
                EXPECT_LE(first.distance, second.distance + 1)
                    << "the nearest join first: actor " << first.actorId << " before " << second.actorId;
            } else {
                // Within one frame the distance no longer counts. The ids rise with the order of
                // joining the room, so the smaller one has to come first.
                EXPECT_LT(first.actorId, second.actorId) << "the room's order within frame " << first.frame;
            }
        }
    }
    ASSERT_TRUE(waiting) << "no frame left one player waiting; another push of the room added them all";
    EXPECT_TRUE(joinedOnPush);
    // The value from the push has to be on the record of the robot that joined for it, which shows
    // that the push was applied and not just used to let the player in.
    EXPECT_EQ(roster.pAvatarMap.at(waiting->SmartfoxUserId)->pGameModeData->Health, 321);
    EXPECT_FALSE(scene->pCommandHandler->hasArrivingPlayers());
    EXPECT_EQ(roster.pAvatarMap.size(), static_cast<size_t>(PLAYERS + 1));
}

// A robot glides toward a relayed position only while it plays or is being added (after its first, which it takes
// at once); dead or respawned it is put there at once. A jump count above 1 flips it once per new count, a count of 1
// only jumps, and the own robot is never moved by the room.
TEST_F(RoomPushesTest, RelayedPositionsGlideOnlyWhilePlayingJumpCountsFlipOnceAndTheOwnRobotStaysPut) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID, Packed(100, 120));
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    const Ref<RobotAvatar> robot = RobotOf(*scene, BOB_ACTOR_ID);
    const Ref<GameModeUserData> record = RecordOf(*scene, BOB_ACTOR_ID);
    const double y = robot->position().y;
    Push("es", PositionPush(record->SmartfoxUserId, 130, y, 120, 0));
    frame();
    EXPECT_EQ(robot->position().x, 130) << "the first target of a playing robot is taken at once";
    struct Case {
        int32_t state;
        double x;
        bool putAtOnce;
    };
    // Each case moves the robot further along x, so being at the target after one frame can only
    // mean that it was put there.
    for (const Case& c :
         {Case{2, 140, true}, Case{4, 150, true}, Case{7, 160, true}, Case{1, 200, false}, Case{5, 240, false}}) {
        // Gives an earlier glide time to finish before the next target comes.
        frames(30);
        // The state is set on the record itself and not by a push, so the robot is neither hidden
        // nor shown again and only the handling of positions differs.
        record->State = c.state;
        Push("es", PositionPush(record->SmartfoxUserId, c.x, y, 120, 0));
        frame();
        // An exact comparison is meant here: a robot put in place has the target's very x, while a
        // gliding one is still on its way after a single frame.
        EXPECT_EQ(robot->position().x == c.x, c.putAtOnce) << "state " << c.state << " at " << robot->position().x;
    }

    const auto flip =
        As<RobotAvatarBackflipAnimationBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_BACKFLIP_ANIMATION));
    ASSERT_TRUE(flip);
    int32_t jumps = 0;
    robot->jump()->add([&jumps] { ++jumps; });
    // The following pushes repeat the robot's own place, so the jump count is all that changes.
    const double x = robot->position().x;
    Push("es", PositionPush(record->SmartfoxUserId, x, y, 120, 3));
    EXPECT_TRUE(flip->pDoingBackflip);
    // The flip has to be over before the same count comes again, or a flip still running would
    // look like a new one.
    ASSERT_TRUE(frameUntil([&] { return !flip->pDoingBackflip; }));
    Push("es", PositionPush(record->SmartfoxUserId, x, y, 120, 3));
    EXPECT_FALSE(flip->pDoingBackflip) << "the same count again is the same jump";
    Push("es", PositionPush(record->SmartfoxUserId, x, y, 120, 1));
    EXPECT_FALSE(flip->pDoingBackflip);
    // Three is the number of pushes above that carry a count over 0.
    EXPECT_EQ(jumps, 3);

    const Ref<RobotAvatar>& own = scene->pMainUserRobot;
    const Vec3 ownAt = own->position();
    // The target lies 300 away on both axes, so even a short glide towards it within the five
    // frames would go beyond the tolerance of 1.
    Push("es", PositionPush(own->pGameModeData->SmartfoxUserId, ownAt.x + 300, ownAt.y, ownAt.z + 300, 0));
    frames(5);
    EXPECT_NEAR(own->position().x, ownAt.x, 1);
    EXPECT_NEAR(own->position().z, ownAt.z, 1);
}

// Deaths and respawns as "pls" property 5 carries them: the own death takes the controls and tells the game once,
// however often the room repeats the state; another player's death only takes that robot out of the view. Back in
// play, another player's session effects have ended with the death, while the own ones given since stay.
TEST_F(RoomPushesTest, TheOwnDeathTakesTheControlsOnceAndARespawnEndsOnlyAnotherPlayersSessionEffects) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID, Packed(100, 120));
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    const Ref<RobotAvatar> bobRobot = RobotOf(*scene, BOB_ACTOR_ID);
    const Ref<GameModeUserData> bobRecord = RecordOf(*scene, BOB_ACTOR_ID);
    const Ref<RobotAvatar>& own = scene->pMainUserRobot;
    const Ref<GameModeUserData> ownRecord = own->pGameModeData;
    int32_t deaths = 0;
    const GameAction::Observer counter([&deaths](const Ref<GameAction>&, const Value&) { ++deaths; });
    // The action is shared and the counter writes to a local variable, so it has to be
    // unregistered before the test ends. From here to there only EXPECT is used, as a failed
    // ASSERT would return early and leave the counter behind.
    GameAction::PLAYER_DEATH->Register(counter);
    auto state = [&](const GameModeUserData& record, int8_t value) {
        Push("pls", PropertyPush(record.SmartfoxUserId, 5, value, false));
    };
    // The `true` marks the effect as one of the session, which is the kind that a death ends.
    auto sessionEffect = [] {
        return New<GameInitialReceiveEntityEffectData>(nullptr, true, 0,
                                                       GameInitialReceiveEntityEffectData::EFFECT_TYPE_ROBOT, 0);
    };

    // Bob dies first, while the own robot lives, so a game that took any death for the player's
    // would show it here in the count and in the controls.
    state(*bobRecord, 2);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(scene->pInputScheme->enabled());
    EXPECT_FALSE(bobRobot->parent()) << "a dead robot leaves the view";
    // The state comes twice, but the second time the record is already at 2, so the count has to
    // stay at 1.
    for (int32_t repeat = 0; repeat < 2; ++repeat) {
        state(*ownRecord, 2);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(scene->pInputScheme->enabled());
    EXPECT_FALSE(own->parent());

    // Both effects are given after the deaths and before the respawns. Bob's is swept away when he
    // comes back, the player's own is not.
    bobRecord->Effects->push_back(sessionEffect());
    ownRecord->Effects->push_back(sessionEffect());
    state(*bobRecord, 4);
    state(*ownRecord, 4);
    EXPECT_TRUE(bobRecord->Effects->empty());
    EXPECT_EQ(ownRecord->Effects->size(), 1U);
    EXPECT_TRUE(scene->pInputScheme->enabled());
    // Respawned robots are back in the view and cannot be hurt yet, the own one as well as Bob's.
    for (const Ref<RobotAvatar>& robot : {bobRobot, own}) {
        EXPECT_EQ(robot->parent(), scene->pKorvaneView);
        EXPECT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INVENCIBLE));
    }
    state(*ownRecord, 1);
    EXPECT_FALSE(own->GetBehaviorByType(BehaviorType::BEHAVIOR_INVENCIBLE)) << "playing ends the invincibility";
    GameAction::PLAYER_DEATH->Unregister(counter);
}

// An effect on a pet ("upte") lasts until it expires, so the pet's record keeps it as a lasting one whatever the
// push says of the session; only the player's own pet's effect is the player's too.
TEST_F(RoomPushesTest, AnEffectOnAPetLastsOnItsRecordAndOnlyTheOwnPetsIsThePlayers) {
    constexpr int32_t SPEED_BOOTS = 28;
    constexpr int32_t REX = 901;
    constexpr int32_t ANNS_PET = 902;
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    ASSERT_TRUE(SocialItem(SPEED_BOOTS));
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID, Packed(100, 120));
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    // Both pets come through the same push and differ in their owner alone. RobotOf finds the own
    // robot too, as the roster holds it beside the others.
    for (const auto& [owner, petId] : {std::pair{BOB_ACTOR_ID, REX}, std::pair{ANN_ACTOR_ID, ANNS_PET}}) {
        const Vec3 at = RobotOf(*scene, owner)->position();
        WireObject pet;
        pet.putInt("u", owner);
        pet.putInt("id", petId);
        pet.putText("n", "Pet");
        pet.putFloat("x", static_cast<float>(at.x + 20));
        pet.putFloat("y", static_cast<float>(at.y));
        pet.putFloat("z", static_cast<float>(at.z));
        Push("fp", pet);
    }
    const Ref<PetAvatar> rex = scene->pRemotePetController->GetPetByContentId(REX);
    const Ref<PetAvatar> anns = scene->pRemotePetController->GetPetByContentId(ANNS_PET);
    ASSERT_TRUE(rex && anns && rex->pGameModeData && anns->pGameModeData);
    ASSERT_TRUE(anns->isOwn());
    // Whole milliseconds of this size fit a double without rounding, so the value can go out as a
    // 64-bit number and still be compared exactly below.
    const double expiry = static_cast<double>(Clock::WallMs() + 60000);
    for (const int32_t petId : {REX, ANNS_PET}) {
        WireObject effect;
        effect.putInt("p", petId);
        effect.putInt("u", SPEED_BOOTS);
        // The push calls the effect a session one on purpose; the record has to keep it with
        // pSessionEffect false.
        effect.putBool("ss", true);
        effect.putLong("e", static_cast<int64_t>(expiry));
        effect.putByte("r", 0);
        Push("upte", effect);
    }
    for (const Ref<PetAvatar>& pet : {rex, anns}) {
        ASSERT_EQ(pet->pGameModeData->Effects->size(), 1U);
        EXPECT_FALSE(pet->pGameModeData->Effects->front()->pSessionEffect);
        EXPECT_EQ(pet->pGameModeData->Effects->front()->pExpirationDate, expiry);
    }
    // Two effects were pushed, one for each pet, so a size of 1 means that the effect on Bob's pet
    // stayed out of the player's own list.
    EXPECT_EQ(GameModels::pUser->UserEffects->GetEffectsBy(GameInitialReceiveEntityEffectData::EFFECT_TYPE_PET).size(),
              1U);
}

// A drop ("as") is shown when it is for everybody (actor -1) or for this player alone, and only for the catalogues
// of power-ups (kind 0) and collectibles (kind 1); a take ("xw") that names nobody is the drop's end.
TEST_F(RoomPushesTest, ADropIsShownOnlyToThePlayersItIsForAndATakeNamingNobodyEndsIt) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    {
        // The path is relative, so the test has to run from the directory that holds "content".
        std::ifstream in("content/catalogues/powerUps.json");
        std::stringstream text;
        text << in.rdbuf();
        CatalogsModel::pPowerUpsCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    }
    constexpr int32_t SPEED_POWER_UP = 1;
    constexpr int32_t EVERYBODY = -1;
    struct Case {
        const char* uuid;
        int32_t kind;
        int32_t uniqueId;
        int32_t actorId;
        bool shown;
    };
    // The first two cases are the drops to be shown. Each of the others changes one thing against
    // the first: the actor, the kind or the item, so a wrong result points to the check that
    // failed.
    const Case cases[] = {
        {"for-everybody", 0, SPEED_POWER_UP, EVERYBODY, true},
        {"for-ann", 0, SPEED_POWER_UP, ANN_ACTOR_ID, true},
        {"for-bob", 0, SPEED_POWER_UP, BOB_ACTOR_ID, false},
        {"unknown-kind", 2, SPEED_POWER_UP, EVERYBODY, false},
        {"unknown-item", 0, 999, EVERYBODY, false},
    };
    for (const Case& c : cases) {
        WireObject drop;
        drop.putInt("k", c.kind);
        drop.putInt("ui", c.uniqueId);
        drop.putText("id", c.uuid);
        drop.putInt("x", 100);
        drop.putInt("y", 40);
        drop.putInt("z", 100);
        drop.putInt("a", c.actorId);
        Push("as", drop);
        EXPECT_EQ(scene->pDropManager->Getdrop(c.uuid) != nullptr, c.shown) << c.uuid;
    }
    WireObject taken;
    // The message holds the drop's id alone and names no taker, so the drop ends without going to
    // anybody.
    taken.putText("iid", "for-everybody");
    Push("xw", taken);
    // The drop is still found right after the take, but marked as used. It leaves the manager some
    // frames later, when it has swung out.
    const Ref<GameDrop> drop = scene->pDropManager->Getdrop("for-everybody");
    ASSERT_TRUE(drop);
    EXPECT_TRUE(drop->pUsed);
    ASSERT_TRUE(frameUntil([&] { return !scene->pDropManager->Getdrop("for-everybody"); })) << "it swings out";
    EXPECT_TRUE(scene->pDropManager->Getdrop("for-ann"));
}

// A chat line from a player of the same language shows in the speaker's bubble with its markup escaped; from a
// player of another language only the notice of the speaker's region shows.
TEST_F(RoomPushesTest, AChatLineShowsEscapedInTheSameLanguageAndOtherwiseOnlyTheNoticeOfTheSpeakersRegion) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID, Packed(100, 120));
    ASSERT_TRUE(frameUntil([&] { return RobotOf(*scene, BOB_ACTOR_ID) != nullptr; }));
    const Ref<RobotAvatar> robot = RobotOf(*scene, BOB_ACTOR_ID);
    const Ref<GameModeUserData> record = RecordOf(*scene, BOB_ACTOR_ID);
    // The same-language case rests on this region, so it is asserted before the cases start to
    // change it.
    ASSERT_EQ(record->SocialRegion, "de") << "the same country as the player's";
    struct Case {
        const char* region;
        const char* line;
        std::string shown;
    };
    // "fr" and "au" differ from the player's region, so their lines are not shown. The notice goes
    // by the language of the region: "au" gets the one for English.
    const Case cases[] = {
        {"de", "<b>hi</b>", "&lt;b&gt;hi&lt;/b&gt;"},
        {"fr", "salut", localize("KT_CHAT_MESSAGE_IN_FRENCH")},
        {"au", "g'day", localize("KT_CHAT_MESSAGE_IN_ENGLISH")},
    };
    int32_t lines = 0;
    for (const Case& c : cases) {
        // Changes the region on the stored record, since that is where the speaker's language is
        // taken from when the line comes.
        record->SocialRegion = c.region;
        // As the room relays it, past the server's own filter.
        WireObject line;
        line.putInt(ChatMessageReceive::RESULT_SPEAKER, record->SmartfoxUserId);
        line.putText(ChatMessageReceive::RESULT_TEXT, c.line);
        Push("rch", line);
        ++lines;
        // The bubble keeps its earlier lines, so the count goes 1, 2, 3. It is asserted because
        // the next lines read the last entry of the bubble, which has to exist.
        ASSERT_EQ(BubbleLines(*robot), lines) << c.region;
        const auto activity =
            As<RobotAvatarActivityBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY));
        EXPECT_EQ(activity->bubble()->bubbles().back()->message(), c.shown) << c.region;
    }
}

}  // namespace
}  // namespace tl
