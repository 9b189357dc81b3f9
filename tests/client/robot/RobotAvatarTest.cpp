/*
 * Builds robot avatars in a test world, from stored blobs or from hand-made records, and checks
 * what stands on the chassis, what is painted, hidden or shown, and what a save writes back. A
 * record is filled first, Init reads it, InitializeNow finishes the build, AddBodyBehaviors adds
 * movement and trails, and GetUpdatedVO writes the robot into its record again. Failing models are
 * staged by pointing a catalogue skin at another view id, and the retries are driven by moving the
 * process clock by hand and stepping frames. Catalogue skins, the current user and the current
 * scene are shared state, so the tests that edit them put the old value back.
 */
#include <gtest/gtest.h>

#include "RobotTestSupport.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/avatar/chassis/RobotAvatarBaseChassisBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarChassisTrailBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarHoverCraftMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarJetpackMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarTreadsMovementBehavior.h"
#include "client/game/components/avatar/chassis/RobotAvatarWheelsMovementBehavior.h"
#include "client/game/components/materials/ColorizableMaterial3D.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/ModelRetry.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/IAlignedPlane.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

/// A flat sign that asks the far-to-near pass for its own sort key.
class Sign final : public Pivot3D, public IAlignedPlane {
public:
    explicit Sign(double key) : Pivot3D("sign"), key(key) {}
    // Ignores the camera and hands back the fixed key, so a test can tell the sign's own key from
    // a measured distance. A key of -1 stands for "no key of my own": the pass then measures the
    // distance itself.
    double getDistance(const Vec3& /*cameraPosition*/, const Vec3& /*cameraDirection*/) override { return key; }
    double key;
};

/// A play scene that holds nothing but its own robot.
class OwnRobotScene final : public GameScene {
public:
    // The base scene gets an empty Value as its data; the tests set only pMainUserRobot on it.
    OwnRobotScene() : GameScene(Value()) {}
    std::string sceneName() const override { return "OwnRobotScene"; }
};

// GoogleTest makes a new fixture, and so a new world, for each test. What lives in static members,
// such as the catalogues, is reached past the fixture and is not renewed by it.
class RobotAvatarTest : public testing::Test {
protected:
    test::RobotWorld world;
};

// Looks a chassis skin up by its body id and, if given, its skin number; without a number the
// catalogue is asked with NO_SKIN. The result is the catalogue's own entry and no copy, so a
// change to its view id is seen by every later robot on that skin.
Ref<BodySkinCatalogItemValueObject> Skin(const std::string& body, int32_t skin = UserVehicleValueObject::NO_SKIN) {
    return As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetSkinForItem(body, skin));
}

TEST_F(RobotAvatarTest, ARobotFromItsBlobStandsOnItsChassisWithItsWheelsKnownAndItsColoursPainted) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
    int32_t readyCalls = 0;
    // The robot is already built when the callback is registered, so the count of one also shows
    // that a late listener is called at once and not twice.
    robot->WhenReady([&](Ref<GameObject>) { ++readyCalls; });
    ASSERT_TRUE(robot->pIsReady) << "a loaded model makes the robot ready inside its build";
    EXPECT_EQ(readyCalls, 1);
    ASSERT_TRUE(robot->pChassis->pIsLoaded);
    EXPECT_EQ(robot->pChassisCatalogItem->Id, "body_wheels_skin_default");
    EXPECT_EQ(robot->pWheels.size(), 4u);
    ASSERT_TRUE(robot->pChunkPivot);
    EXPECT_EQ(robot->pChunkPivot->name, RobotAvatar::BODY_PIVOT_NAME);
    EXPECT_EQ(robot->pChunkContainer->parent(), robot->pChunkPivot);
    EXPECT_GT(robot->pChunkManager->pTotalActiveVoxels, 100);
    EXPECT_EQ(robot->pRobotVO->ChassisColors(), (std::vector<uint32_t>{0x3D8BFF, 0x23315C}));

    // Tile rows count from zero, so the top face of the highest block lies one row above its
    // index. With a grid of 0.5 and a highest row of 5, the body adds (5 + 1) * 0.5 = 3 units to
    // the chassis height. The tooltip anchor has to sit at exactly this height.
    const double grid = robot->pVoxelConfig->pGridSize;
    const double height =
        robot->pChassisCatalogItem->Height + (robot->pChunkManager->GetHighestHeightMapTile() + 1) * grid;
    EXPECT_EQ(robot->GetHighestYBasedOnData(), height);
    Vec3 anchor;
    EXPECT_EQ(robot->pToolTipPivot->getPosition(anchor).y, height);
}

