// The robot's weapon in the robot editor, on a robot standing on a real world: a floating weapon shows its anchor on
// the body with a line to the weapon, a weapon that does not float shows neither, and the anchor follows the weapon
// through a replacement, a flip, a deletion and their undos. Pictures in build/screens/tools-weapon-*.png.
#include <gtest/gtest.h>

#include <string>

#include "client/editor/EditorSceneFixture.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/FloatingWeaponAnchorBehaviour.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/mirror/FlipContentEditorAction.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleWeaponEditorActions.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/robot/RobotTestSupport.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "engine3d/CustomCamera3D.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

// All three tests mount a weapon through an editor action, change something, and compare the
// anchor behaviour's state with the weapon's grid cell. run() carries an action through: execute,
// record for undo, let frames pass. Undo goes straight to the queue, so the tests call settle()
// themselves after it before they look. The robot is updated by hand on the fixture's own clock,
// while the world's frame serves the stage.
constexpr int32_t TOP = 32;
/// A column of the body's top left of its middle, so that a flip moves the weapon.
constexpr int32_t WEAPON_COLUMN = 5;
// The default count for settle(), and so the frames that pass after an action in run(). picture()
// asks for two more on top.
constexpr int32_t SETTLE_FRAMES = 4;

// Reads a static catalogue, so it is called only from test bodies and mount(), after SetUp has
// loaded the robot part catalogues.
Ref<WeaponSkinCatalogItemValueObject> Skin(const std::string& weapon) {
    return As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(weapon, -1));
}

