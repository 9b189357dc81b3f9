// The world items that act on robots in a play scene without a room: tesla towers, portals, fans, trampolines,
// gravity modifiers and fire emitters, each on a real arena with the own robot driving.
#include <gtest/gtest.h>

#include <cmath>

#include "base/ByteArray.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/behaviors/RobotAvatarGravityMultiplierBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/TeslaTowerWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/FanWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/FireEmitterWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/GravityModifierWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/PortalWorldItemBehavior.h"
#include "client/game/components/worlditems/hazards/TrampolineWorldItemBehavior.h"
#include "client/game/components/worlditems/lobby/LobbyWheelWorldItemBehavior.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/voxel/VoxelTestWorld.h"
#include "engine3d/Collider.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

using test::EnterPlayground;
using test::PlacedItem;
using test::PlaygroundScene;
using test::PlaySceneWorld;

// The lowest free layer of cells: MeadowWithRoofs fills y 0 to 2 with grass, so an item placed at
// y 3 stands on the ground.
constexpr int32_t GROUND = 3;

/// A world item of the pack without one of its properties, as a pack that leaves it out would list it, for one test;
/// the pack's own list comes back afterwards.
class WithoutProperty {
public:
    // Edits the catalogue's own value object, so each item built from it sees the change. Create
    // the guard before entering the scene, and keep it alive as long as the items may read their
    // properties.
    WithoutProperty(const std::string& catalogId, const std::string& property)
        : mItem(CatalogsModel::pWorldItemsCatalog->GetValueObject(catalogId)) {
        if (!mItem || !mItem->Properties) {
            ADD_FAILURE() << catalogId << " has no properties";
            return;
        }
        // The full list is copied before the erase below; the destructor has nothing else to
        // restore from.
        mKept = mItem->Properties;
        // Removes each entry of that name. A name the item doesn't list removes nothing and
        // reports nothing, so a misspelt property leaves the test running on the full pack.
        std::erase_if(*mItem->Properties, [&property](const auto& entry) { return entry.name == property; });
    }
    // Runs on a failed assertion too, since that only returns from the test body. An item that had
    // no properties gets its empty optional back.
    ~WithoutProperty() {
        if (mItem) {
            mItem->Properties = std::move(mKept);
        }
    }
    // A copy would put the list back when it died, while the first guard's test might still count
    // on the property being gone.
    WithoutProperty(const WithoutProperty&) = delete;
    WithoutProperty& operator=(const WithoutProperty&) = delete;

private:
    Ref<BaseCatalogItemValueObject> mItem;
    std::optional<std::vector<BaseCatalogItemValueObject::Property>> mKept;
};