// The record is given a single colour after CreateFrom, a count that does not fit the skin. The
// build must write the skin's defaults into the record itself, not just paint the model with them.
TEST_F(RobotAvatarTest, ChassisColoursOfAnotherCountAreReplacedByTheSkinsDefaults) {
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, Skin("body_treads"));
    record->setChassisColors(std::vector<uint32_t>{0x112233});
    auto robot = New<RobotAvatar>();
    robot->Init(record, true);
    robot->InitializeNow();
    ASSERT_TRUE(robot->pIsReady);
    EXPECT_EQ(record->ChassisColors(), Skin("body_treads")->DefaultColors());
}

TEST_F(RobotAvatarTest, EachChassisTypeGetsItsBehaviourAndATrailWhenItsSkinHasOne) {
    // A behavior of -1 marks a chassis without a movement behaviour, here the legs. The two wheel
    // rows differ only in their skin, which shows that the trail hangs on the skin and not on the
    // chassis type.
    const struct {
        const char* body;
        int32_t skin;
        int32_t behavior;
        bool trail;
    } cases[] = {
        {"body_wheels", 101, BehaviorType::BEHAVIOR_WHEELS, false},
        {"body_wheels", 102, BehaviorType::BEHAVIOR_WHEELS, true},
        {"body_treads", 104, BehaviorType::BEHAVIOR_TREADS, false},
        {"body_hover", 110, BehaviorType::BEHAVIOR_HOVER_CRAFT, false},
        {"body_jetpack", 113, BehaviorType::BEHAVIOR_JETPACK, true},
        {"body_legs", 107, -1, false},
    };
    for (const auto& sample : cases) {
        auto record = New<UserVehicleValueObject>();
        record->CreateFrom(0, Skin(sample.body, sample.skin));
        auto robot = New<RobotAvatar>();
        robot->Init(record, true);
        robot->InitializeNow();
        // The behaviours are added through the ready callback, which hands over the base
        // GameObject and therefore needs the cast.
        robot->WhenReady([](Ref<GameObject> ready) { As<RobotAvatar>(ready)->AddBodyBehaviors(); });
        ASSERT_TRUE(robot->pIsReady) << sample.skin;
        const auto chassisBehaviors =
            static_cast<int32_t>(robot->GetBehaviorList<RobotAvatarBaseChassisBehavior>().size());
        // Movement and trail behaviours share one base class, so the list holds both: wheels skin
        // 102 gives 1 + 1 = 2, treads skin 104 gives 1 + 0 = 1, and the legs give 0.
        EXPECT_EQ(chassisBehaviors, (sample.behavior >= 0 ? 1 : 0) + (sample.trail ? 1 : 0)) << sample.skin;
        if (sample.behavior >= 0) {
            EXPECT_TRUE(robot->GetBehaviorByType(sample.behavior)) << sample.skin;
        }
        EXPECT_EQ(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHASSIS_TRAIL) != nullptr, sample.trail);
        // Callers may ask for the behaviours more than once, so a repeated call must leave the
        // count as it was instead of doubling movement and effects.
        robot->AddBodyBehaviors();
        EXPECT_EQ(robot->GetBehaviorList<RobotAvatarBaseChassisBehavior>().size(),
                  static_cast<size_t>(chassisBehaviors))
            << "a second call adds nothing";
        robot->Dispose();
    }
}

