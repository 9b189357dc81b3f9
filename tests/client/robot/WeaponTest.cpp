/*
 * Checks the weapons robots carry: mounting from records, loading and retrying models, shot
 * points, mirroring, behaviours, changing, saving and removing, and the height they add. Most
 * tests build a robot with ArmedRobot, which puts weapon records into a built-in robot's record
 * before initialising a new robot from it, and then examine the WeaponBase that robot returns. The
 * retry tests advance a clock past a pause and then step frames so that due requests run. Skins
 * come from the static catalogue, so a test that changes one has to restore it.
 */
#include <gtest/gtest.h>

#include "RobotTestSupport.h"
#include "client/config/VoxelConfig.h"
#include "client/config/VoxelLayoutConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/weapons/RobotAvatarWeaponBehaviors.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/avatar/weapons/WeaponBehaviorKinds.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/meshes/MeshAnimationNode.h"
#include "client/game/components/meshes/ModelRetry.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Pivot3D.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

constexpr int32_t FACE_TOP = 32;
constexpr int32_t BLASTER_DEFAULT_SKIN = 301;
constexpr int32_t MESH_CELL = ChunkConstants::VOXEL_TYPE_MESH;

// Looks a skin up in the catalogue. The default of -1 names no particular skin and leaves the
// choice to the catalogue; for "weapon_rocket" that is the skin a weapon mounted from a -1 record
// ends up with.
Ref<WeaponSkinCatalogItemValueObject> WeaponSkin(const std::string& weapon, int32_t skin = -1) {
    return As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(weapon, skin));
}

// A weapon record on the top face that takes up a single cell. The cell is given both in the grid
// fields and in TileList, since the record is built already parsed.
Ref<BaseVoxelMeshValueObject> TopWeaponRecord(const std::string& weapon, int32_t skin, int32_t x, int32_t y,
                                              int32_t z) {
    auto record = New<BaseVoxelMeshValueObject>();
    record->CatalogId = weapon;
    record->MeshSkinId = skin;
    record->Face = FACE_TOP;
    record->GridX = x;
    record->GridY = y;
    record->GridZ = z;
    record->TileList = std::vector<Ref<IntVector>>{New<IntVector>(x, y, z)};
    return record;
}

/// The sign of the node's own x axis: -1 when it is drawn mirrored.
double ScaleX(const Pivot3D& node) {
    Vec3 right;
    // Just the sign of x is read, so this holds for a node that is not turned away from the x
    // axis: one turned half round its vertical axis would give -1 as well.
    return node.getRight(right).x < 0 ? -1 : 1;
}

std::vector<std::string> NamesOf(const std::vector<Ref<Pivot3D>>& nodes) {
    std::vector<std::string> names;
    for (const Ref<Pivot3D>& node : nodes) {
        names.push_back(node->name);
    }
    return names;
}

class WeaponTest : public testing::Test {
protected:
    /// A built-in robot carrying the given weapon records, loaded at once.
    Ref<RobotAvatar> ArmedRobot(std::vector<Ref<BaseVoxelMeshValueObject>> weapons) {
        const Ref<RobotAvatar> source = world.Robot("vehicle.robot.bolt");
        // This reference keeps the vehicle record alive after its first robot is disposed; the new
        // robot is built from the same record.
        Ref<UserVehicleValueObject> record = source->pRobotVO;
        source->removeFromParent();
        source->Dispose();
        // The weapons go in before Init, so that the robot mounts them while it initialises. An
        // empty list gives a robot with no weapon.
        record->ParsedWeaponData = std::move(weapons);
        auto robot = New<RobotAvatar>();
        world.scene()->addChild(robot);
        robot->Init(record, true);
        // Makes the robot ready before the helper returns, so tests can ask for the weapon without
        // running frames first.
        robot->InitializeNow();
        return robot;
    }

    test::RobotWorld world;
};

