// The robot editor's profile pictures, taken through the robot's snapshot preset of the pack, leave the editor's
// camera as the player had it: its place and its lens.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "RobotEditorFixture.h"
#include "client/game/scenes/editors/robot/VehicleCreatorEditorState.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "engine3d/CustomCamera3D.h"

namespace tl::test {
namespace {

using RobotEditorProfilePicturesTest = RobotEditorFixture;

void LoadThePacksCameraPresets() {
    std::ifstream in("content/catalogues/cameraConfig.json");
    std::stringstream text;
    text << in.rdbuf();
    CatalogsModel::pCameraCatalog->MarkToRefresh();
    CatalogsModel::pCameraCatalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

TEST_F(RobotEditorProfilePicturesTest, TheEditorsCameraKeepsItsPlaceAndItsLensAfterThePictures) {
    LoadThePacksCameraPresets();
    const auto preset = CatalogsModel::pCameraCatalog->GetValueObject("vehicle_snapshot_camera_layout_01");
    ASSERT_TRUE(preset) << "the pack's robot snapshot preset";
    const Ref<VehicleCreatorScene> editor = OpenTheEditorOn(RobotRecord(PLAYER_ACTOR_ID));
    ASSERT_TRUE(editor && editor->pCamera);
    const Ref<VehicleCreatorEditorState> state = editor->editingState();
    ASSERT_TRUE(state);
    CustomCamera3D& camera = *editor->pCamera;
    // A lens of the player's own, unlike the preset's in every value.
    camera.setFieldOfView(preset->pFieldOfView + 7);
    camera.setNearClip(preset->pNear + 2);
    camera.setFarClip(preset->pFar + 500);
    const Mat44 place = camera.transform();

    state->TakeProfileSnapshot(true);

    EXPECT_EQ(camera.fieldOfView(), preset->pFieldOfView + 7);
    EXPECT_EQ(camera.nearClip(), preset->pNear + 2);
    EXPECT_EQ(camera.farClip(), preset->pFar + 500);
    EXPECT_EQ(camera.transform(), place);
    world.frames(2);
}

}  // namespace
}  // namespace tl::test