// Counts what the particle manager and the far-to-near pass hold before, during and after the
// behaviours' life. Both are singletons, so an effect left behind there would outlast the
// behaviour that made it.
TEST_F(RobotAvatarTest, TakingTheChassisBehavioursOffRemovesTheTrailsParticlesRibbonsAndThrust) {
    auto skin = Skin("body_jetpack", 115);
    const std::string ribbonsBefore = skin->TrailMeshViewId;
    // The skin is given a ribbon view before the robot is built, so that its trail has ribbons as
    // well as particles. The old value is kept for the end of the test, since the entry belongs to
    // the shared catalogue.
    skin->TrailMeshViewId = "smoke";
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.buzzy");
    const Ref<ParticleManager>& particles = ParticleManager::GetInstance();
    const Ref<KorvaneRendererAlphaList>& alphaPass = KorvaneRendererAlphaList::GetInstance();
    // Both counts are taken after the robot is built but before its behaviours are added, so the
    // differences below belong to the behaviours alone.
    const int32_t effectsBefore = particles->rendererCount();
    const int32_t alphaBefore = alphaPass->count();
    robot->AddBodyBehaviors();
    auto trail = As<RobotAvatarChassisTrailBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_CHASSIS_TRAIL));
    auto jetpack = As<RobotAvatarJetpackMovementBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_JETPACK));
    ASSERT_TRUE(trail);
    ASSERT_TRUE(jetpack);
    EXPECT_EQ(trail->emitters().size(), 2u);
    EXPECT_EQ(jetpack->thrustEffects().size(), 2u);
    // Two trail emitters and two thrust effects make the four new renderers; the ribbons are
    // counted in the far-to-near pass instead.
    EXPECT_EQ(particles->rendererCount(), effectsBefore + 4);
    EXPECT_EQ(alphaPass->count(), alphaBefore + 2) << "two ribbons in the far-to-near pass";

    // Removal by the common base class takes the trail and the jetpack movement off in one call,
    // and both must give back what they registered.
    robot->RemoveBehaviorByClass<RobotAvatarBaseChassisBehavior>();
    EXPECT_EQ(particles->rendererCount(), effectsBefore);
    EXPECT_EQ(alphaPass->count(), alphaBefore);
    EXPECT_TRUE(robot->GetBehaviorList<RobotAvatarBaseChassisBehavior>().empty());
    skin->TrailMeshViewId = ribbonsBefore;
}

TEST_F(RobotAvatarTest, TheFarToNearPassTakesAPlanesOwnSortKeyUnlessItAsksForTheDistance) {
    const Ref<KorvaneRendererAlphaList>& alphaPass = KorvaneRendererAlphaList::GetInstance();
    auto keyed = New<Sign>(1234);
    // The key of -1 makes the pass fall back on the distance, while 1234 must come through
    // unchanged.
    auto measured = New<Sign>(-1);
    measured->setPosition(0, 0, 40);
    world.scene()->addChild(keyed);
    world.scene()->addChild(measured);
    alphaPass->Add(keyed);
    alphaPass->Add(measured);
    alphaPass->Render();
    EXPECT_EQ(alphaPass->priorityOf(keyed), 1234);
    Vec3 camera;
    world.camera()->getPosition(camera, false);
    // The sign stands at (0, 0, 40), so only z needs a difference; x and y are the camera's own.
    // The pass sorts by the squared distance: a camera at (0, 10, 0) would give 100 + 1600 = 1700,
    // not its root of about 41.
    const double dz = 40 - camera.z;
    const double squared = camera.x * camera.x + camera.y * camera.y + dz * dz;
    EXPECT_NEAR(alphaPass->priorityOf(measured), squared, 1);
}

TEST_F(RobotAvatarTest, AChassisTheCatalogueLacksShowsTheDefaultChassisAndKeepsTheRecord) {
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, Skin("body_wheels"));
    // The ids are overwritten after CreateFrom, which fills them from a real skin. The record then
    // names a chassis that no lookup can find.
    record->ChassisCatalogId = "body_that_never_was";
    record->ChassisSkinUniqueId = 4242;
    auto robot = New<RobotAvatar>();
    robot->Init(record, true);
    robot->InitializeNow();
    ASSERT_TRUE(robot->pIsReady) << "the robot stands on the default chassis";
    EXPECT_EQ(robot->pChassisCatalogItem->ViewId(), "classic");
    EXPECT_EQ(robot->GetUpdatedVO()->ChassisCatalogId, "body_that_never_was");
    EXPECT_EQ(record->ChassisSkinUniqueId, 4242);
}