TEST_F(WeaponTest, AMountedWeaponStandsOnItsCellWithItsSkinItsShotPointsAndTheRobotsColours) {
    // The record names skin -1, so the skin id, the shot points and the colours checked below all
    // come from the skin the catalogue picks.
    const Ref<RobotAvatar> robot = ArmedRobot({TopWeaponRecord("weapon_rocket", -1, 8, 8, 8)});
    ASSERT_TRUE(robot->pIsReady);
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(weapon->pIsReady) << "a model in memory loads inside the mounting";
    EXPECT_EQ(weapon->pSkinId, WeaponSkin("weapon_rocket")->UniqueId);
    EXPECT_EQ(weapon->weaponItem()->Id, "weapon_rocket");
    EXPECT_EQ(weapon->pParentGameObject.lock(), robot);
    EXPECT_EQ(weapon->parent(), robot->pChunkContainer) << "the weapon moves with the body";
    EXPECT_EQ(NamesOf(weapon->pShotPoints()), (std::vector<std::string>{"shot_point_01", "shot_point_02"}));
    EXPECT_EQ(robot->pRobotVO->WeaponColors(), WeaponSkin("weapon_rocket")->DefaultColors())
        << "a robot without weapon colours takes the skin's";
    EXPECT_EQ(robot->GetWeaponAt(8, 8, 8), weapon);
    EXPECT_FALSE(robot->GetWeaponAt(8, 9, 8));
    EXPECT_DOUBLE_EQ(ScaleX(*weapon), 1) << "a weapon on the top face is not mirrored";
}

// A weapon model refused while the content server was away is asked for again, so that the robot does not carry an
// empty mount for the rest of its stay; a robot let go asks no more.
TEST_F(WeaponTest, AWeaponModelThatFailedWhileTheServerWasAwayIsMountedOnceItLoads) {
    test::StageFrames frames;
    const Ref<WeaponSkinCatalogItemValueObject> skin = WeaponSkin("weapon_rocket");
    const std::string view = skin->ViewId();
    const std::string path = "assets/models/weapon/" + view + ".3d";
    // Both runs begin with one refusal on load and a second after the first pause. There they
    // part: the kept robot gets its model on the next request, while the other is disposed and its
    // count must stay at two.
    for (const bool letGo : {false, true}) {
        SCOPED_TRACE(letGo ? "let go before the server answers" : "kept");
        // Each run uses a view id of its own, so the model filled in by the first run cannot
        // satisfy the second.
        const std::string lateView = letGo ? "rocket_late_let_go" : "rocket_late";
        const Ref<ResourceKorvanePivot3D> late = world.UnloadedModel("weapon." + lateView, path);
        // Each download of the model that the server refuses says so.
        test::RecordLoggedLines log;
        const auto downloads = [&log, &lateView] {
            // The closing quote is part of the search: without it, "weapon.rocket_late" would also
            // match lines about "weapon.rocket_late_let_go".
            return log.containing("resource \"weapon." + lateView + "\"").size();
        };
        skin->setViewId(lateView);
        const Ref<RobotAvatar> robot = ArmedRobot({TopWeaponRecord("weapon_rocket", -1, 8, 8, 8)});
        frames.StepFor(3);
        const Ref<WeaponBase> weapon = robot->GetWeapon();
        ASSERT_TRUE(weapon);
        EXPECT_FALSE(weapon->pIsReady) << "the server refuses the model";
        EXPECT_EQ(downloads(), 1u);
        // Moving the clock only makes the request due; it goes out while the frames that follow
        // are stepped.
        Clock::AdvanceProcessMs(ModelRetry::FIRST_PAUSE_MS);
        frames.StepFor(3);
        EXPECT_EQ(downloads(), 2u) << "asked for again after a pause";
        EXPECT_FALSE(weapon->pIsReady) << "and refused again";

        if (letGo) {
            robot->Dispose();
            Clock::AdvanceProcessMs(ModelRetry::LONGEST_PAUSE_MS);
            frames.StepFor(3);
            EXPECT_EQ(downloads(), 2u) << "nothing asks for the model any more";
            // A count of zero shows that the disposed robot gave up its hold on the model,
            // although the model never loaded.
            EXPECT_EQ(late->pointerCount(), 0);
            continue;
        }
        // The model is filled before the clock moves, so that the next request finds it. Twice the
        // first pause is long enough for that request to fall due.
        world.Fill(late, path);
        Clock::AdvanceProcessMs(ModelRetry::FIRST_PAUSE_MS * 2);
        frames.StepFor(3);
        EXPECT_TRUE(weapon->pIsReady) << "mounted once the server answers";
        EXPECT_EQ(NamesOf(weapon->pShotPoints()), (std::vector<std::string>{"shot_point_01", "shot_point_02"}));
        EXPECT_EQ(robot->GetWeapon(), weapon);
        robot->Dispose();
        EXPECT_EQ(late->pointerCount(), 0);
    }
    // The skin is the catalogue's own object, so the view id it had before the loop is put back
    // for whatever looks it up next.
    skin->setViewId(view);
}