// Holds one robot, its anchor behaviour and its undo queue. GoogleTest makes a new fixture for
// each test, so a weapon or a recorded action of one test does not reach the next.
class FloatingWeaponAnchorTest : public EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would go on with a scene that may not be there. TearDown runs even then,
        // which is why it checks its fields for null.
        if (HasFatalFailure()) {
            return;
        }
        LoadRobotPartCatalogues();
        robot = New<RobotAvatar>();
        ASSERT_TRUE(robot->InitFromBytearray(
            RobotReadBytes(ROBOT_CONTENT / "assets" / "robots" / "vehicle.robot.bolt.vehicle")));
        ASSERT_TRUE(robot->pChunkManager);
        robot->pChunkManager->OnContext3DReady();
        Vec3 middle;
        chunks().ToWorldPosition(16, 2, 16, &middle);
        robot->setPosition(middle.x, middle.y, middle.z);
        scene->pKorvaneView->addChild(robot);
        // The editor's robot stands in view from the start; the test's camera turns to it only below.
        robot->InitializeNow();
        // Weapons that come with the robot's file would be found by GetWeapon() and could raise
        // the highest tile that topOf() reads. With them gone, the weapon seen is the one the test
        // mounted.
        robot->RemoveAllWeapons();
        anchor = New<FloatingWeaponAnchorBehaviour>();
        robot->AddBehavior(anchor);
        queue = New<EditorActionsQueue>();
        // The camera is placed relative to the robot: 22 less in x, 34 higher and 40 less in z,
        // aimed at a point 12 above the robot's origin, so the pictures frame it wherever the cell
        // lies.
        scene->pCamera->setPosition(middle.x - 22, middle.y + 34, middle.z - 40, false);
        scene->pCamera->lookAt(middle.x, middle.y + 12, middle.z);
        settle();
    }

    // The recorded actions were made with the robot, so the queue is disposed of while the robot
    // is still whole. The robot then leaves the stage before the base fixture takes the scene
    // down.
    void TearDown() override {
        if (queue) {
            queue->Dispose();
        }
        if (robot) {
            robot->removeFromParent();
            robot->Dispose();
        }
        EditorSceneFixture::TearDown();
    }

    /// Frames of the robot and of the stage, whose next-frame calls draw the line.
    void settle(int32_t count = SETTLE_FRAMES) {
        // The clock moves first, so Update and LateUpdate of one frame see the same time and it
        // keeps growing from call to call. The world's frame comes last and works on what the
        // robot has just updated.
        for (int32_t index = 0; index < count; ++index) {
            mTime += PlaySceneWorld::FRAME_MS;
            robot->Update(mTime, PlaySceneWorld::FRAME_MS);
            robot->LateUpdate(mTime, PlaySceneWorld::FRAME_MS);
            world.frame();
        }
    }

    /// The top of the body at a column, where a weapon goes.
    Ref<VoxelRayCastResult> topOf(int32_t x, int32_t z) const {
        // No ray is cast: the result is filled in as if the pointer had hit the upper face of the
        // column's highest tile.
        auto pick = New<VoxelRayCastResult>();
        pick->hit = true;
        pick->face = TOP;
        pick->tileX = x;
        pick->tileZ = z;
        pick->tileY = robot->pChunkManager->GetHighestTile(x, z);
        return pick;
    }

    // The queue gets a step that has already run. Undo() takes back the newest step first, so the
    // order of the run() calls fixes what a later Undo() reverts.
    void run(const Ref<BaseEditorAction>& step) {
        step->Execute();
        queue->Enqueue(step);
        settle();
    }

    // The pick is made anew for each mount, so its height is that of the column at that moment.
    void mount(const std::string& weapon) {
        run(New<VehicleAddWeaponEditorAction>(nullptr, *topOf(WEAPON_COLUMN, 8), robot, Skin(weapon)));
    }

    // A missing weapon, a weapon without a value object and one without a catalogue id all give an
    // empty id, so a comparison with an expected id fails instead of reading through null.
    std::string mountedId() const {
        const Ref<WeaponBase> weapon = robot->GetWeapon();
        return weapon && weapon->pVO ? weapon->pVO->CatalogId.value_or("") : "";
    }

    /// Whether the anchor stands on the weapon's cell, turned to its face, with one line to the weapon.
    void expectAnchorAtTheWeapon(const std::string& when) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next step.
        const Ref<WeaponBase> weapon = robot->GetWeapon();
        ASSERT_TRUE(weapon) << when;
        EXPECT_TRUE(anchor->anchorShown()) << when;
        EXPECT_EQ(anchor->lineCount(), 1U) << when;
        const Ref<Pivot3D> icon = robot->pChunkContainer->getChildByName(FloatingWeaponAnchorBehaviour::ANCHOR_NAME);
        ASSERT_TRUE(icon) << when << ": the anchor hangs on the body";
        // Both hang in the body's container: the anchor stands in the middle of the weapon's cell's floor.
        Vec3 at;
        icon->getPosition(at);
        // Grid cells become container units here. With a GridX of 5 and a grid size of 10, the
        // anchor's x must be (5 + 0.5) * 10 = 55; y has no half, as the anchor stands on the
        // floor.
        const double grid = robot->pChunkManager->pVoxelsConfig->pGridSize;
        EXPECT_NEAR(at.x, (weapon->pVO->GridX + 0.5) * grid, 1e-6) << when << ": under the weapon's cell";
        EXPECT_NEAR(at.y, weapon->pVO->GridY * grid, 1e-6) << when;
        EXPECT_NEAR(at.z, (weapon->pVO->GridZ + 0.5) * grid, 1e-6) << when;
    }

    void expectNoAnchor(const std::string& when) {
        EXPECT_FALSE(anchor->anchorShown()) << when;
        EXPECT_EQ(anchor->lineCount(), 0U) << when;
    }

    void picture(const std::string& name) {
        settle(2);
        SaveShownScreen("tools-weapon-" + name, *world.context()->drawToBitmap());
    }

    Ref<RobotAvatar> robot;
    Ref<FloatingWeaponAnchorBehaviour> anchor;
    Ref<EditorActionsQueue> queue;
    // Milliseconds handed to the robot's updates; only settle() moves it on.
    double mTime = 1000;
};