// Here the catalogue entry exists but its model does not, so the fallback comes from the failed
// load and not from the lookup.
TEST_F(RobotAvatarTest, AChassisModelThatDoesNotLoadIsReplacedByTheDefaultChassis) {
    auto skin = Skin("body_hover", 111);
    const std::string view = skin->ViewId();
    skin->setViewId("a_model_nobody_made");
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, skin);
    auto robot = New<RobotAvatar>();
    robot->Init(record, true);
    robot->InitializeNow();
    // The view id goes back as soon as the build has used it, ahead of the first ASSERT, which
    // would leave the test at once and skip anything after it.
    skin->setViewId(view);
    ASSERT_TRUE(robot->pIsReady);
    EXPECT_EQ(robot->pChassisCatalogItem->ViewId(), "classic");
    EXPECT_EQ(record->ChassisSkinUniqueId, 111) << "the record keeps its chassis";
    // The stand-in wears the robot's own colours.
    const std::vector<uint32_t> colors = record->ChassisColors().value();
    // The colours move up by one on their way to the model: colour 0 is worn by slot 1 and colour
    // 1 by slot 2.
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(robot->pChassis->slot(1)->color(), colors[0]);
    EXPECT_EQ(robot->pChassis->slot(2)->color(), colors[1]);
    robot->Dispose();
}

TEST_F(RobotAvatarTest, AChassisModelThatFailedWhileTheServerWasAwayIsPutOnOnceItLoads) {
    test::StageFrames frames;
    // Moves the process clock first and then steps frames, because a pause that has run out is
    // only acted on while frames run.
    const auto step = [&frames](double ms) {
        Clock::AdvanceProcessMs(ms);
        frames.StepFor(3);
    };
    auto skin = Skin("body_hover", 111);
    const std::string view = skin->ViewId();
    skin->setViewId("hover_late");
    const std::string path = "assets/models/body/" + view + ".3d";
    // The resource is registered under "body." plus the made-up view id, which is the id the
    // chassis asks for. Its path uses the real view, so that Fill can later load a proper model
    // into it.
    const Ref<ResourceKorvanePivot3D> late = world.UnloadedModel("body.hover_late", path);
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, skin);
    auto robot = New<RobotAvatar>();
    robot->Init(record, true);
    robot->InitializeNow();
    frames.StepFor(3);
    ASSERT_TRUE(robot->pIsReady) << "the stand-in carries the body meanwhile";
    ASSERT_EQ(robot->pChassisCatalogItem->ViewId(), "classic");
    robot->AddBodyBehaviors();
    ASSERT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_WHEELS));

    step(ModelRetry::FIRST_PAUSE_MS);
    EXPECT_EQ(robot->pChassisCatalogItem->ViewId(), "classic") << "the server still refuses";
    EXPECT_FALSE(late->isLoading());

    world.Fill(late, path);
    // After the refusal the clock is moved twice as far as the first time, which is enough for the
    // next request to be due.
    step(ModelRetry::FIRST_PAUSE_MS * 2);
    ASSERT_TRUE(robot->pIsReady);
    // Compares the catalogue entry itself, not just its view: the robot must be back on the very
    // skin its record chose.
    EXPECT_EQ(robot->pChassisCatalogItem, skin) << "the robot stands on its own chassis";
    EXPECT_TRUE(robot->pChassis->pIsLoaded);
    EXPECT_EQ(robot->pChassis->resourceId().value_or(""), "body.hover_late");
    EXPECT_FALSE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_WHEELS));
    EXPECT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_HOVER_CRAFT)) << "its behaviour is its own chassis's";
    EXPECT_EQ(record->ChassisSkinUniqueId, 111);
    skin->setViewId(view);
    robot->Dispose();
}

// The failed model is the fallback chassis itself, so nothing can stand in for it. The robot has
// to stay unready, and become ready only when a retry brings the model.
TEST_F(RobotAvatarTest, ARobotOnTheFallbackChassisWhoseModelFailedStandsOnItOnceItLoads) {
    test::StageFrames frames;
    auto skin = Skin(std::string(BaseSkinsCatalogItemCollection::FALLBACK_PART_ID));
    const std::string view = skin->ViewId();
    skin->setViewId("classic_late");
    const std::string path = "assets/models/body/" + view + ".3d";
    const Ref<ResourceKorvanePivot3D> late = world.UnloadedModel("body.classic_late", path);
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, skin);
    auto robot = New<RobotAvatar>();
    robot->Init(record, true);
    robot->InitializeNow();
    frames.StepFor(3);
    EXPECT_FALSE(robot->pIsReady) << "the stand-in is the model that failed";

    // The model is filled before the clock moves, so the first retry already succeeds and one
    // pause is enough.
    world.Fill(late, path);
    Clock::AdvanceProcessMs(ModelRetry::FIRST_PAUSE_MS);
    frames.StepFor(3);
    EXPECT_TRUE(robot->pIsReady);
    EXPECT_TRUE(robot->pChassis->pIsLoaded);
    EXPECT_EQ(robot->pChassis->resourceId().value_or(""), "body.classic_late");
    skin->setViewId(view);
    robot->Dispose();
}