class HazardItemsTest : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, though TearDown still runs. The player
    // flag is static and has to be set before Enter builds the scene, or there would be no own
    // robot to drive.
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        PlaygroundScene::WITH_PLAYER = true;
    }
    // The flag outlives the fixture, so it is cleared for whichever test runs next in the same
    // program.
    void TearDown() override { PlaygroundScene::WITH_PLAYER = false; }

    // The items go into the record before the scene is entered, so they are placed while the arena
    // is built. The result can be null, which is why each test asserts it first.
    Ref<PlaygroundScene> Enter(std::vector<Ref<BaseVoxelMeshValueObject>> items) {
        Ref<UserArenaValueObject> record = test::FlatMeadow(GROUND - 1);
        record->ParsedMeshesData = std::move(items);
        return EnterPlayground(world, record);
    }

    /// The point of a cell's floor in world units.
    static Vec3 Floor(PlaygroundScene& scene, int32_t x, int32_t z) {
        const VoxelConfig& config = *scene.pArena->pChunkManager->pVoxelsConfig;
        const double grid = config.pGridSize;
        // Half a grid step centres the point in the cell: x 10 gives 10.5 steps plus the offset.
        // The height takes no half step, because the robot's feet belong on the lower side of
        // layer GROUND.
        return Vec3(x * grid + config.pOffsetTileXInUnits + grid / 2, GROUND * grid + config.pOffsetTileYInUnits,
                    z * grid + config.pOffsetTileZInUnits + grid / 2);
    }

    // Spawning only moves the robot; the items react to it in the frames that follow. Those frames
    // also advance the items' timers, so tests that read a timer pass their own count.
    void StandOn(PlaygroundScene& scene, int32_t x, int32_t z, int32_t frames = 3) {
        const Vec3 floor = Floor(scene, x, z);
        scene.Spawn(scene.pMainUserRobot, floor.x, floor.y, floor.z, 0);
        world.frames(frames);
    }

    // Gives null for a cell without an item, so callers assert the result before they use it.
    template <class T>
    static Ref<T> BehaviorAt(PlaygroundScene& scene, int32_t x, int32_t y, int32_t z, int32_t type) {
        const Ref<VoxelMeshObject> item = scene.pArena->GetMeshAt(x, y, z);
        return item ? As<T>(item->GetBehaviorByType(type)) : nullptr;
    }

    /// One item's part of a room update: an action byte and its big-endian ints.
    static ByteArray Part(int32_t action, std::initializer_list<int32_t> ints = {}) {
        ByteArray bytes;
        bytes.writeByte(action);
        for (const int32_t value : ints) {
            bytes.writeInt(value);
        }
        // Writing leaves the position at the end. Without the rewind ApplyAction would find no
        // bytes to read.
        bytes.setPosition(0);
        return bytes;
    }

    /// The scene steps its items by whole milliseconds: a frame of the stepped clock is 16 ms to them.
    static constexpr double FRAME_STEP = 16;

    /// Runs frames until the emitter's flame changes, and says after how many milliseconds.
    double MsUntilStateChanges(FireEmitterWorldItemBehavior& fire) {
        // The result counts whole frames, so it can exceed the true time by up to one step.
        // Callers allow FRAME_STEP of tolerance for that.
        const int32_t before = fire.particleState();
        double elapsed = 0;
        // The limit of 400 frames is 6400 ms. A flame that never changes returns that figure and
        // fails the caller's comparison instead of hanging the test.
        for (int32_t frame = 0; frame < 400 && fire.particleState() == before; ++frame) {
            world.frame();
            elapsed += FRAME_STEP;
        }
        return elapsed;
    }

    // gtest builds a new fixture for each test, so no test inherits another's world. The scene is
    // a local of the test body and is let go before this member is destroyed.
    PlaySceneWorld world;
};

// Drives the tower by room parts alone: first the charge levels, then strikes on a known and an
// unknown user, then the life of a bolt under short frames, long frames and a reset.
TEST_F(HazardItemsTest, ATeslaTowerSparksByItsChargeAndStrikesTheRobotTheRoomNames) {
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_tesla_tower", 10, GROUND, 10)});
    ASSERT_TRUE(scene);
    const auto tower =
        BehaviorAt<TeslaTowerWorldItemBehavior>(*scene, 10, GROUND, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_TESLA_TOWER);
    ASSERT_TRUE(tower);
    // The pack's tower has "maxcharges" 3: a level L sparks every 3 x 75 - L x 25 ms, level 0 never.
    const struct {
        int32_t level;
        double interval;
    } charges[] = {{1, 200}, {3, 150}, {0, -1}};
    // With the formula above, level 1 gives 225 - 25 = 200 and level 3 gives 225 - 75 = 150. Level
    // 0 comes last on purpose: the tower then has no sparks of its own, and the strikes below show
    // that firing needs no charge.
    for (const auto& charge : charges) {
        ByteArray part = Part(TeslaTowerWorldItemBehavior::ACTION_ID_CHARGE_LEVEL, {charge.level});
        tower->ApplyAction(part);
        EXPECT_EQ(tower->lightTime(), charge.interval) << "level " << charge.level;
        // The tower must read its part to the last byte, here one action byte and one int.
        EXPECT_EQ(part.bytesAvailable(), 0u);
    }

    StandOn(*scene, 14, 10);
    ByteArray strike = Part(TeslaTowerWorldItemBehavior::ACTION_ID_FIRING, {test::PLAYER_ROOM_ID});
    tower->ApplyAction(strike);
    ASSERT_EQ(tower->activeLightning().size(), 1u) << "the own robot is struck like any other";
    const Ref<LightningBolt> bolt = tower->activeLightning()[0];
    Vec3 from;
    bolt->getPosition(from, false);
    const Vec3 to = scene->pMainUserRobot->position();
    // The bolt's model is stretched along z by distance / 50, so a robot 100 units away gives a
    // scale of 2. The distance is measured from the bolt's own start, not from the tower's cell.
    const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
    Vec3 scale;
    bolt->getScale(scale);
    EXPECT_NEAR(scale.z, length * 0.02, 1e-6) << "a 50-unit model stretched to the robot";
    ByteArray stranger = Part(TeslaTowerWorldItemBehavior::ACTION_ID_FIRING, {777});
    tower->ApplyAction(stranger);
    EXPECT_EQ(stranger.bytesAvailable(), 0u) << "an unknown user's id is read all the same";
    // Still the first bolt: no frame has run since the strike, so it can't have expired and been
    // replaced.
    EXPECT_EQ(tower->activeLightning().size(), 1u);

    // Eight frames are 128 ms to the items, just past the bolt's life.
    world.frames(8);
    EXPECT_TRUE(tower->activeLightning().empty()) << "a bolt lasts 100 ms";
    // Frames longer than a bolt's life: a strike heard between two of them still shows in the next.
    tower->ApplyAction(strike = Part(TeslaTowerWorldItemBehavior::ACTION_ID_FIRING, {test::PLAYER_ROOM_ID}));
    world.frame(250);
    EXPECT_EQ(tower->activeLightning().size(), 1u) << "a strike shows for a frame however long";
    world.frame(250);
    EXPECT_TRUE(tower->activeLightning().empty()) << "and only for that one";
    // Each strike needs a new part, since the tower has read the last one to its end. No frame
    // runs before the reset, so only the reset can have removed the bolt.
    tower->ApplyAction(strike = Part(TeslaTowerWorldItemBehavior::ACTION_ID_FIRING, {test::PLAYER_ROOM_ID}));
    tower->Reset();
    EXPECT_TRUE(tower->activeLightning().empty()) << "a reset takes the bolts off at once";
}

