// The robot editor's weapon steps on a robot of the pack: mounting replaces the one weapon it carries, swapping a
// skin keeps the face and cell, taking the weapon off leaves none, and each undo gives back the weapon that was there
// with the colours it had.
#include <gtest/gtest.h>

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleWeaponEditorActions.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/robot/RobotTestSupport.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// The number of the upward face. It goes into the hand-made hit below and is compared again with
// the Face that a mounted weapon records.
constexpr int32_t TOP = 32;

// Looks the skin up by the weapon's id and casts it to the weapon skin type. A failed cast gives a
// null reference, so tests that read the skin themselves assert it first.
Ref<WeaponSkinCatalogItemValueObject> Skin(const std::string& weapon) {
    return As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(weapon, -1));
}

// Gives each test its own robot, a hit built by hand in place of a ray cast, and an empty undo
// queue, so steps are tested without a camera or picker.
class WeaponStepsTest : public testing::Test {
protected:
    void SetUp() override {
        robot = world.Robot("vehicle.robot.bolt");
        ASSERT_TRUE(robot && robot->pChunkManager);
        // The top of the body's highest column, where a weapon goes.
        top = New<VoxelRayCastResult>();
        top->hit = true;
        top->face = TOP;
        top->tileX = 8;
        top->tileZ = 8;
        // The hit names the topmost solid cell, not the free one above it. With a highest tile of
        // 5, say, the weapon is expected in cell (8, 6, 8), which is why tests look at tileY + 1.
        top->tileY = robot->pChunkManager->GetHighestTile(8, 8);
        queue = New<EditorActionsQueue>();
    }

    void TearDown() override {
        // The queue goes first because its steps were built with the robot.
        queue->Dispose();
        robot->removeFromParent();
        robot->Dispose();
    }

    // Counts the records that would be saved, so a weapon gone from view but still recorded would
    // show up here.
    int32_t weapons() const { return static_cast<int32_t>(robot->WeaponRecordsToSave().size()); }
    // A missing weapon, record or catalogue id gives an empty string, so a bare robot can be
    // compared like an armed one.
    std::string mountedId() const {
        const Ref<WeaponBase> weapon = robot->GetWeapon();
        return weapon && weapon->pVO ? weapon->pVO->CatalogId.value_or("") : "";
    }
    // Executes the step before queueing it, so that a later queue->Undo() has a finished change to
    // revert.
    void run(const Ref<BaseEditorAction>& step) {
        step->Execute();
        queue->Enqueue(step);
    }

    // Declared first and so destroyed last, after the references below are released.
    test::RobotWorld world;
    Ref<RobotAvatar> robot;
    Ref<VoxelRayCastResult> top;
    Ref<EditorActionsQueue> queue;
};

TEST_F(WeaponStepsTest, MountingReplacesTheWeaponAndUndoGivesTheOldOneBackWithItsColours) {
    run(New<VehicleAddWeaponEditorAction>(nullptr, *top, robot, Skin("weapon_blaster")));
    ASSERT_EQ(mountedId(), "weapon_blaster");
    // Recoloured directly, not through a queued step, so the two undos below still match the two
    // mounts. A remount in other colours than this one would fail the comparison.
    robot->ChangeWeaponColors({0x123456});
    const auto colorsBefore = robot->pRobotVO->WeaponColors();
    const Ref<WeaponSkinCatalogItemValueObject> rocket = Skin("weapon_rocket");
    ASSERT_TRUE(rocket);
    run(New<VehicleAddWeaponEditorAction>(nullptr, *top, robot, rocket));
    EXPECT_EQ(mountedId(), "weapon_rocket");
    EXPECT_EQ(weapons(), 1) << "a robot carries exactly one weapon";
    EXPECT_EQ(robot->pChunkManager->GetVoxelInTile(8, top->tileY + 1, 8), ChunkConstants::VOXEL_TYPE_MESH);
    EXPECT_EQ(robot->GetWeaponAt(8, top->tileY + 1, 8), robot->GetWeapon());

    queue->Undo();
    EXPECT_EQ(mountedId(), "weapon_blaster");
    EXPECT_EQ(robot->pRobotVO->WeaponColors(), colorsBefore) << "the old weapon comes back with its colours";
    EXPECT_EQ(weapons(), 1);
    // Reverts the first mount. No weapon is left because the robot had none before it.
    queue->Undo();
    EXPECT_EQ(weapons(), 0);
}