// A model that is loaded and still cannot be shown (a file that gives no model) would fail the same way at every
// answer: it is not asked for again, where a refused one is.
TEST_F(WeaponTest, AModelThatIsLoadedAndStillFailsIsNotAskedForAgain) {
    test::StageFrames frames;
    int32_t told = 0;
    const Ref<ModelRetry> retry = New<ModelRetry>(Callback<void()>([&told] { ++told; }));
    retry->Start(WeaponSkin("weapon_rocket")->Get3DPreviewViewId(), false);
    EXPECT_FALSE(retry->isActive());
    const std::string path = "assets/models/weapon/" + WeaponSkin("weapon_rocket")->ViewId() + ".3d";
    // This model has the same file path as the loaded one but is registered under another name and
    // left unloaded, so a retry has something to ask for.
    world.UnloadedModel("weapon.rocket_refused", path);
    retry->Start("weapon.rocket_refused", false);
    EXPECT_TRUE(retry->isActive());
    Clock::AdvanceProcessMs(ModelRetry::FIRST_PAUSE_MS);
    frames.StepFor(3);
    // The request that fell due counts as an attempt, but the callback is not run, because no
    // model arrived.
    EXPECT_EQ(retry->attempts(), 1);
    EXPECT_EQ(told, 0);
    retry->Dispose();
}

// The pack's manifest lists every model the server has: one that it does not list is never on its way, and asking
// for it after pauses for the rest of the stay would only fill the log.
TEST_F(WeaponTest, AModelThatThePackDoesNotListIsNotAskedFor) {
    test::StageFrames frames;
    int32_t told = 0;
    const Ref<ModelRetry> retry = New<ModelRetry>(Callback<void()>([&told] { ++told; }));
    const test::RecordLoggedLines log;
    EXPECT_FALSE(retry->Start("weapon.no_such_rocket", false)) << "it says that it will not ask";
    EXPECT_FALSE(retry->isActive());
    // Even after the longest pause no request follows, and the log still holds the single line
    // about the unlisted name.
    Clock::AdvanceProcessMs(ModelRetry::LONGEST_PAUSE_MS);
    frames.StepFor(3);
    EXPECT_EQ(retry->attempts(), 0);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(log.containing("weapon.no_such_rocket is not in the content pack").size(), 1u);
    retry->Dispose();
}