TEST_F(FloatingWeaponAnchorTest, TheAnchorFollowsTheWeaponThroughReplaceFlipDeleteAndUndo) {
    mount("weapon_rocket");
    expectAnchorAtTheWeapon("placed");
    picture("placed");

    const Ref<WeaponSkinCatalogItemValueObject> blaster = Skin("weapon_blaster");
    run(New<VehicleReplaceWeaponEditorAction>(nullptr, blaster, robot->GetWeapon(), robot));
    EXPECT_EQ(mountedId(), "weapon_blaster");
    expectNoAnchor("replaced by a weapon that does not float");
    picture("replaced");
    queue->Undo();
    settle();
    EXPECT_EQ(mountedId(), "weapon_rocket");
    expectAnchorAtTheWeapon("the replacement undone");

    // Taken before the flip and used twice: the flip must change the column, and undoing it must
    // give this same value back.
    const int32_t before = robot->GetWeapon()->pVO->GridX;
    run(New<FlipContentEditorAction>(robot));
    // An ASSERT, since the next lines read through the weapon and would fail on null.
    ASSERT_EQ(mountedId(), "weapon_rocket");
    EXPECT_NE(robot->GetWeapon()->pVO->GridX, before) << "the weapon goes to the mirrored place";
    EXPECT_EQ(robot->pChunkManager->GetVoxelInTile(robot->GetWeapon()->pVO->GridX, robot->GetWeapon()->pVO->GridY,
                                                   robot->GetWeapon()->pVO->GridZ),
              ChunkConstants::VOXEL_TYPE_MESH)
        << "its cells go with it";
    expectAnchorAtTheWeapon("flipped");
    picture("flipped");

    // Kept in a Ref because the robot no longer gives the weapon once the action has run, while
    // the action needs both the weapon and its cell.
    const Ref<WeaponBase> mounted = robot->GetWeapon();
    run(New<VehicleRemoveWeaponEditorAction>(nullptr, mounted->pVO->GridX, mounted->pVO->GridY, mounted->pVO->GridZ,
                                             robot, mounted));
    EXPECT_FALSE(robot->GetWeapon());
    expectNoAnchor("deleted");
    picture("deleted");

    queue->Undo();
    settle();
    expectAnchorAtTheWeapon("the deletion undone");
    // The second undo reaches the flip, since the deletion above it has already been taken back.
    queue->Undo();
    settle();
    ASSERT_EQ(mountedId(), "weapon_rocket");
    EXPECT_EQ(robot->GetWeapon()->pVO->GridX, before) << "the flip undone puts the weapon back";
    expectAnchorAtTheWeapon("the flip undone");
    picture("undone");
}

TEST_F(FloatingWeaponAnchorTest, OnlyAFloatingWeaponShowsAnAnchorAndALine) {
    struct Case {
        const char* weapon;
        bool floats;
    };
    // Nothing is removed between rows, so each later weapon is mounted while the former is still
    // there. The middle row would show an anchor left over from the first, and the last one an
    // anchor that does not come back.
    for (const Case& c : {Case{"weapon_rocket", true}, Case{"weapon_blaster", false}, Case{"weapon_rocket", true}}) {
        mount(c.weapon);
        ASSERT_EQ(mountedId(), c.weapon);
        if (c.floats) {
            expectAnchorAtTheWeapon(c.weapon);
        } else {
            expectNoAnchor(c.weapon);
        }
    }
}

TEST_F(FloatingWeaponAnchorTest, TheChassisAndTheBehavioursSwitchHideAndRedrawTheAnchor) {
    mount("weapon_rocket");
    expectAnchorAtTheWeapon("placed");
    // Saved first so that the same chassis can be announced again. The signal is dispatched by
    // hand, so the test covers the reaction to the signal and not a real change of chassis.
    const Ref<BodySkinCatalogItemValueObject> chassis = robot->pChassisCatalogItem;
    robot->chassisChanged()->dispatch(nullptr);
    // No frames pass before this check: the anchor must be gone as soon as the dispatch returns.
    // Its return is given frames, as the line is drawn by next-frame calls.
    expectNoAnchor("without a chassis");
    robot->chassisChanged()->dispatch(chassis);
    settle();
    expectAnchorAtTheWeapon("the chassis back");

    anchor->Deactivate();
    // Frames run while the behaviour is off, so an anchor or line redrawn by an update would be
    // caught.
    settle();
    expectNoAnchor("switched off");
    anchor->Activate();
    settle();
    expectAnchorAtTheWeapon("switched on again");
}

}  // namespace
}  // namespace tl::test