// Two ways must end the retries: choosing another chassis, and disposing of the robot. A retry
// that lived on would put the old chassis over the new choice, or act on a robot that is gone.
TEST_F(RobotAvatarTest, AChassisChangeOrADisposalEndsTheAskingForAModelThatFailed) {
    test::StageFrames frames;
    auto skin = Skin("body_hover", 111);
    const std::string view = skin->ViewId();
    const std::string path = "assets/models/body/" + view + ".3d";
    for (const bool dispose : {false, true}) {
        // Each round has its own view id and so its own unfilled resource; otherwise the second
        // round would find the model that the first one filled.
        const std::string lateView = dispose ? "hover_late_disposed" : "hover_late_changed";
        const Ref<ResourceKorvanePivot3D> late = world.UnloadedModel("body." + lateView, path);
        skin->setViewId(lateView);
        auto record = New<UserVehicleValueObject>();
        record->CreateFrom(0, skin);
        auto robot = New<RobotAvatar>();
        robot->Init(record, true);
        robot->InitializeNow();
        frames.StepFor(3);
        ASSERT_EQ(robot->pChassisCatalogItem->ViewId(), "classic");
        const Ref<BodySkinCatalogItemValueObject> chosen = Skin("body_treads", 104);
        if (dispose) {
            robot->Dispose();
        } else {
            robot->ChangeChassis(chosen);
        }
        // The model can now be loaded and the longest pause has passed, so a retry still waiting
        // would run here and succeed. Only then does its absence prove anything.
        world.Fill(late, path);
        Clock::AdvanceProcessMs(ModelRetry::LONGEST_PAUSE_MS);
        frames.StepFor(3);
        if (!dispose) {
            EXPECT_EQ(robot->pChassisCatalogItem, chosen) << "the player's choice stands";
            robot->Dispose();
        }
        EXPECT_EQ(late->pointerCount(), 0) << lateView << ": nothing asked for the model again";
    }
    skin->setViewId(view);
}

// Nine bytes under version 77 cannot be read as a body. The save must leave bytes and version
// alone, for exporting the robot's own chunks would overwrite the only copy of what was stored.
TEST_F(RobotAvatarTest, ABodyThatCannotBeReadIsKeptInTheRecordWhenTheRobotIsSaved) {
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, Skin("body_wheels"));
    const Bytes stored = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    record->ChunkData = stored;
    record->ChunkDataVersion = 77;
    auto robot = New<RobotAvatar>();
    robot->Init(record, true);
    EXPECT_TRUE(robot->bodyImportFailed());
    robot->GetUpdatedVO();
    EXPECT_EQ(record->ChunkData, stored);
    EXPECT_EQ(record->ChunkDataVersion, 77);

    const Ref<RobotAvatar> good = world.Robot("vehicle.robot.chomp");
    // Copies the bytes before the save, since GetUpdatedVO replaces them in the same record.
    const Bytes before = *good->pRobotVO->ChunkData;
    good->GetUpdatedVO();
    EXPECT_FALSE(good->bodyImportFailed());
    EXPECT_NE(good->pRobotVO->ChunkData, before) << "a readable body is written back in the current version";
    EXPECT_EQ(good->pRobotVO->ChunkDataVersion, 3);
}