TEST_F(WeaponTest, AnotherPlayersRobotCarriesItsWeaponOnlyOnceSeenOrLoadedWithoutBeingSeen) {
    const Ref<RobotAvatar> source = world.Robot("vehicle.robot.bolt");
    Ref<UserVehicleValueObject> record = source->pRobotVO;
    source->removeFromParent();
    source->Dispose();
    record->OwnerId = 4242;
    record->ParsedWeaponData =
        std::vector<Ref<BaseVoxelMeshValueObject>>{TopWeaponRecord("weapon_blaster", BLASTER_DEFAULT_SKIN, 8, 8, 8)};
    auto robot = New<RobotAvatar>();
    // Unlike ArmedRobot, this neither passes the second argument of Init nor calls InitializeNow,
    // so loading is left to LoadWithoutBeingSeen below.
    robot->Init(record);
    ASSERT_FALSE(record->isOwn());
    EXPECT_FALSE(robot->GetWeapon()) << "another player's robot waits to be seen before it loads";

    robot->LoadWithoutBeingSeen();
    ASSERT_TRUE(robot->pIsReady);
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->weaponItem()->Id, "weapon_blaster");

    robot->LoadWithoutBeingSeen();
    EXPECT_EQ(robot->GetWeapon(), weapon) << "a loaded robot does not load again";
    // A single game object means that the second call mounted no duplicate weapon.
    EXPECT_EQ(robot->gameObjects().size(), 1u);
    robot->Dispose();
}

TEST_F(WeaponTest, ShotPointsAreSortedByNameAndAModelWithoutAnyShootsFromItsOwnNode) {
    const Ref<RobotAvatar> robot = ArmedRobot({TopWeaponRecord("weapon_blaster", BLASTER_DEFAULT_SKIN, 8, 8, 8)});
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon && weapon->pIsReady);
    EXPECT_EQ(NamesOf(weapon->pShotPoints()), (std::vector<std::string>{"shot_point_01"}));

    // The same model seen again without its shot point nodes: the model node is the one shot point.
    const Ref<Pivot3D> model = weapon->referenceMesh();
    std::vector<Ref<Pivot3D>> named;
    Utils::GetKorvaneChildrenByClass(model, nullptr, named);
    for (const Ref<Pivot3D>& node : named) {
        if (node->name.find(WeaponBase::SHOT_POINT_PREFIX) != std::string::npos) {
            // The nodes stay in the model and lose only their name, so the search finds none of
            // them and falls back to the model node.
            node->name = "muzzle";
        }
    }
    weapon->setReferenceMesh(model);
    ASSERT_EQ(weapon->pShotPoints().size(), 1u);
    EXPECT_EQ(weapon->pShotPoints()[0], model);

    // Names out of order, and one that only holds the prefix, come sorted.
    std::vector<Ref<Pivot3D>> renamed;
    Utils::GetKorvaneChildrenByClass(model, nullptr, renamed);
    int32_t index = 0;
    for (const char* name : {"shot_point_02", "shot_point_01", "left_shot_point"}) {
        // The index is raised before use, so the names go to entries 1, 2 and 3 and entry 0 keeps
        // its own. The model must therefore give at least four entries.
        renamed[static_cast<size_t>(++index)]->name = name;
    }
    weapon->setReferenceMesh(model);
    EXPECT_EQ(NamesOf(weapon->pShotPoints()),
              (std::vector<std::string>{"left_shot_point", "shot_point_01", "shot_point_02"}));
}

TEST_F(WeaponTest, AWeaponOnAMirroredFaceIsDrawnMirroredOnceItsModelIsIn) {
    const Ref<RobotAvatar> robot = ArmedRobot({TopWeaponRecord("weapon_cannon", -1, 8, 8, 8)});
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon && weapon->pComposition);
    // Refers into the weapon's current composition, so it must not be used once pComposition is
    // replaced below, which may release the object.
    const VoxelComposition& own = *weapon->pComposition;
    auto mirrored = New<VoxelComposition>(own.pFace, own.pComposition, own.pRotX, own.pRotY, own.pRotZ, own.pOffsetX,
                                          own.pOffsetY, own.pOffsetZ, own.pRotationOrder);
    mirrored->pFlippedX = true;
    weapon->pComposition = mirrored;
    // Mirroring is applied when the mesh is set, so the same mesh is set again for the new
    // composition to take effect.
    weapon->setReferenceMesh(weapon->referenceMesh());
    EXPECT_DOUBLE_EQ(ScaleX(*weapon), -1);
    // The weapon is still mirrored at this point, so the check below also shows that the sign is
    // worked out anew and not just left alone.
    weapon->pComposition = nullptr;
    weapon->setReferenceMesh(weapon->referenceMesh());
    EXPECT_DOUBLE_EQ(ScaleX(*weapon), 1) << "a weapon without a composition counts as not mirrored";
}