TEST_F(HazardItemsTest, InTestPlayATeslaTowerStrikesTheRobotInRangeAndRests) {
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_tesla_tower", 10, GROUND, 10)});
    ASSERT_TRUE(scene);
    const auto tower =
        BehaviorAt<TeslaTowerWorldItemBehavior>(*scene, 10, GROUND, 10, BehaviorType::BEHAVIOR_WORLD_ITEM_TESLA_TOWER);
    ASSERT_TRUE(tower);
    tower->setClientTestMode(true);
    // The same 150 ms as level 3 in the room's test, 3 x 75 - 3 x 25: test play charges the tower
    // to its "maxcharges".
    EXPECT_EQ(tower->lightTime(), 150) << "fully charged";
    // Fifteen cells away along both axes. A delay of 0 means that the tower has not fired and is
    // free to do so.
    StandOn(*scene, 25, 25, 2);
    EXPECT_EQ(tower->delayTime(), 0) << "out of range";
    // One frame is enough for the strike, and the delay is read at once, before further frames
    // could run it down.
    StandOn(*scene, 11, 10, 1);
    EXPECT_EQ(tower->delayTime(), 800) << "struck, then the tower rests \"firedelay\"";
}

TEST_F(HazardItemsTest, ARoomUpdateSendsARobotOutOfThePortalEndItNames) {
    // The two ends name each other's cells, which is what joins them into a pair.
    Ref<BaseVoxelMeshValueObject> a = PlacedItem("world_item_portal", 5, GROUND, 5, 3);
    Ref<BaseVoxelMeshValueObject> b = PlacedItem("world_item_portal", 20, GROUND, 20, 3);
    a->ConnectedToGridX = 20;
    a->ConnectedToGridY = GROUND;
    a->ConnectedToGridZ = 20;
    b->ConnectedToGridX = 5;
    b->ConnectedToGridY = GROUND;
    b->ConnectedToGridZ = 5;
    // The exit end stands turned a quarter: a robot comes out facing where its model faces.
    b->Rotation = 1;
    Ref<PlaygroundScene> scene = Enter({a, b});
    ASSERT_TRUE(scene);
    // The pair shares one behaviour, which may sit on either end, so the second cell is tried when
    // the first has none.
    auto portal = BehaviorAt<PortalWorldItemBehavior>(*scene, 5, GROUND, 5, BehaviorType::BEHAVIOR_WORLD_ITEM_PORTAL);
    if (!portal) {
        portal = BehaviorAt<PortalWorldItemBehavior>(*scene, 20, GROUND, 20, BehaviorType::BEHAVIOR_WORLD_ITEM_PORTAL);
    }
    ASSERT_TRUE(portal) << "one behaviour serves the pair";
    const Ref<WorldItemCatalogItemValueObject> item = portal->catalogItem();
    EXPECT_TRUE(portal->IsValid(item->UniqueId, 5, GROUND, 5) && portal->IsValid(item->UniqueId, 20, GROUND, 20));
    portal->setClientTestMode(false);

    // Away from both ends, so that the part, and not a step into the portal, moves the robot.
    StandOn(*scene, 12, 12);
    // A speed on every axis gives the zero checks below something to prove: the robot must leave
    // the exit at rest, not carry its old motion through.
    scene->pMainUserRobot->collider->linearVelocity = Vec3(3, 4, 5);
    // The cell is packed into one int: x from bit 0, y from bit 11, z from bit 21. Here that is 20
    // + 3 x 2048 + 20 x 2097152 = 41949204. An x of 2048 or a y of 1024 would spill into the next
    // field.
    const int32_t exitCell = 20 | (GROUND << 11) | (20 << 21);
    ByteArray part = Part(PortalWorldItemBehavior::ACTION_ID_TRIGGERED, {test::PLAYER_ROOM_ID, exitCell});
    portal->ApplyAction(part);
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    const Vec3 at = scene->pMainUserRobot->position();
    const double grid = config.pGridSize;
    // The robot comes out at the middle of the item's footprint, not of its base cell, so the
    // offset is half the item's width in cells.
    EXPECT_NEAR(at.x, config.pOffsetTileXInUnits + 20 * grid + grid * item->Width * 0.5, 0.01);
    EXPECT_NEAR(at.z, config.pOffsetTileZInUnits + 20 * grid + grid * item->Depth * 0.5, 0.01);
    EXPECT_GT(at.y, config.pOffsetTileYInUnits + (GROUND + 0.5) * grid - 0.01) << "half a cell above the base";
    EXPECT_EQ(scene->pMainUserRobot->collider->linearVelocity.x, 0);
    EXPECT_EQ(scene->pMainUserRobot->collider->linearVelocity.y, 0);
    const Ref<VoxelMeshObject> exit = scene->pArena->GetMeshAt(20, GROUND, 20);
    ASSERT_TRUE(exit && exit->referenceMesh());
    Vec3 exitFacing;
    exit->referenceMesh()->getDir(exitFacing, false);
    // Guards the comparison below: the robot was spawned with heading 0, and an exit that was not
    // turned could match that facing without the portal having set it.
    ASSERT_GT(std::abs(exitFacing.x), 0.9) << "the exit's model is turned a quarter";
    Vec3 robotFacing;
    scene->pMainUserRobot->getDir(robotFacing, false);
    EXPECT_NEAR(robotFacing.x, exitFacing.x, 0.01) << "the robot faces out of the exit";
    EXPECT_NEAR(robotFacing.z, exitFacing.z, 0.01);

    ByteArray quiet = Part(PortalWorldItemBehavior::ACTION_ID_ACTIVATED);
    portal->ApplyAction(quiet);
    EXPECT_EQ(quiet.bytesAvailable(), 0u) << "an activation is one byte";
}

