/*
 * Checks how a room's messages act on the things in its scene: doors, projectiles, status effects,
 * placed items and the crosshair. The tests over LobbyNetFixture enter a room with EnterRoom and
 * then let news reach it in two ways: Bob's second wire client sends it over a socket, or Push
 * hands a message straight to the game. Socket news is waited for with frameUntil, while the
 * effect of a Push is read right after the call. The small builders up front write the messages
 * key by key or byte by byte. The fire rate controller is tested alone, without a room, on times
 * that the test passes in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LobbyNetWorld.h"
#include "base/ByteArray.h"
#include "client/app/DeltaTime.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/game/components/avatar/presentation/RobotAvatarInvincibleEffectBehavior.h"
#include "client/game/components/avatar/weapons/WeaponBehaviorKinds.h"
#include "client/game/components/avatar/weapons/WeaponCrosshairStatic.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/game/components/objects/BehaviorFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/game/components/projectiles/Projectile.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/doors/WorldItemDoorBehavior.h"
#include "client/game/components/worlditems/doors/WorldItemRotatingDoorRenderer.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

using test::BOB_ACTOR_ID;
using test::LobbyNetFixture;
using test::PlacedItem;
using test::RoomTestScene;
using test::SocialItem;
using test::WireTestClient;

// The meadow is built with GROUND - 1 = 2 and the items are placed at y 3, so the two have to move
// together.
constexpr int32_t GROUND = 3;
constexpr int32_t DOOR_X = 24;
constexpr int32_t DOOR_Z = 30;
// From GROUND 3 the door fills the cells at y 3, 4 and 5. The test that has Bob turn it by its top
// cell counts on this.
constexpr int32_t DOOR_HEIGHT = 3;
constexpr int32_t BLASTER = 1;
constexpr int32_t BLASTER_SKIN = 301;
constexpr int32_t HAMMER = 4;
constexpr int32_t ROCKET = 5;
// Has to stay absent from the robot catalogues, for the test expects a shot of it to make no
// projectile.
constexpr int32_t UNKNOWN_WEAPON = 999;
// The same number as ROCKET without a clash: this one is looked up among the social items, ROCKET
// among the weapons.
constexpr int32_t FLYING_DISC = 5;
constexpr int32_t SPEED_BOOTS = 28;
// In milliseconds, 60 * 60 * 1000, as it is added to and taken from GetLocalUtcTime. An hour is
// far more than a test takes, so an effect ends by it only when it is subtracted.
constexpr double AN_HOUR = 3'600'000;

using RoomItemsTest = LobbyNetFixture;

/// A meadow with a door in front of the own robot, whose model is at hand.
Ref<UserArenaValueObject> MeadowWithADoor() {
    test::LoadArenaCatalogues();
    // The door tests wait for renderer(), which stays null until the model is loaded, so the
    // models are registered before any room is entered.
    test::RegisterCompiledModels("world");
    Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
    record->ParsedMeshesData = {PlacedItem("world_item_door", DOOR_X, GROUND, DOOR_Z, DOOR_HEIGHT)};
    return record;
}

// Finds the door by its lowest cell. The result is null when no mesh covers that cell, so the
// callers assert it before they use the door.
Ref<WorldItemDoorBehavior> DoorOf(const RoomTestScene& scene) {
    const Ref<VoxelMeshObject> item = scene.pArena->GetMeshAt(DOOR_X, GROUND, DOOR_Z);
    return item ? As<WorldItemDoorBehavior>(item->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_DOOR)) : nullptr;
}

// Only y is left to the caller, so that a test can name another cell of the same column; x and z
// stay those of the door from MeadowWithADoor.
WireObject DoorPush(int32_t y, int32_t state) {
    WireObject door;
    door.putInt("x", DOOR_X);
    door.putInt("y", y);
    door.putInt("z", DOOR_Z);
    door.putInt("s", state);
    return door;
}

// Turns an account's actor id into the user id by which the room's pushes name a player. It gives
// -1 while the player has no record, so waiting for a value of 0 or more is waiting for the
// player's arrival.
int32_t ServerIdOf(const RoomTestScene& scene, int32_t actorId) {
    const Ref<GameModeUserData> record = scene.pRemoteRobotController->GetGameUserByActorId(actorId);
    return record ? record->SmartfoxUserId : -1;
}

// One door goes through three changes: opened before the player enters, closed by the player's own
// tap, opened again by Bob. Each answer crosses a socket, so each is waited for in frames.
TEST_F(RoomItemsTest, ADoorFollowsTheRoomFromItsEntryStateThroughEveryPlayersTaps) {
    // Bob opens the door before the player comes: the room's entry state carries it.
    std::unique_ptr<WireTestClient> bobLobby;
    // bobLobby is declared before bob, so at the end of the test it is destroyed after him.
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    bob->SendExtension("iwwi", DoorPush(GROUND, WorldItemDoorBehavior::DOOR_STATE_OPENED), 1);
    // The room has taken it once it answers Bob: the player's join comes on another socket and may overtake it.
    ASSERT_TRUE(bob->Expect(WireMessageKind::Extension, "iwwi")) << "the room answers the door's push";
    Ref<RoomTestScene> scene = EnterRoom(MeadowWithADoor());
    ASSERT_TRUE(scene) << (failure ? failure->value : 0);
    const Ref<WorldItemDoorBehavior> door = DoorOf(*scene);
    ASSERT_TRUE(door);
    // Three waits in the order in which things come about: the model, then the state that the room
    // gave, then the angle to which the model has turned. The angle can only be asked for once the
    // renderer exists.
    ASSERT_TRUE(frameUntil([&] { return door->renderer() != nullptr; })) << "the door's model has its hinge";
    ASSERT_TRUE(frameUntil([&] { return door->state() == WorldItemDoorBehavior::DOOR_STATE_OPENED; }));
    ASSERT_TRUE(frameUntil([&] { return door->renderer()->angle() == WorldItemRotatingDoorRenderer::OPEN_ANGLE; }));
    world.save("room_door_open");

    // The player's tap only asks; the door turns when the room answers, to the sender too.
    door->TapSuccess();
    EXPECT_EQ(door->state(), WorldItemDoorBehavior::DOOR_STATE_OPENED) << "nothing moves before the room says so";
    ASSERT_TRUE(frameUntil([&] { return door->state() == WorldItemDoorBehavior::DOOR_STATE_CLOSED; }));
    ASSERT_TRUE(frameUntil([&] { return door->renderer()->angle() == 0; }));
    world.save("room_door_closed");

    // Bob names the door's top cell: any cell of the door turns it; a cell beside it turns nothing.
    bob->SendExtension("iwwi", DoorPush(GROUND + DOOR_HEIGHT, WorldItemDoorBehavior::DOOR_STATE_OPENED), 1);
    // With GROUND 3 and DOOR_HEIGHT 3 this names y 5, the door's top cell, while the push before
    // it names y 6, the cell just above.
    bob->SendExtension("iwwi", DoorPush(GROUND + DOOR_HEIGHT - 1, WorldItemDoorBehavior::DOOR_STATE_OPENED), 1);
    ASSERT_TRUE(frameUntil([&] { return door->state() == WorldItemDoorBehavior::DOOR_STATE_OPENED; }));
}

TEST_F(RoomItemsTest, AStateThatComesWhileTheDoorsModelStillLoadsTurnsTheDoorOnceTheModelIsReady) {
    Ref<RoomTestScene> scene = EnterRoom(MeadowWithADoor());
    ASSERT_TRUE(scene);
    // A second door put into the running room, as the room's entry state can name a door whose model still loads.
    constexpr int32_t LATE_DOOR_X = DOOR_X + 6;
    scene->pArena->AddMeshData({PlacedItem("world_item_door", LATE_DOOR_X, GROUND, DOOR_Z, DOOR_HEIGHT)});
    // The behaviors are added after the mesh that they belong to, and no frame runs before the
    // door is looked up. A frame in between could finish loading the model, and then no state
    // would have to wait for it.
    BehaviorFactory::AddBehaviorsToArena(scene->pArena);
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(LATE_DOOR_X, GROUND, DOOR_Z);
    ASSERT_TRUE(item);
    const auto door = As<WorldItemDoorBehavior>(item->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_ITEM_DOOR));
    ASSERT_TRUE(door);
    ASSERT_FALSE(door->renderer()) << "the model is not ready in the frame that places it";
    // Starts recording before the first state comes, so that the log holds both lines.
    const test::RecordLoggedLines log;
    // Two different states come while there is no model to turn. The door tells both in the log
    // but has to show only the later one, so the order closed, then opened, decides the angle
    // expected below.
    door->setState(WorldItemDoorBehavior::DOOR_STATE_CLOSED);
    door->setState(WorldItemDoorBehavior::DOOR_STATE_OPENED);
    // Another player's game tells the room's word as it comes, however long the door takes to come into view.
    const std::vector<std::string> told = {"door: the room closes a door", "door: the room opens a door"};
    EXPECT_EQ(log.containing("the room"), told);
    ASSERT_TRUE(frameUntil([&] { return door->renderer() != nullptr; })) << "the door's model has its hinge";
    EXPECT_EQ(door->state(), WorldItemDoorBehavior::DOOR_STATE_OPENED) << "the last state that came";
    EXPECT_TRUE(frameUntil([&] { return door->renderer()->angle() == WorldItemRotatingDoorRenderer::OPEN_ANGLE; }));
    EXPECT_EQ(log.containing("the room"), told) << "once, not again when the waiting state is applied";
}

TEST_F(RoomItemsTest, ADoorPlacedWithoutAKnownStateClosesOnItsFirstTapInTestPlay) {
    Ref<RoomTestScene> scene = EnterRoom(MeadowWithADoor());
    ASSERT_TRUE(scene);
    const Ref<WorldItemDoorBehavior> door = DoorOf(*scene);
    ASSERT_TRUE(door);
    ASSERT_TRUE(frameUntil([&] { return door->renderer() != nullptr; }));
    // Nobody has touched this door, so the room had no state to send. 0 is neither the opened nor
    // the closed state.
    EXPECT_EQ(door->state(), 0);
    // In test mode the tap changes the state by itself, so the expectations follow it without a
    // frame. In the running room the same tap waits for the room's answer.
    scene->pArena->setWorldClientTestMode(true);
    door->TapSuccess();
    EXPECT_EQ(door->state(), WorldItemDoorBehavior::DOOR_STATE_CLOSED) << "no known state: the first tap closes";
    door->TapSuccess();
    EXPECT_EQ(door->state(), WorldItemDoorBehavior::DOOR_STATE_OPENED);
    door->setState(7);
    EXPECT_EQ(door->state(), WorldItemDoorBehavior::DOOR_STATE_OPENED) << "an unknown state is ignored";
}

/// "prc" as the room sends it: a shot from (100, 40, 100) at (300, 40, 100).
WireObject ShotPush(int32_t shooter, int32_t projectileId, int32_t weapon, int32_t skin = -1) {
    // The way from start to target is (200, 0, 0), which gives the direction (1, 0, 0) that the
    // flight test expects in dirX.
    WireObject shot;
    shot.putInt("su", shooter);
    shot.putInt("tu", -1);
    shot.putInt("pi", projectileId);
    shot.putInt("wi", weapon);
    shot.putInt("wsi", skin);
    shot.putDouble("sx", 100);
    shot.putDouble("sy", 40);
    shot.putDouble("sz", 100);
    shot.putDouble("tx", 300);
    shot.putDouble("ty", 40);
    shot.putDouble("tz", 100);
    return shot;
}

// Packs the "prd" message as bare bytes. No field has a name or a length of its own, so order and
// width are the whole format, and a change to one field shifts all that follow. With one damaged
// id it is 2 + 4 + 1 + 1 + 12 + 1 + 4 = 25 bytes.
WireObject DetonationPush(int32_t projectileId, bool detonated, bool destroyed, std::vector<int32_t> damaged) {
    ByteArray bytes;
    bytes.writeShort(1);
    bytes.writeInt(projectileId);
    bytes.writeByte(detonated ? 1 : 0);
    bytes.writeByte(destroyed ? 1 : 0);
    bytes.writeFloat(150);
    bytes.writeFloat(40);
    bytes.writeFloat(100);
    // The number of ids goes into one signed byte, so a list longer than 127 would not fit. The
    // tests pass none or one.
    bytes.writeByte(static_cast<int8_t>(damaged.size()));
    for (const int32_t id : damaged) {
        bytes.writeInt(id);
    }
    WireObject push;
    push.putBytes("ba", bytes.bytes());
    return push;
}

TEST_F(RoomItemsTest, TheRoomsProjectilesFlyChangeCourseAndEndOnTheirDetonation) {
    // A shot names its weapon by id alone; its kind and speed come from the catalogues, so these
    // are loaded before the first "prc".
    test::LoadRobotCatalogues();
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return ServerIdOf(*scene, BOB_ACTOR_ID) >= 0; }));
    const int32_t bobId = ServerIdOf(*scene, BOB_ACTOR_ID);
    const Ref<BulletManager>& bullets = scene->pBulletManager;
    ASSERT_TRUE(bullets);

    Push("prc", ShotPush(bobId, 41, BLASTER, BLASTER_SKIN));
    // This reference keeps the projectile within reach after the manager has let go of it, so that
    // pInUse can still be read further down.
    const Ref<Projectile> shot = bullets->GetProjectile(41);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getClass(), "ProjectileLinear") << "an aimed weapon's shot flies straight";
    EXPECT_EQ(shot->pShooterId, bobId);
    EXPECT_DOUBLE_EQ(shot->speed(), 900) << "the weapon's bullet speed";
    EXPECT_NEAR(shot->dirX(), 1, 1e-9);
    // No frame has run since the push, so the shot still stands exactly at its start. The frames
    // after this move it.
    EXPECT_NEAR(shot->pPosX, 100, 1e-9);
    frames(3);
    EXPECT_GT(shot->pPosX, 100) << "it flies towards its target";
    EXPECT_NEAR(shot->pPosZ, 100, 1e-6);

    // The room puts it back on a course: from (120, 40, 100) along +Z.
    WireObject course;
    course.putInt("pi", 41);
    course.putDouble("x", 120);
    course.putDouble("y", 40);
    course.putDouble("z", 100);
    course.putDouble("dx", 0);
    course.putDouble("dy", 0);
    course.putDouble("dz", 1);
    Push("pru", course);
    // The course replaces position and direction together: x jumps to 120 and the flight turns
    // from +X to +Z.
    EXPECT_NEAR(shot->pPosX, 120, 1e-9);
    EXPECT_NEAR(shot->dirZ(), 1, 1e-9);

    // The message carries two separate flags, detonated and destroyed. Here only the first is set,
    // so the projectile stays in the manager; the next push sets both and ends it.
    Push("prd", DetonationPush(41, true, false, {bobId}));
    EXPECT_EQ(bullets->GetProjectile(41), shot) << "an explosion alone leaves it flying";
    Push("prd", DetonationPush(41, true, true, {}));
    EXPECT_FALSE(bullets->GetProjectile(41));
    EXPECT_FALSE(shot->pInUse) << "back in the pool";
    Push("prd", DetonationPush(41, true, true, {}));
    Push("pru", course);
    EXPECT_FALSE(bullets->GetProjectile(41)) << "a push for an ended projectile changes nothing";

    // Melee weapons have no projectile, unknown weapons none either; a homing weapon's shot steers.
    Push("prc", ShotPush(bobId, 42, HAMMER));
    Push("prc", ShotPush(bobId, 43, UNKNOWN_WEAPON));
    // Projectile 41 has ended before, so an empty list shows that neither 42 nor 43 was made.
    EXPECT_TRUE(bullets->pActiveProjectiles().empty());
    Push("prc", ShotPush(bobId, 44, ROCKET));
    const Ref<Projectile> rocket = bullets->GetProjectile(44);
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->getClass(), "ProjectileHoming");

    // The scene's end ends the projectiles still flying.
    bullets->Clean();
    EXPECT_TRUE(bullets->pActiveProjectiles().empty());
    EXPECT_FALSE(rocket->pInUse);
}

TEST_F(RoomItemsTest, AProjectileThatOutlivesItsBulletsTimeoutEndsWithoutAWord) {
    test::LoadRobotCatalogues();
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    // No player here has the id -7. The shot is made all the same, so a projectile does not need
    // its shooter's robot in the room.
    Push("prc", ShotPush(-7, 51, BLASTER, BLASTER_SKIN));
    const Ref<Projectile> shot = scene->pBulletManager->GetProjectile(51);
    ASSERT_TRUE(shot);
    // The wait below means something only if the bullet has a timeout at all. No "prd" is pushed
    // in this test, so nothing from the room ends the shot.
    ASSERT_GT(shot->pCatalogItem->Timeout, 0);
    EXPECT_TRUE(frameUntil([&] { return !scene->pBulletManager->GetProjectile(51); }, 10000));
    EXPECT_FALSE(shot->pInUse);
}

TEST(WeaponFireRateControllerTest, AnotherPlayersReportedShotsEmptyTheClipAndTheReloadRefillsIt) {
    auto weapon = New<VehicleWeaponCatalogItemValueObject>();
    weapon->ClipSize = 3;
    weapon->FireRate = 250;
    weapon->ReloadTime = 1200;
    auto controller = New<WeaponFireRateController>(nullptr, weapon, nullptr);
    std::vector<std::pair<int32_t, int32_t>> changes;
    int32_t shots = 0;
    // The callback gets the new state first and the old one second, and the pairs are kept in that
    // order.
    controller->pStateChanged->add(Callback<void(int32_t, int32_t)>(
        [&changes](int32_t now, int32_t before) { changes.emplace_back(now, before); }));
    controller->pBulletFired->add(Callback<void()>([&shots] { ++shots; }));

    // Sets the time from which the reload will count. FakeFire takes no time itself, so the
    // controller uses that of its last update.
    controller->Update(10'000);
    controller->FakeFire();
    controller->FakeFire();
    EXPECT_EQ(controller->pUsedAmmo, 2);
    EXPECT_EQ(controller->pState, WeaponFireRateController::STATE_IDLE) << "no timing or state check";
    controller->FakeFire();
    EXPECT_EQ(shots, 3);
    EXPECT_EQ(controller->pState, WeaponFireRateController::STATE_RELOADING) << "from the last update";
    // The three shots made one change of state, from idle (0) to reloading (2), on the third shot,
    // which emptied the clip of 3.
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
    // The reload began at 10000 and takes 1200. At 11199 it still runs, at 11200 it is over, so
    // the end itself counts as done.
    controller->Update(10'000 + 1199);
    EXPECT_EQ(controller->pState, WeaponFireRateController::STATE_RELOADING);
    controller->Update(10'000 + 1200);
    EXPECT_EQ(controller->pState, WeaponFireRateController::STATE_IDLE);
    EXPECT_EQ(controller->pUsedAmmo, 0);

    // A weapon of no clip reloads after every shot, without counting one.
    weapon->ClipSize = WeaponFireRateController::UNLIMITED_CLIP;
    auto single = New<WeaponFireRateController>(nullptr, weapon, nullptr);
    single->FakeFire();
    EXPECT_EQ(single->pUsedAmmo, 0);
    EXPECT_EQ(single->pState, WeaponFireRateController::STATE_RELOADING);
    controller->Dispose();
    single->Dispose();
}

TEST_F(RoomItemsTest, ARespawnedRobotGlowsUntilThePlayerIsPlayingAgain) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return ServerIdOf(*scene, BOB_ACTOR_ID) >= 0; }));
    const int32_t bobId = ServerIdOf(*scene, BOB_ACTOR_ID);
    const Ref<RobotAvatar> robot = scene->pRemoteRobotController->pAvatarMap.at(bobId);
    // Builds a "pls" message for Bob with one property, number 5, his state. The test sends 2 for
    // dead, 4 for respawned and 1 for playing.
    auto state = [&](int8_t value) {
        ByteArray bytes;
        bytes.writeInt(bobId);
        bytes.writeByte(1);
        bytes.writeByte(5);
        bytes.writeByte(value);
        WireObject push;
        push.putBytes("ba", bytes.bytes());
        Push("pls", push);
    };
    state(2);
    state(4);
    const auto glow =
        As<RobotAvatarInvincibleEffectBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INVENCIBLE));
    ASSERT_TRUE(glow);
    // The glow starts from nothing and grows over frames, so its alpha is waited for and not read
    // at once.
    ASSERT_TRUE(frameUntil([&] { return glow->glowAlpha() > 0; }));
    state(2);
    state(4);
    EXPECT_EQ(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INVENCIBLE), glow) << "a second respawn restarts it";
    state(1);
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_INVENCIBLE));
}

/// An effect of a social item on a robot, ending at `expiration` of the server clock.
Ref<ZozozaVadmTimedBehavior> PutEffect(RobotAvatar& robot, int32_t type, int32_t uniqueId, bool session,
                                       double expiration) {
    const Ref<ZozozaVadmCatalogItemValueObject> item = SocialItem(uniqueId);
    EXPECT_TRUE(item);
    // An effect is kept in two places: on the robot's record, which HasSessionEffectType reads,
    // and as a behavior on the robot, which isDisposed tells about. Both are filled so that a test
    // can follow either one to its end.
    robot.pGameModeData->AddEffect(uniqueId, session, expiration);
    auto effect = New<ZozozaVadmTimedBehavior>(type, item, expiration);
    robot.AddBehavior(effect);
    return effect;
}

TEST_F(RoomItemsTest, DeathEndsOnlySessionEffectsAndTheRoomClearsTheOthersOrTheyRunOut) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return ServerIdOf(*scene, BOB_ACTOR_ID) >= 0; }));
    const int32_t bobId = ServerIdOf(*scene, BOB_ACTOR_ID);
    const Ref<RobotAvatar> robot = scene->pRemoteRobotController->pAvatarMap.at(bobId);
    // Both effects get an end an hour ahead of this time, so neither can run out while the test is
    // busy with the death and the clearing.
    const double now = SFSConnection::GetLocalUtcTime();
    const auto session = PutEffect(*robot, BehaviorType::BEHAVIOR_SOCIAL_FLYING_DISK, FLYING_DISC, true, now + AN_HOUR);
    const auto timed = PutEffect(*robot, BehaviorType::BEHAVIOR_SOCIAL_SPEED, SPEED_BOOTS, false, now + AN_HOUR);

    ByteArray dead;
    dead.writeInt(bobId);
    dead.writeByte(1);
    dead.writeByte(5);
    // The last byte is the state, 2 for dead, after the user id, a count of one and property 5.
    dead.writeByte(2);
    WireObject death;
    death.putBytes("ba", dead.bytes());
    Push("pls", death);
    EXPECT_TRUE(session->isDisposed()) << "a session effect lasts until death";
    EXPECT_FALSE(timed->isDisposed());
    EXPECT_FALSE(robot->pGameModeData->HasSessionEffectType(SocialItem(FLYING_DISC)->Type));

    WireObject cleared;
    cleared.putInt("o", bobId);
    // The clearing names the robot and the item, not a single effect object, so SPEED_BOOTS has to
    // be the id that PutEffect was given for it.
    cleared.putInt("u", SPEED_BOOTS);
    Push("cpe", cleared);
    EXPECT_TRUE(timed->isDisposed()) << "the room ended it";

    // An effect whose end has come removes itself at its next update. Its end is on the server's clock, which may run
    // behind this machine's by a round trip, so it lies well in the past of both.
    const auto brief = PutEffect(*robot, BehaviorType::BEHAVIOR_SOCIAL_SPEED, SPEED_BOOTS, false, now - AN_HOUR);
    frames(2);
    EXPECT_TRUE(brief->isDisposed());
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_SPEED));
}

/// Keeps who used the item.
class RecordingModifier final : public ZozozaVadmStateModifierBehavior {
public:
    RecordingModifier() : ZozozaVadmStateModifierBehavior(nullptr) {}
    // Only takes down the robot and acts on nothing, so the length of pUsers is the number of uses
    // that reached the item.
    void ModifiedBy(const Ref<RobotAvatar>& robot) override { pUsers.push_back(robot); }
    std::vector<Ref<RobotAvatar>> pUsers;
};

TEST_F(RoomItemsTest, APlacedItemsUseReachesItWithItsNewStateAndItsUsersRobot) {
    test::LoadArenaCatalogues();
    Ref<UserArenaValueObject> level = test::FlatMeadow(GROUND - 1);
    Ref<BaseVoxelMeshValueObject> placed = PlacedItem("world_item_jump_pad", 20, GROUND, 24);
    // The id is given before the room is entered, since the item is looked up by it afterwards and
    // the "iwi" message names it the same way.
    placed->ExtraData->pServerGUID = "room-item-1";
    level->ParsedMeshesData = {placed};
    Ref<RoomTestScene> scene = EnterRoom(level);
    ASSERT_TRUE(scene);
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshByServerId("room-item-1");
    ASSERT_TRUE(item);
    auto modifier = New<RecordingModifier>();
    item->AddBehavior(modifier);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return ServerIdOf(*scene, BOB_ACTOR_ID) >= 0; }));
    const int32_t bobId = ServerIdOf(*scene, BOB_ACTOR_ID);

    WireObject use;
    use.putInt("u", bobId);
    use.putText("ui", "room-item-1");
    // The content of the bytes does not matter here; they only have to turn up unchanged in the
    // item's extra data.
    use.putBytes("b", Bytes{2, 7});
    Push("iwi", use);
    ASSERT_EQ(modifier->pUsers.size(), 1u);
    EXPECT_EQ(modifier->pUsers[0], scene->pRemoteRobotController->pAvatarMap.at(bobId));
    ASSERT_TRUE(item->pVO->ExtraData->pBinaryData);
    EXPECT_EQ(*item->pVO->ExtraData->pBinaryData, (Bytes{2, 7}));

    // The same message goes out again with another item id alone changed, so a second user in the
    // list could come only from a use that went to the wrong item.
    use.putText("ui", "room-item-2");
    Push("iwi", use);
    EXPECT_EQ(modifier->pUsers.size(), 1u) << "another item's use";
}

TEST_F(RoomItemsTest, TheOwnRobotsConfirmedHitsMarkTheCrosshairByTheirShareOfTheWeaponsDamage) {
    Ref<RoomTestScene> scene = EnterRoom();
    ASSERT_TRUE(scene);
    std::unique_ptr<WireTestClient> bobLobby;
    std::unique_ptr<WireTestClient> bob = Peer(bobLobby, "p-bob", BOB_ACTOR_ID);
    ASSERT_TRUE(frameUntil([&] { return ServerIdOf(*scene, BOB_ACTOR_ID) >= 0; }));
    const int32_t bobId = ServerIdOf(*scene, BOB_ACTOR_ID);
    const int32_t ownId = getGameConnection(test::CHAT_ROOM_MODE)->ownID();
    ASSERT_TRUE(scene->pRemoteRobotController->pAvatarMap.contains(ownId));

    auto weapon = New<RangeWeaponBehavior>(true);
    scene->pMainUserRobot->AddBehavior(weapon);
    weapon->pWeaponCatalogItem = New<VehicleWeaponCatalogItemValueObject>();
    // With 200 as the whole, a hit of 50 gives 50 / 200 = 0.25, and one of 900 would give 4.5 but
    // is held at 1.
    weapon->pWeaponCatalogItem->Damage = 200;
    weapon->pLaserCrosshair = New<WeaponCrosshairStatic>(weapon, nullptr, nullptr);
    auto hit = [&](int32_t attacker, int32_t damage) {
        WireObject push;
        push.putInt("a", attacker);
        push.putInt("t", bobId);
        push.putInt("d", damage);
        Push("di", push);
    };
    // Both pushes have to leave the ratio alone: the first hit is Bob's, the second is the
    // player's own but did no damage.
    hit(bobId, 50);
    hit(ownId, 0);
    EXPECT_EQ(weapon->pLaserCrosshair->pLastHitDamageRatio, 1) << "another's hit or no damage leaves the initial whole";
    hit(ownId, 50);
    EXPECT_DOUBLE_EQ(weapon->pLaserCrosshair->pLastHitDamageRatio, 0.25);
    // The hit takes the time of the current frame, and no frame runs between the push and this
    // line, so the two are equal.
    EXPECT_EQ(weapon->pLaserCrosshair->pLastHitTime, DeltaTime::pLastTime);
    hit(ownId, 900);
    EXPECT_DOUBLE_EQ(weapon->pLaserCrosshair->pLastHitDamageRatio, 1) << "at most the whole";
    weapon->pLaserCrosshair = nullptr;
}

}  // namespace
}  // namespace tl