TEST_F(WeaponTest, EachWeaponTypeGetsItsBehaviourKind) {
    // Only type 3 appears with two reload times: 600 gives the melee kind and 0 the continuous
    // one. Types 1, 4, 5 and 6 share the range kind, with reloads from 1 to 2500.
    const struct {
        int32_t type;
        int32_t reload;
        int32_t behavior;
    } rows[] = {
        {0, 1200, BehaviorType::BEHAVIOR_WEAPON_MACHINE_GUN}, {1, 1800, BehaviorType::BEHAVIOR_WEAPON_RANGE},
        {4, 2500, BehaviorType::BEHAVIOR_WEAPON_RANGE},       {5, 1, BehaviorType::BEHAVIOR_WEAPON_RANGE},
        {6, 1, BehaviorType::BEHAVIOR_WEAPON_RANGE},          {2, 2000, BehaviorType::BEHAVIOR_WEAPON_FLAME_THROWER},
        {3, 600, BehaviorType::BEHAVIOR_WEAPON_MELEE},        {3, 0, BehaviorType::BEHAVIOR_WEAPON_MELEE_CONTINUOS},
    };
    for (const auto& row : rows) {
        auto item = New<VehicleWeaponCatalogItemValueObject>();
        item->Type = row.type;
        item->ReloadTime = row.reload;
        const Ref<WeaponBehavior> behavior = WeaponBehavior::GetBehaviorByType(item, true);
        ASSERT_TRUE(behavior) << "type " << row.type;
        EXPECT_EQ(behavior->pUniqueId, row.behavior) << "type " << row.type << ", reload " << row.reload;
    }
    // A type that has no kind, here 7, and a null item both give an empty result, so callers have
    // to check for it.
    auto unknown = New<VehicleWeaponCatalogItemValueObject>();
    unknown->Type = 7;
    EXPECT_FALSE(WeaponBehavior::GetBehaviorByType(unknown, true));
    EXPECT_FALSE(WeaponBehavior::GetBehaviorByType(nullptr, true));
}

TEST_F(WeaponTest, TheBehaviourFindsItsWeaponRobotAndBulletAndAimsOnlyWithAnAimedWeapon) {
    const Ref<RobotAvatar> robot = ArmedRobot({TopWeaponRecord("weapon_blaster", BLASTER_DEFAULT_SKIN, 8, 8, 8)});
    robot->AddWeaponsBehaviors();
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    const auto behavior = As<WeaponBehavior>(weapon->GetBehaviorByType(BehaviorType::BEHAVIOR_WEAPON_MACHINE_GUN));
    ASSERT_TRUE(behavior) << "the behaviour goes on the weapon, not on the robot";
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_WEAPON_MACHINE_GUN));
    EXPECT_EQ(behavior->pWeapon, weapon);
    EXPECT_EQ(behavior->pRobotAvatar.lock(), robot);
    ASSERT_TRUE(behavior->bulletItem());
    EXPECT_EQ(behavior->bulletItem()->Id, "bullet_blaster") << "the bullet comes through the skin";
    EXPECT_FALSE(behavior->pActiveUsers()) << "outside a play scene there is no roster";
    EXPECT_FALSE(behavior->pInputScheme);

    // The previous time counts as 0 before the first frame, so the first delta is the whole world
    // time; the second is one frame length.
    world.Frames(*robot, 1);
    EXPECT_DOUBLE_EQ(behavior->lastDelta(), world.time()) << "the first delta is the frame time itself";
    world.Frames(*robot, 1);
    EXPECT_DOUBLE_EQ(behavior->lastDelta(), test::RobotWorld::FRAME_MS);

    // Cleaning the target without a crosshair still ends the fire presentation; a melee weapon never aims.
    robot->CleanWeaponTargets();
    EXPECT_FALSE(behavior->pLaserCrosshair);
    // This behaviour sits on no weapon and has just a catalogue item to go by. The aim flag stays
    // on, yet the melee targeting mode keeps ShowTarget from making a crosshair.
    auto melee = New<MeleeWeaponBehavior>(true);
    auto hammer = New<VehicleWeaponCatalogItemValueObject>();
    hammer->TargetingMode = VehicleWeaponCatalogItemValueObject::TARGETING_MODE_MELEE;
    melee->pWeaponCatalogItem = hammer;
    melee->setUseWeaponToAim(true);
    EXPECT_TRUE(melee->useWeaponToAim());
    melee->ShowTarget();
    EXPECT_FALSE(melee->pLaserCrosshair);
}