/// A flat meadow with blocks hung over two of the fans' cells: three cells over (12, 12), one over (18, 18).
Ref<UserArenaValueObject> MeadowWithRoofs() {
    constexpr int32_t CELLS = 32;
    auto builder = test::MakeWorld(2, 2, 2);
    for (int32_t x = 0; x < CELLS; ++x) {
        for (int32_t z = 0; z < CELLS; ++z) {
            for (int32_t y = 0; y < GROUND; ++y) {
                test::PutBlock(*builder, x, y, z, test::GRASS_BLOCK);
            }
        }
    }
    // The air is counted from the fan's own cell. This block at y 6 leaves y 3, 4 and 5 free, a
    // height of 3; the next one at y 4 leaves only y 3, a height of 1.
    test::PutBlock(*builder, 12, GROUND + 3, 12, test::GRASS_BLOCK);
    test::PutBlock(*builder, 18, GROUND + 1, 18, test::GRASS_BLOCK);
    Ref<UserArenaValueObject> record = test::RecordOf(*builder);
    // The record is taken from the builder first; the builder is disposed of only after that.
    builder->Dispose();
    return record;
}

TEST_F(HazardItemsTest, AFansAirReachesUpToTheFirstBlockAboveIt) {
    // The pack's fan has "airreach" 6.
    Ref<UserArenaValueObject> record = MeadowWithRoofs();
    record->ParsedMeshesData = {PlacedItem("world_item_fan", 6, GROUND, 6),
                                PlacedItem("world_item_fan", 12, GROUND, 12),
                                PlacedItem("world_item_fan", 18, GROUND, 18)};
    Ref<PlaygroundScene> scene = EnterPlayground(world, record);
    ASSERT_TRUE(scene);
    const double grid = scene->pArena->pChunkManager->pVoxelsConfig->pGridSize;
    const struct {
        int32_t cell;
        int32_t height;
    } fans[] = {{6, 6}, {12, 3}, {18, 1}};
    // The collider leaves out the fan's own cell, so heights 6, 3 and 1 give boxes of 5, 2 and 0
    // grid steps. The last fan has a collider, but one without height.
    for (const auto& expected : fans) {
        auto fan = BehaviorAt<FanWorldItemBehavior>(*scene, expected.cell, GROUND, expected.cell,
                                                    BehaviorType::BEHAVIOR_WORLD_ITEM_FAN);
        ASSERT_TRUE(fan) << expected.cell;
        EXPECT_EQ(fan->currentAirHeight(), expected.height) << expected.cell;
        ASSERT_TRUE(fan->collider());
        EXPECT_DOUBLE_EQ(fan->collider()->size.y, (expected.height - 1) * grid) << "from one cell above the base";
    }
    world.frames(40);
    EXPECT_TRUE(
        BehaviorAt<FanWorldItemBehavior>(*scene, 6, GROUND, 6, BehaviorType::BEHAVIOR_WORLD_ITEM_FAN)->windStarted());
    EXPECT_FALSE(
        BehaviorAt<FanWorldItemBehavior>(*scene, 18, GROUND, 18, BehaviorType::BEHAVIOR_WORLD_ITEM_FAN)->windStarted())
        << "no wind without air";

    const Vec3 floor = Floor(*scene, 6, 6);
    // Two cells above the floor puts the robot inside the box, which starts one cell up. StandOn
    // would set it below the column. Gravity alone would make the vertical speed negative, so a
    // positive one comes from the fan.
    scene->Spawn(scene->pMainUserRobot, floor.x, floor.y + 2 * grid, floor.z, 0);
    world.frames(2);
    EXPECT_GT(scene->pMainUserRobot->collider->linearVelocity.y, 0) << "lifted in the air column";
}