TEST_F(WeaponStepsTest, ASwappedSkinKeepsTheFaceAndCellAndTakesItsOwnColours) {
    run(New<VehicleAddWeaponEditorAction>(nullptr, *top, robot, Skin("weapon_rocket")));
    const Ref<WeaponBase> rocket = robot->GetWeapon();
    ASSERT_TRUE(rocket);
    // The cell is copied out before the swap, to compare with the new weapon's record.
    const int32_t x = rocket->pVO->GridX;
    const int32_t y = rocket->pVO->GridY;
    const int32_t z = rocket->pVO->GridZ;
    const auto rocketColors = robot->pRobotVO->WeaponColors();
    const Ref<WeaponSkinCatalogItemValueObject> blaster = Skin("weapon_blaster");
    ASSERT_TRUE(blaster);
    run(New<VehicleReplaceWeaponEditorAction>(nullptr, blaster, rocket, robot));
    const Ref<WeaponBase> swapped = robot->GetWeapon();
    ASSERT_TRUE(swapped);
    EXPECT_EQ(mountedId(), "weapon_blaster");
    EXPECT_EQ(swapped->pVO->Face, TOP);
    EXPECT_EQ(swapped->pVO->GridX, x);
    EXPECT_EQ(swapped->pVO->GridY, y);
    EXPECT_EQ(swapped->pVO->GridZ, z);
    // The colours come from the blaster's skin and are not carried over from the rocket.
    EXPECT_EQ(robot->pRobotVO->WeaponColors(), blaster->DefaultColors());
    queue->Undo();
    EXPECT_EQ(mountedId(), "weapon_rocket");
    EXPECT_EQ(robot->pRobotVO->WeaponColors(), rocketColors);
}

TEST_F(WeaponStepsTest, TakingTheWeaponOffLeavesNoneToSaveAndUndoMountsItAgain) {
    run(New<VehicleAddWeaponEditorAction>(nullptr, *top, robot, Skin("weapon_rocket")));
    const Ref<WeaponBase> rocket = robot->GetWeapon();
    ASSERT_TRUE(rocket);
    const int32_t y = rocket->pVO->GridY;
    run(New<VehicleRemoveWeaponEditorAction>(nullptr, 8, y, 8, robot, rocket));
    EXPECT_FALSE(robot->GetWeapon());
    EXPECT_EQ(weapons(), 0) << "the weapon is not saved with the robot";
    EXPECT_EQ(robot->pChunkManager->GetVoxelInTile(8, y, 8), 0) << "its cells are free";
    queue->Undo();
    EXPECT_EQ(mountedId(), "weapon_rocket");
    EXPECT_EQ(robot->pChunkManager->GetVoxelInTile(8, y, 8), ChunkConstants::VOXEL_TYPE_MESH);
}

TEST_F(WeaponStepsTest, AFootprintThatNoLongerFitsLeavesNoWeaponUntilUndo) {
    const std::string before = mountedId();
    // Far above the body: nothing to hold on to is not checked by the step, but the grid's top is.
    Ref<VoxelRayCastResult> outside = New<VoxelRayCastResult>();
    // Works on a copy, so only the height differs and the shared hit stays as it was.
    outside->Copy(*top);
    outside->tileY = 1000;
    run(New<VehicleAddWeaponEditorAction>(nullptr, *outside, robot, Skin("weapon_rocket")));
    EXPECT_FALSE(robot->GetWeapon());
    // The step was queued although it mounted nothing, so there is one to undo.
    queue->Undo();
    EXPECT_EQ(mountedId(), before);
}

}  // namespace
}  // namespace tl