TEST_F(WeaponTest, ChangingTheWeaponMountsTheSkinOnTopOfTheBodyAndSavesIt) {
    const Ref<RobotAvatar> robot = ArmedRobot({});
    ASSERT_FALSE(robot->GetWeapon());
    // Read before the change, because mounting the weapon fills cells and could alter the answer.
    const Ref<IntVector> top = robot->pChunkManager->GetFirstEmptyTile();
    const Ref<WeaponSkinCatalogItemValueObject> skin = WeaponSkin("weapon_cannon");
    robot->ChangeWeapon(skin);

    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon);
    const Ref<BaseVoxelMeshValueObject>& record = weapon->pVO;
    EXPECT_EQ(record->CatalogId, "weapon_cannon");
    EXPECT_EQ(record->MeshSkinId, skin->UniqueId);
    EXPECT_EQ(record->Face, FACE_TOP);
    EXPECT_EQ(record->GridY, top->pY + 1) << "on top of the highest column";
    ASSERT_TRUE(record->TileList && !record->TileList->empty());
    // Mounting marks each cell the weapon takes with the mesh voxel type, so the body's grid no
    // longer counts it as free.
    for (const Ref<IntVector>& cell : *record->TileList) {
        EXPECT_EQ(robot->pChunkManager->GetVoxelInTile(cell->pX, cell->pY, cell->pZ), MESH_CELL);
    }
    ASSERT_TRUE(robot->pRobotVO->ParsedWeaponData);
    EXPECT_EQ(robot->pRobotVO->ParsedWeaponData->front(), record);
    EXPECT_EQ(robot->pRobotVO->WeaponColors(), skin->DefaultColors());

    // GetUpdatedVO brings TempWeaponData up to date with the mounted weapons. Importing that data
    // again checks the saved form and not just the records in memory.
    robot->GetUpdatedVO();
    Result<MeshParser::Records> saved =
        MeshParser::Import(*robot->pRobotVO->TempWeaponData, robot->pRobotVO->WeaponDataVersion);
    ASSERT_TRUE(saved.ok()) << saved.error();
    ASSERT_EQ(saved.value().size(), 1u) << "the mounted weapon is saved once";
    EXPECT_EQ(saved.value()[0]->MeshSkinId, skin->UniqueId);

    const Ref<IntVector> cell = record->TileList->front();
    // RemoveWeapon takes the weapon off the robot, frees its cells and hands it back. Disposing of
    // it is left to the caller, as at the end of this test; RemoveAllWeapons does that itself.
    EXPECT_EQ(robot->RemoveWeapon(cell->pX, cell->pY, cell->pZ), weapon);
    EXPECT_FALSE(robot->GetWeapon());
    EXPECT_EQ(robot->pChunkManager->GetVoxelInTile(cell->pX, cell->pY, cell->pZ), 0) << "its cells are free again";
    EXPECT_TRUE(robot->pRobotVO->ParsedWeaponData->empty());
    weapon->Dispose();
}