// A fall comes back as 1.25 times its speed: -400 gives 500 and -2 gives 2.5. At -1.5 the fall is
// too slow to bounce, and a rising robot at 30 gets nothing. -2000 gives 1900 where the factor
// alone would give 2500.
TEST(TrampolineBounceTest, AFallingRobotBouncesBackHigherUnlessItFellVeryFast) {
    const struct {
        double fall;
        double bounce;
    } table[] = {{-400, 500}, {-1.5, 0}, {-2, 2.5}, {-2000, 1900}, {30, 0}};
    for (const auto& row : table) {
        EXPECT_DOUBLE_EQ(TrampolineWorldItemBehavior::BounceFor(row.fall), row.bounce) << row.fall;
    }
}

// Faces are single bits, not indices, in opposite pairs: 2 and 4 along x, 8 and 16 along z, 32 and
// 64 along y. Within x and z the lower bit points to the negative side, but within y it points up.
TEST(FireEmitterFaceTest, TheFlamePointsOutOfTheFaceItWasPlacedOn) {
    const struct {
        int32_t face;
        Vec3 normal;
    } table[] = {{2, Vec3(-1, 0, 0)}, {4, Vec3(1, 0, 0)},  {8, Vec3(0, 0, -1)},
                 {16, Vec3(0, 0, 1)}, {32, Vec3(0, 1, 0)}, {64, Vec3(0, -1, 0)}};
    for (const auto& row : table) {
        const Vec3 normal = FireEmitterWorldItemBehavior::NormalOfFace(row.face);
        EXPECT_EQ(normal.x, row.normal.x) << row.face;
        EXPECT_EQ(normal.y, row.normal.y) << row.face;
        EXPECT_EQ(normal.z, row.normal.z) << row.face;
    }
}