// A weapon the catalogue does not know cannot be mounted, so the robot has no mesh to export it
// from. Its record must be carried through the save all the same, with its place on the grid.
TEST_F(RobotAvatarTest, WeaponRecordsThatMountNothingAreKeptWhenTheRobotIsSaved) {
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, Skin("body_wheels"));
    auto weapon = New<BaseVoxelMeshValueObject>();
    weapon->CatalogId = "weapon_the_catalogue_lacks";
    weapon->Face = 32;
    weapon->GridX = 8;
    weapon->GridY = 6;
    weapon->GridZ = 8;
    record->ParsedWeaponData = std::vector<Ref<BaseVoxelMeshValueObject>>{weapon};
    auto robot = New<RobotAvatar>();
    robot->Init(record, true);
    robot->InitializeNow();
    robot->GetUpdatedVO();
    ASSERT_TRUE(record->TempWeaponData);
    // Reads the saved blob back through the parser, using the version that the save wrote beside
    // it, so the check covers what a later load would get.
    Result<MeshParser::Records> saved = MeshParser::Import(*record->TempWeaponData, record->WeaponDataVersion);
    ASSERT_TRUE(saved.ok()) << saved.error();
    ASSERT_EQ(saved.value().size(), 1u);
    EXPECT_EQ(saved.value()[0]->CatalogId, "weapon_the_catalogue_lacks");
    EXPECT_EQ(saved.value()[0]->GridY, 6);
}

// A later record keeps the robot's owner; one without a body (none, or a single byte) leaves the body as it was; one
// with a body but no weapons loses the cells that a weapon took.
TEST_F(RobotAvatarTest, ALaterRecordKeepsTheOwnerAndTheBodyUnlessItBringsOneWhoseWeaponCellsGoWithoutWeapons) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
    robot->pRobotVO->OwnerId = 77;
    // The cell found here holds a block, as the last check of each row requires. The weapon takes
    // the cell one above it, so the two can be told apart after each import.
    const Ref<IntVector> top = robot->pChunkManager->GetFirstEmptyTile();
    const std::vector<CompositionDataEntry> weaponCell{{top->pX, top->pY + 1, top->pZ}};
    robot->pChunkManager->AddTileList(&weaponCell, ChunkConstants::VOXEL_TYPE_MESH);
    // Exported after the weapon cell is marked, so this body brings the mesh voxel with it. The
    // last two rows load the same bytes and differ only in whether weapons come along.
    const Bytes withWeaponCell = ChunkParser::Export(*robot->pChunkManager);
    const auto weaponCellTile = [&] {
        return robot->pChunkManager->GetVoxelInTile(top->pX, top->pY + 1, top->pZ);
    };

    // One robot goes through the rows in turn. In the first two nothing is imported, so they show
    // the body left from before; the last two import the blob.
    const struct {
        const char* name;
        std::optional<Bytes> body;
        bool weapons;
        int32_t weaponCell;
    } cases[] = {
        {"no body", std::nullopt, false, ChunkConstants::VOXEL_TYPE_MESH},
        {"a single byte", Bytes{3}, false, ChunkConstants::VOXEL_TYPE_MESH},
        {"a body and weapons", withWeaponCell, true, ChunkConstants::VOXEL_TYPE_MESH},
        {"a body without weapons", withWeaponCell, false, 0},
    };
    for (const auto& row : cases) {
        auto record = New<UserVehicleValueObject>();
        // Owner 5 is set on purpose to differ from the robot's 77, so that the check below shows
        // the owner was carried over and not merely equal.
        record->CreateFrom(5, Skin("body_wheels"));
        // The layout must match the robot's, since another layout brings a new body grid and the
        // old cells could not be compared.
        record->LayoutId = robot->pRobotVO->LayoutId;
        record->ChunkData = row.body;
        record->ChunkDataVersion = ChunkParser::CurrentVersion();
        if (row.weapons) {
            auto weapon = New<BaseVoxelMeshValueObject>();
            weapon->CatalogId = "weapon_the_catalogue_lacks";
            record->ParsedWeaponData = std::vector<Ref<BaseVoxelMeshValueObject>>{weapon};
        }
        robot->Init(record, true);
        EXPECT_EQ(record->OwnerId, 77) << row.name;
        EXPECT_EQ(weaponCellTile(), row.weaponCell) << row.name;
        EXPECT_GE(robot->pChunkManager->GetVoxelInTile(top->pX, top->pY, top->pZ), ChunkConstants::VOXEL_TYPE_NORMAL)
            << row.name << ": the blocks stay";
        // A row that loses the weapon cell puts it back, so that a row placed after it would start
        // from the same body.
        if (row.weaponCell == 0) {
            robot->pChunkManager->AddTileList(&weaponCell, ChunkConstants::VOXEL_TYPE_MESH);
        }
    }
}