TEST_F(WeaponTest, RemovingAllWeaponsDisposesThemAndFreesTheirCells) {
    const Ref<RobotAvatar> robot = ArmedRobot({TopWeaponRecord("weapon_blaster", -1, 8, 8, 8)});
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon);
    robot->AddWeaponsBehaviors();
    const std::vector<CompositionDataEntry> cells{{8, 8, 8}};
    // The cell is marked by hand, so the 0 read at the end has to come from the removal.
    robot->pChunkManager->AddTileList(&cells, MESH_CELL);
    robot->RemoveAllWeapons();
    EXPECT_FALSE(robot->GetWeapon());
    EXPECT_TRUE(weapon->disposed());
    EXPECT_EQ(robot->pChunkManager->GetVoxelInTile(8, 8, 8), 0);
}

TEST_F(WeaponTest, TheRobotsHeightTakesInAWeaponStandingOnTopOfItsHighestColumnOnly) {
    const Ref<RobotAvatar> bare = ArmedRobot({});
    const int32_t top = bare->pChunkManager->GetHighestHeightMapTile();
    // Taken before anything is mounted on this robot: the rows and the last check all measure
    // against it, and ChangeWeapon at the end alters the robot.
    const double bareHeight = bare->GetHighestYBasedOnData();
    const double grid = bare->pVoxelConfig->pGridSize;
    // The layout height counts cells, and the grid size turns it into units: 3 cells on a grid of
    // 10 would add 30.
    const double cannon = WeaponSkin("weapon_cannon")->Layout()->pHeight * grid;
    ASSERT_GT(cannon, 0);
    constexpr int32_t FACE_LEFT = 2;
    // A weapon adds its height when it is on the top face and its cell is exactly top + 1. With
    // top at 5, cell 6 adds the cannon's height while 5 and 7 add nothing; nor does the left face,
    // or a weapon with no catalogue entry.
    const struct {
        const char* weapon;
        int32_t face;
        int32_t gridY;
        double added;
    } cases[] = {
        {"weapon_cannon", FACE_TOP, top + 1, cannon},  // in the free cell over the highest column, as mounted
        {"weapon_cannon", FACE_TOP, top, 0},           // on a lower column
        {"weapon_cannon", FACE_TOP, top + 2, 0},
        {"weapon_cannon", FACE_LEFT, top + 1, 0},
        {"weapon_the_catalogue_lacks", FACE_TOP, top + 1, 0},
    };
    for (const auto& row : cases) {
        auto record = TopWeaponRecord(row.weapon, -1, 8, row.gridY, 8);
        record->Face = row.face;
        const Ref<RobotAvatar> robot = ArmedRobot({record});
        EXPECT_EQ(robot->GetHighestYBasedOnData(), bareHeight + row.added)
            << row.weapon << " on face " << row.face << " at y " << row.gridY;
        Vec3 anchor;
        // The tooltip anchor has to follow the same height, or it would sit inside a tall weapon.
        EXPECT_EQ(robot->pToolTipPivot->getPosition(anchor).y, bareHeight + row.added);
    }

    // A weapon mounted by a change stands where the first row's does.
    bare->ChangeWeapon(WeaponSkin("weapon_cannon"));
    EXPECT_EQ(bare->GetHighestYBasedOnData(), bareHeight + cannon);
}

TEST_F(WeaponTest, WhereWeaponsAreNotLiveTheWeaponPlaysItsIdleClip) {
    const Ref<RobotAvatar> robot = ArmedRobot({TopWeaponRecord("weapon_cannon", -1, 8, 8, 8)});
    const Ref<WeaponBase> weapon = robot->GetWeapon();
    ASSERT_TRUE(weapon && weapon->pAnimationController);
    // Stopped first, so that the idle clip seen below must have been started by the behaviours and
    // not left over from mounting.
    weapon->pAnimationController->Stop();
    robot->AddBehavior(New<RobotAvatarWeaponAnimationBehavior>());
    robot->AddBehavior(New<RobotAvatarWeaponEffectsBehavior>());
    world.Frames(*robot, 3);
    ASSERT_TRUE(weapon->pAnimationController->pMainNode);
    EXPECT_EQ(weapon->pAnimationController->pMainNode->pMesh->currentLabel(), "idle");
}

}  // namespace
}  // namespace tl