TEST_F(HazardItemsTest, InTestPlayAFireEmitterBurnsChargetimeAndPausesFireduration) {
    // The pack's emitter: "chargetime" 1500 ms of flame, "fireduration" 2000 ms of pause.
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_fire_emitter", 10, GROUND, 10)});
    ASSERT_TRUE(scene);
    auto fire = BehaviorAt<FireEmitterWorldItemBehavior>(*scene, 10, GROUND, 10,
                                                         BehaviorType::BEHAVIOR_WORLD_ITEM_FIRE_EMITTER);
    ASSERT_TRUE(fire);
    // Switching off first makes the next line a real change of mode, whichever mode the playground
    // left the emitter in.
    fire->setClientTestMode(false);
    fire->setClientTestMode(true);
    EXPECT_EQ(fire->particleState(), FireEmitterWorldItemBehavior::PARTICLE_STATE_IDLE);
    // Sets the cycle to its start, so that the whole pause is measured and not what is left of it.
    fire->setTestTime(0);
    EXPECT_NEAR(MsUntilStateChanges(*fire), 2000, FRAME_STEP) << "the pause";
    EXPECT_EQ(fire->particleState(), FireEmitterWorldItemBehavior::PARTICLE_STATE_FIRING);
    // 1500 is no multiple of 16: the change shows after 94 frames, or 1504 ms, which the tolerance
    // of one frame covers. The pause of 2000 ms is exactly 125 frames.
    EXPECT_NEAR(MsUntilStateChanges(*fire), 1500, FRAME_STEP) << "the flame";
    EXPECT_EQ(fire->particleState(), FireEmitterWorldItemBehavior::PARTICLE_STATE_FADE_OUT);

    // Leaving test play ends the fade-out at once. From here the flame follows the room's parts,
    // and each state is read without a frame in between.
    fire->setClientTestMode(false);
    ByteArray hit = Part(FireEmitterWorldItemBehavior::ACTION_ID_HIT);
    fire->ApplyAction(hit);
    EXPECT_EQ(fire->particleState(), FireEmitterWorldItemBehavior::PARTICLE_STATE_IDLE) << "a hit changes nothing";
    ByteArray start = Part(FireEmitterWorldItemBehavior::ACTION_ID_START);
    fire->ApplyAction(start);
    EXPECT_EQ(fire->particleState(), FireEmitterWorldItemBehavior::PARTICLE_STATE_FIRING);
    ByteArray stop = Part(FireEmitterWorldItemBehavior::ACTION_ID_STOP);
    fire->ApplyAction(stop);
    EXPECT_EQ(fire->particleState(), FireEmitterWorldItemBehavior::PARTICLE_STATE_FADE_OUT);
}

TEST_F(HazardItemsTest, AGravityModifierLowersTheOwnRobotsGravityWithOneToastAStay) {
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_gravity_modifier", 10, GROUND, 10)});
    ASSERT_TRUE(scene);
    auto spot = BehaviorAt<GravityModifierWorldItemBehavior>(*scene, 10, GROUND, 10,
                                                             BehaviorType::BEHAVIOR_WORLD_ITEM_GRAVITY_MODIFIER);
    ASSERT_TRUE(spot);
    EXPECT_DOUBLE_EQ(spot->multiplier(), 0.5) << "\"multiplier\" 50 is a percentage";
    // The reading far from the item comes first, to show that the multiplier is 1 before the robot
    // enters.
    StandOn(*scene, 25, 25);
    EXPECT_EQ(scene->pMainUserRobot->pGravityData.CombinedGravityMultiplier(), 1);
    StandOn(*scene, 10, 10, 10);
    EXPECT_TRUE(spot->active());
    EXPECT_DOUBLE_EQ(scene->pMainUserRobot->pGravityData.CombinedGravityMultiplier(), 0.5);
    // Kept to compare by identity later: a second effect put on during the stay would be another
    // object, even with the same multiplier.
    const auto effect =
        scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_TIMED_GRAVITY_MULTIPLIER);
    ASSERT_TRUE(effect);
    world.frames(20);
    EXPECT_EQ(scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_TIMED_GRAVITY_MULTIPLIER),
              effect)
        << "standing inside keeps the one effect";
    // Ten frames, 160 ms, after leaving, the gravity is still halved: the effect runs on its own
    // time and is not taken off at the edge of the item.
    StandOn(*scene, 25, 25, 10);
    EXPECT_DOUBLE_EQ(scene->pMainUserRobot->pGravityData.CombinedGravityMultiplier(), 0.5) << "it outlasts the stay";
}