// Goes from a grid 16 voxels wide to one of 32. The chunk manager must hold the same config object
// as the robot, or positions worked out by one would not fit the other.
TEST_F(RobotAvatarTest, ALaterRecordOfAnotherLayoutGetsABodyOfItsOwnGrid) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.sunny");
    EXPECT_EQ(robot->pChunkManager->pVoxelsConfig->pVoxelsPerWidth, 16);
    auto bigger = New<UserVehicleValueObject>();
    bigger->CreateFrom(0, Skin("body_hover"));
    bigger->LayoutId = "vehicle_layout_02";
    robot->Init(bigger, true);
    EXPECT_EQ(robot->pVoxelConfig->pVoxelsPerWidth, 32);
    EXPECT_EQ(robot->pChunkManager->pVoxelsConfig, robot->pVoxelConfig);
}

TEST_F(RobotAvatarTest, AChassisChangeWithinOneViewKeepsTheModelAndAnotherViewReloadsIt) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.tinker");
    std::vector<Ref<BodySkinCatalogItemValueObject>> heard;
    robot->chassisChanged()->add([&](Ref<BodySkinCatalogItemValueObject> skin) { heard.push_back(skin); });
    // Asking for the chassis the robot already has must do nothing, so no listener is called.
    robot->ChangeChassis(robot->pChassisCatalogItem);
    EXPECT_TRUE(heard.empty());

    robot->ChangeChassis(Skin("body_legs", 108));
    // A change is announced twice: first with null, when the old chassis goes, and then with the
    // new skin. Listeners must accept the null.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], nullptr);
    EXPECT_EQ(heard[1]->UniqueId, 108);
    EXPECT_TRUE(robot->pIsReady);
    EXPECT_EQ(robot->pRobotVO->ChassisCatalogId, "body_legs");
    // On a rigid chassis the body hangs from a pivot found in the model, but here the chassis
    // object itself takes that role.
    EXPECT_EQ(robot->pChunkPivot, robot->pChassis) << "a skinned chassis carries the body on its bone";
}

TEST_F(RobotAvatarTest, PaintingTheBodyRecoloursEveryCellOfEachColourGroupAndMarksItsChunk) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.owlbot");
    // The groups are parsed before painting, so they still list the cells by their old colours and
    // can say which cells should have changed.
    robot->pRobotVO->ParseColorData();
    const Ref<ChunkColorData> groups = robot->pRobotVO->ParsedColorData;
    ASSERT_TRUE(groups);
    ASSERT_GE(groups->pGroups.size(), 2u);
    // Gives two colours only, so a robot with three groups or more also shows what happens to a
    // group beyond the end of the list.
    const std::vector<uint32_t> paint = {0x00FF00, 0x0000FF};
    robot->ChangeChunkDataColors(paint);
    for (size_t group = 0; group < paint.size(); ++group) {
        for (const ChunkColorGroupEntry& cell : groups->pGroups[group]->pComposition) {
            const Ref<Chunk>& chunk = robot->pChunkManager->pChunks[static_cast<size_t>(cell.pChunk)];
            ASSERT_EQ(static_cast<uint32_t>(chunk->GetColor(cell.pVoxel)), paint[group]);
            // A chunk that is recoloured without being marked dirty would keep its old look, as
            // nothing would tell it to rebuild.
            EXPECT_TRUE(chunk->pDirty);
        }
    }
    const uint32_t third = groups->pGroups.size() > 2 ? groups->pGroups[2]->pColor : 0;
    if (groups->pGroups.size() > 2) {
        const ChunkColorGroupEntry& untouched = groups->pGroups[2]->pComposition.front();
        EXPECT_EQ(static_cast<uint32_t>(
                      robot->pChunkManager->pChunks[static_cast<size_t>(untouched.pChunk)]->GetColor(untouched.pVoxel)),
                  third)
            << "a group without a colour keeps its own";
    }
}

TEST_F(RobotAvatarTest, HidingAnotherPlayersRobotHidesItsSubtreeAndTheLockHoldsTheState) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.pengu");
    std::vector<bool> heard;
    robot->gameObjectVisibilityChanged()->add([&](bool visible) { heard.push_back(visible); });
    robot->SetRenderingState(false);
    EXPECT_TRUE(robot->avoidRendering());
    EXPECT_FALSE(robot->pChassis->visible());
    // With the lock on, the request to show the robot is dropped and the state stays hidden.
    robot->lockRenderState();
    robot->SetRenderingState(true);
    EXPECT_TRUE(robot->avoidRendering());
    robot->unlockRenderState();
    robot->SetRenderingState(true);
    EXPECT_FALSE(robot->avoidRendering());
    EXPECT_TRUE(robot->pChassis->visible());
    // Three changes were asked for but two are heard: the one made under the lock announces
    // nothing.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// Only the play scene's own robot gets materials that can fade and a name tag anchor that is always in view: not
