/*
 * Checks three things that decide what a 3D view shows: the order and culling of the list of
 * translucent entries, the cameras copied for previews, and the distances that a fog level sets.
 * The fixture's camera stands at z -100 and looks along +z, so a node at -100 + d is d units in
 * front of it. An entry added to the list is hidden from the scene's own pass; Render then gives
 * the entries their keys, sorts them with the largest first and draws them. The list, the preview
 * cameras and the game parameters are shared by all tests, so what a test leaves in them matters
 * to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PresentationFixture.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/meshes/CustomMesh3D.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/IAlignedPlane.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/materials/RenderState.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl::test {
namespace {

/// A flat node that answers the pass with a key of its own, or -1 to be measured like any other entry.
class FlatNode : public CustomPivot3D, public IAlignedPlane {
public:
    explicit FlatNode(double key) : CustomPivot3D(false, "flat"), mKey(key) {}
    // Ignores both points, so a result that differs from the measured distance can only have come
    // from this key.
    double getDistance(const Vec3&, const Vec3&) override { return mKey; }

private:
    double mKey;
};

class AlphaListTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        list = KorvaneRendererAlphaList::GetInstance();
        // The list is a single shared object, and entries left in it would change counts and order
        // here.
        list->Clean();
    }
    void TearDown() override {
        list->Clean();
        PresentationFixture::TearDown();
    }
    /// A translucent square `distance` units in front of the camera.
    Ref<Plane3D> pane(double distance, uint32_t color) {
        auto plane = New<Plane3D>("pane", 40, 40, 1, Shader3D::SolidColor(color, 0.5), PlaneFacing::Front);
        plane->setPosition(0, 0, -100 + distance);
        scene->addChild(plane);
        return plane;
    }
    Ref<KorvaneRendererAlphaList> list;
};

TEST_F(AlphaListTest, EntriesDrawFarthestFirstAndStayHiddenFromTheNormalPass) {
    Ref<Plane3D> near = pane(15, 0xFF3030);
    Ref<Plane3D> far = pane(30, 0x3030FF);
    list->Add(near);
    list->Add(far);
    // A second Add of the same entry must not list it twice, or it would be drawn and blended
    // twice; the count stays at 2.
    list->Add(near);
    EXPECT_EQ(list->count(), 2);
    EXPECT_FALSE(near->visible());

    const GpuPixels normal = draw();
    EXPECT_FALSE(IsCovered(normal, VIEW_WIDTH / 2, VIEW_HEIGHT / 2)) << "the normal pass drew a pane of the list";
    list->Render();
    const GpuPixels blended = context->drawToPixels();
    save("alpha_far_to_near");
    // The near pane was added first, so the far one in front shows that Render sorted them.
    EXPECT_EQ(list->entryAt(0), Ref<Object>(far));
    EXPECT_EQ(list->entryAt(1), Ref<Object>(near));
    // The near red pane lies over the far blue one, so red outweighs blue in the middle.
    const uint32_t middle = Rgb(blended, VIEW_WIDTH / 2, VIEW_HEIGHT / 2);
    // With both panes half opaque, the near one counts for a half and the far one for half of the
    // rest, a quarter. Drawn in the wrong order, blue would win.
    EXPECT_GT((middle >> 16) & 0xFF, middle & 0xFF);
    EXPECT_FALSE(near->visible());
    EXPECT_FALSE(far->visible());
}

TEST_F(AlphaListTest, EqualKeysKeepTheirOrderAndASingleEntryGetsNoKey) {
    Ref<Plane3D> first = pane(20, 0xFF0000);
    list->Add(first);
    list->Render();
    // With one entry there is nothing to sort, so no distance is measured and the key stays 0
    // although the pane is 20 units away.
    EXPECT_EQ(list->priorityOf(first), 0);
    Ref<Plane3D> second = pane(20, 0x00FF00);
    list->Add(second);
    list->Render();
    // The sort has to be stable: if equal keys changed places from frame to frame, overlapping
    // panes would flicker.
    EXPECT_EQ(list->entryAt(0), Ref<Object>(first));
    EXPECT_EQ(list->priorityOf(first), list->priorityOf(second));
    list->Remove(first);
    EXPECT_EQ(list->count(), 1);
    // Remove takes the entry out of the list but does not show it again; that is left to the
    // caller.
    EXPECT_FALSE(first->visible());
}

TEST_F(AlphaListTest, AnEngineMeshBehindTheCameraIsNotDrawnButAGameNodeIsDrawnWithoutTest) {
    auto behind = New<Cube3D>("behind", 2, 2, 2, 1, Shader3D::SolidColor(0xFFFFFF));
    behind->setPosition(0, 0, -125);
    scene->addChild(behind);
    list->Add(behind);
    draw();
    // The count is taken after the normal pass, so the difference below belongs to Render alone.
    const int64_t before = scene->renderState()->drawCalls();
    list->Render();
    EXPECT_EQ(scene->renderState()->drawCalls(), before) << "a mesh 25 units behind the camera was drawn";

    // A game node is hideable: the pass leaves the culling to its own drawing.
    auto gameNode = New<CustomPivot3D>(false, "game node");
    gameNode->setPosition(0, 0, -125);
    gameNode->addChild(New<Cube3D>("cube", 4, 4, 4, 1, Shader3D::SolidColor(0xFFFFFF)));
    scene->addChild(gameNode);
    list->Add(gameNode);
    list->Render();
    // Both entries are still in the list. One more call means that the game node's cube was drawn
    // and the engine mesh was skipped again.
    EXPECT_EQ(scene->renderState()->drawCalls(), before + 1);
}

// A robot sorts as if it stood half its radius of 20 further along the view; a node with its own bounds radius sorts
// by that, half of 60 further; a bare node by its position alone.
TEST_F(AlphaListTest, RobotsAndNodesWithTheirOwnBoundsSortByTheirRadius) {
    auto robot = New<RobotAvatar>();
    robot->setPosition(0, 0, -100 + 10);
    auto bounded = New<CustomPivot3D>(false, "bounded");
    bounded->customBounds = 60;
    bounded->setPosition(0, 0, -100 + 20);
    auto bare = New<CustomPivot3D>(false, "bare");
    bare->setPosition(0, 0, -100 + 15);
    for (const Ref<Pivot3D>& node : {Ref<Pivot3D>(robot), Ref<Pivot3D>(bounded), Ref<Pivot3D>(bare)}) {
        scene->addChild(node);
        list->Add(node);
    }
    list->Render();
    // Keys are squared distances with half the radius added first: 10 + 20 / 2 = 20 gives 400, 20
    // + 60 / 2 = 50 gives 2500, and the bare node's 15 gives 225. The robot is the nearest of the
    // three by position, yet draws before the bare node.
    EXPECT_EQ(list->priorityOf(robot), 20 * 20);
    EXPECT_EQ(list->priorityOf(bounded), 50 * 50);
    EXPECT_EQ(list->priorityOf(bare), 15 * 15);
    EXPECT_EQ(list->entryAt(0), Ref<Object>(bounded));
    EXPECT_EQ(list->entryAt(1), Ref<Object>(robot));
    EXPECT_EQ(list->entryAt(2), Ref<Object>(bare));
    robot->Dispose();
}

// A flat entry's own key is rounded to the nearest integer like a measured one; -1 leaves it measured.
TEST_F(AlphaListTest, AFlatEntrysOwnKeyIsRoundedAndMinusOneLeavesItMeasured) {
    auto rounded = New<FlatNode>(12.6);
    auto measured = New<FlatNode>(-1);
    measured->setPosition(0, 0, -100 + 15);
    for (const Ref<Pivot3D>& node : {Ref<Pivot3D>(rounded), Ref<Pivot3D>(measured)}) {
        scene->addChild(node);
        list->Add(node);
    }
    list->Render();
    EXPECT_EQ(list->priorityOf(rounded), 13);
    EXPECT_EQ(list->priorityOf(measured), 15 * 15);
    // An own key is compared as it is with squared distances, so 225 comes before 13.
    EXPECT_EQ(list->entryAt(0), Ref<Object>(measured));
}

TEST(RendererConstantsTest, ACopiedCameraShowsWhatItsSourceShowsButKeepsItsNear) {
    RendererConstants::InitCameras(GpuRect{0, 0, 200, 100});
    auto camera = New<CustomCamera3D>("preview");
    // Set before the copy and to a value of its own, so that the check below can tell whether the
    // copy replaced it.
    camera->setNearClip(1);
    RendererConstants::CopyCamera(RendererConstants::DEFAULT_GAME_CONTENT_CAMERA, camera);
    EXPECT_EQ(camera->nearClip(), 1);
    EXPECT_EQ(camera->farClip(), 1300);
    EXPECT_EQ(camera->aspectRatio(), 1);
    Vec3 position;
    camera->getPosition(position, false);
    EXPECT_NEAR(position.y, 40, 1e-9);
    EXPECT_NEAR(position.z, -64, 1e-9);

    // The rectangle is shared: widening one preview's widens them all and the copy's.
    RendererConstants::LEADERBOARD_CAMERA->setViewport(GpuRect{0, 0, 300, 100});
    EXPECT_EQ(RendererConstants::PET_PREVIEW_CAMERA->viewport()->width, 300);
    EXPECT_EQ(camera->viewport()->width, 300);

    auto block = New<BaseBlockCatalogItemValueObject>();
    // Blocks get a camera on the other side, at z 32, with a shorter far distance; a plain
    // catalogue item then puts the same camera back to the default place, so one camera can serve
    // changing content.
    RendererConstants::DefaultCameraForContent(block, camera);
    camera->getPosition(position, false);
    EXPECT_NEAR(position.z, 32, 1e-9);
    EXPECT_EQ(camera->farClip(), 1000);
    RendererConstants::DefaultCameraForContent(New<BaseCatalogItemValueObject>(), camera);
    camera->getPosition(position, false);
    EXPECT_NEAR(position.z, -64, 1e-9);
}

TEST(CustomCameraTest, ANanTargetCountsAsZeroAndNearOrFarMarksTheCamera) {
    auto camera = New<CustomCamera3D>("camera");
    // The target becomes (0, 0, 10), straight ahead. Without the rule the NaN would spread into
    // every part of the direction.
    camera->lookAt(std::nan(""), 0, 10);
    Vec3 direction;
    camera->getDir(direction);
    EXPECT_NEAR(direction.z, 1, 1e-9);
    EXPECT_FALSE(camera->pDirtyNearFarValues);
    // Sets the value it already has: the setter marks the camera without comparing.
    camera->setFarClip(camera->farClip());
    EXPECT_TRUE(camera->pDirtyNearFarValues);
}

TEST_F(AlphaListTest, FogLevelsSetTheSceneTheVoxelsAndTheCameraFarDistance) {
    CatalogsModel::pGameParameters->pFogCameraFarOffset = 50;
    CatalogsModel::pGameParameters->pFogPropertyFar = 900;
    const Ref<Fog>& fog = GlobalData::GetInstance()->fog();
    struct Row {
        int32_t level;
        double sceneNear, sceneFar, voxelNear, voxelFar, cameraFar;
    };
    // With an offset of 50 the camera ends at 900 + 50 = 950 on level 0. On levels 1 and 3 it ends
    // 50 past the voxels' fog: 150 + 50 = 200 and 450 + 50 = 500.
    const Row rows[] = {{0, 950, 1050, 890, 1240, 950}, {1, 110, 120, 20, 150, 200}, {3, 330, 360, 60, 450, 500}};
    for (const Row& row : rows) {
        fog->setIntensity(row.level);
        EXPECT_DOUBLE_EQ(fog->nearDistance(), row.sceneNear) << "level " << row.level;
        EXPECT_DOUBLE_EQ(fog->farDistance(), row.sceneFar);
        EXPECT_DOUBLE_EQ(VoxelMaterial::LAST_FOG_NEAR, row.voxelNear);
        EXPECT_DOUBLE_EQ(VoxelMaterial::LAST_FOG_FAR, row.voxelFar);
        EXPECT_DOUBLE_EQ(camera->farClip(), row.cameraFar);
        // Setting a far distance marks the camera, so an unmarked one here shows that the fog
        // clears the mark after its own change.
        EXPECT_FALSE(camera->pDirtyNearFarValues);
    }
    // The same level again changes nothing, unless a behaviour moved the camera's far plane meanwhile.
    camera->setFarClip(77);
    fog->setIntensity(3);
    EXPECT_DOUBLE_EQ(camera->farClip(), 500);

    fog->InitWith(false, 200, 100, 0, 0, 0, 1);
    // Fog that is off is pushed out to distances far beyond the camera's, and the 200 and 100
    // passed in do not show.
    EXPECT_DOUBLE_EQ(fog->nearDistance(), 500000);
    EXPECT_DOUBLE_EQ(fog->farDistance(), 1000000);
    EXPECT_FALSE(fog->enabled());
    fog->InitWith(true, 200, 100, 0, 0, 0, 1);
    fog->setEnabled(false);
    fog->setEnabled(true);
    // Switching off and on again brings back the near distance given to InitWith, not the far-off
    // one used while the fog was off.
    EXPECT_DOUBLE_EQ(fog->nearDistance(), 100);
    int32_t notices = 0;
    // Kept under a name because the same slot has to be handed to remove, or it would stay
    // connected with a reference to a local counter.
    const CustomSignal<>::Slot count = [&notices] {
        ++notices;
    };
    fog->pPropertiesChanged()->add(count);
    fog->setNearDistance(40);
    fog->setFarDistance(90);
    EXPECT_DOUBLE_EQ(fog->nearDistance(), 40);
    EXPECT_DOUBLE_EQ(fog->farDistance(), 90);
    EXPECT_EQ(notices, 2);
    fog->pPropertiesChanged()->remove(count);
    fog->ChangeColorsRgb(0xFFFFFF);
    EXPECT_DOUBLE_EQ(fog->red(), 1);
    EXPECT_DOUBLE_EQ(VoxelMaterial::LAST_FOG_BLUE, 1);
    // The parameters outlive the test, so they go back to their unset state for the tests that
    // follow.
    CatalogsModel::pGameParameters->pFogCameraFarOffset = GameParametersDataCollection::NOT_SET;
    CatalogsModel::pGameParameters->pFogPropertyFar = GameParametersDataCollection::NOT_SET;
}

}  // namespace
}  // namespace tl::test