TEST_F(HazardItemsTest, ThePrizeWheelWaitsItsDelayThenSpinsAndWaitsAgain) {
    // The pack's wheel: "spinDelay" 300 ms, "spinTime" 4000 ms, 5 turns.
    test::RegisterCompiledModels("world");
    Ref<BaseVoxelMeshValueObject> wheel = PlacedItem("world_item_wheel", 14, GROUND, 20, 4);
    Ref<PlaygroundScene> scene = Enter({wheel});
    ASSERT_TRUE(scene);
    StandOn(*scene, 15, 12);
    const auto behavior = BehaviorAt<LobbyWheelWorldItemBehavior>(*scene, 14, GROUND, 20,
                                                                  BehaviorType::BEHAVIOR_WORLD_ITEM_WHEEL_OF_FORTUNE);
    ASSERT_TRUE(behavior);
    // The speed is in degrees per millisecond. Five turns in 4000 ms make 0.45, and the limit of
    // six turns, 0.54, is never reached, so a spin covers its full turns and less than one more.
    const double speed = behavior->spinSpeed();
    EXPECT_GE(speed, 5 * 360.0 / 4000);
    EXPECT_LT(speed, 6 * 360.0 / 4000);
    bool spun = false;
    // Up to 960 ms, well beyond the delay of 300 ms. The loop stops at the first spinning frame.
    for (int32_t frame = 0; frame < 60 && !spun; ++frame) {
        world.frame();
        spun = behavior->spinning();
    }
    EXPECT_TRUE(spun) << "it spins after its delay";
}

TEST_F(HazardItemsTest, APrizeWheelWithoutASpinTimeStandsStill) {
    test::RegisterCompiledModels("world");
    // Needs a name: a temporary would put the property back at the end of this line. Declared
    // before the scene, it is also destroyed after it, so the wheel never sees the property
    // return.
    const WithoutProperty withoutSpinTime("world_item_wheel", "spinTime");
    Ref<PlaygroundScene> scene = Enter({PlacedItem("world_item_wheel", 14, GROUND, 20, 4)});
    ASSERT_TRUE(scene);
    const auto behavior = BehaviorAt<LobbyWheelWorldItemBehavior>(*scene, 14, GROUND, 20,
                                                                  BehaviorType::BEHAVIOR_WORLD_ITEM_WHEEL_OF_FORTUNE);
    ASSERT_TRUE(behavior);
    const Ref<VoxelMeshObject> item = scene->pArena->GetMeshAt(14, GROUND, 20);
    Ref<Pivot3D> wheel;
    // The model arrives some frames after the scene is entered, so both it and its turning part
    // may be null at first.
    for (int32_t frame = 0; frame < 60 && !wheel; ++frame) {
        world.frame();
        const Ref<Pivot3D> model = item->GetDynamicMesh();
        wheel = model ? model->getChildByName(LobbyWheelWorldItemBehavior::WHEEL_NODE) : nullptr;
    }
    ASSERT_TRUE(wheel) << "the wheel's model has its turning part";
    // The wheel turns about its own facing, which moves its up.
    Vec3 before;
    wheel->getUp(before);
    // Past its delay of 300 ms, when a wheel with a spin time starts to turn; a spin of no time ends soon after.
    bool spun = false;
    // Runs all 60 frames instead of stopping at the first spin, because the comparison below needs
    // the wheel's position after the spin has ended. The flag remembers a spin that may last only
    // a frame.
    for (int32_t frame = 0; frame < 60; ++frame) {
        world.frame();
        if (behavior->spinning()) {
            spun = true;
            EXPECT_EQ(behavior->spinSpeed(), 0) << "no speed is drawn from a time of nothing";
        }
    }
    EXPECT_TRUE(spun) << "the wheel's spin came round";
    Vec3 after;
    wheel->getUp(after);
    // Dividing by the missing time would give an infinite or undefined angle, which would spoil
    // the wheel's axes. This check names that failure apart from a wheel that merely turned.
    EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    EXPECT_NEAR(after.z, before.z, 1e-9);
}

}  // namespace
}  // namespace tl