// another robot of the player's, a preview, nor any robot outside a play scene.
TEST_F(RobotAvatarTest, OnlyThePlaySceneOwnRobotCanFadeAndKeepsItsTagAnchorInView) {
    constexpr int32_t PLAYER = 31;
    auto player = New<UserModel>();
    player->ActorId = PLAYER;
    GameModels::pUser = player;
    auto scene = New<OwnRobotScene>();
    const struct {
        const char* name;
        bool inScene;
        bool sceneRobot;
        int32_t owner;
        bool fades;
    } cases[] = {
        {"the scene's own robot", true, true, PLAYER, true},
        {"another robot of the player's", true, false, PLAYER, false},
        {"another player's robot as the scene's", true, true, 8, false},
        {"outside a play scene", false, false, PLAYER, false},
    };
    // In each row the current scene, the scene's robot and the record's owner are set before Init,
    // which decides on the fading materials and the tag anchor. All three conditions must hold:
    // owner 8 fails against player 31 even as the scene's robot.
    for (const auto& row : cases) {
        SceneManager::GetInstance()->pCurrentScene = row.inScene ? Ref<BaseScene>(scene) : nullptr;
        auto robot = New<RobotAvatar>();
        scene->pMainUserRobot = row.sceneRobot ? robot : nullptr;
        auto record = New<UserVehicleValueObject>();
        record->CreateFrom(row.owner, Skin("body_wheels"));
        record->OwnerId = row.owner;
        robot->Init(record);
        EXPECT_EQ(static_cast<bool>(robot->pMaterialParameters), row.fades) << row.name;
        EXPECT_EQ(robot->pToolTipPivot->pAlwaysVisible, row.fades) << row.name;
        // The scene outlives the row, so it lets go of the robot before that is disposed of.
        scene->pMainUserRobot = nullptr;
        robot->Dispose();
    }
    // Both are static and would otherwise reach the tests that run after this one.
    SceneManager::GetInstance()->pCurrentScene = nullptr;
    GameModels::pUser = nullptr;
}

// The own robot is drawn by its fading in the far-to-near pass: hidden, it only stops being drawn there and its body
// leaves the view; its node and its subtree stay as they are, and nothing is announced.
TEST_F(RobotAvatarTest, HidingTheOwnRobotStopsItsDrawingAndTakesItsBodyOutOfViewWithoutHidingItsNode) {
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.pengu");
    auto player = New<UserModel>();
    player->ActorId = 31;
    GameModels::pUser = player;
    // The robot becomes the player's own only after it is built, by giving its record the user's
    // actor id. SetRenderingState must therefore look at the ownership when it is called.
    robot->pRobotVO->OwnerId = 31;
    ASSERT_TRUE(robot->pRobotVO->isOwn());
    std::vector<bool> heard;
    robot->gameObjectVisibilityChanged()->add([&](bool visible) { heard.push_back(visible); });
    robot->SetRenderingState(false);
    EXPECT_TRUE(robot->avoidRendering());
    // Two different answers are expected: the robot reports itself as not visible, while the
    // chassis node keeps its flag. For another player's robot the same call clears the chassis
    // flag too.
    EXPECT_FALSE(robot->pVisible());
    EXPECT_TRUE(robot->pChassis->visible());
    for (const Ref<Chunk>& chunk : robot->pChunkManager->pChunks) {
        EXPECT_FALSE(chunk->inView());
    }
    robot->SetRenderingState(true);
    EXPECT_FALSE(robot->avoidRendering());
    for (const Ref<Chunk>& chunk : robot->pChunkManager->pChunks) {
        EXPECT_TRUE(chunk->inView());
    }
    // Unlike the robot of another player, which announces false and then true, the own robot goes
    // through both changes in silence.
    EXPECT_TRUE(heard.empty());
    GameModels::pUser = nullptr;
}

}  // namespace
}  // namespace tl
