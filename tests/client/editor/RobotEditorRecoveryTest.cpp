// The robot editor in the real scene manager, over a lobby connection that the test plays: a robot opened with the
// autosave of an earlier session shows the autosave's robot, and the simple editor's panel follows that robot
// rather than the one that was opened.
#include <gtest/gtest.h>

#include <string>

#include "RobotEditorFixture.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/editors/robot/VehicleCreatorEditorState.h"
#include "client/game/scenes/editors/ui/VehicleSimpleWeaponEditorDisplayer.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"

namespace tl::test {
namespace {

/// A robot of the pack on another chassis than the player's, as the autosave of an earlier session holds it.
constexpr const char* AUTOSAVED_ROBOT_FILE = "build/content/assets/robots/vehicle.bouncer.vehicle";

using RobotEditorRecoveryTest = RobotEditorFixture;

TEST_F(RobotEditorRecoveryTest, TheAutosavedRobotIsShownAndThePanelFollowsIt) {
    const Ref<UserVehicleValueObject> opened = RobotRecord(PLAYER_ACTOR_ID);
    opened->ContentName = "Opened";
    UserSessionHelper::pEditor->pRecoveryFileData = ReadWholeFile(AUTOSAVED_ROBOT_FILE);
    ASSERT_FALSE(UserSessionHelper::pEditor->pRecoveryFileData.empty()) << AUTOSAVED_ROBOT_FILE;
    const Ref<VehicleCreatorScene> editor = OpenTheEditorOn(opened);
    ASSERT_TRUE(editor);
    const Ref<RobotAvatar>& robot = editor->pMainUserRobot;
    ASSERT_TRUE(robot && robot->pChassisCatalogItem);
    EXPECT_NE(robot->pChassisCatalogItem->Id, PLAYER_CHASSIS) << "the autosave's chassis";
    EXPECT_EQ(robot->pRobotVO->ContentName, "Opened") << "the opened robot's name stays";
    EXPECT_TRUE(UserSessionHelper::pEditor->pRecoveryFileData.empty()) << "the autosave is used once";

    const Ref<VehicleCreatorHUD> hud = editor->vehicleHud();
    ASSERT_TRUE(hud && hud->pSimpleWeaponEditorDisplayer);
    EXPECT_EQ(hud->pSimpleWeaponEditorDisplayer->currentChassis(), robot->pChassisCatalogItem)
        << "the panel shows the autosaved robot's chassis, not the opened one's";
}

}  // namespace
}  // namespace tl::test
