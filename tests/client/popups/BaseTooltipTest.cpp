// Tooltips over 3D nodes: placed at the projected point, hidden off screen or too deep, shrunk with distance.
#include <gtest/gtest.h>

#include <cmath>

#include "PopupsFixture.h"
#include "client/app/GlobalData.h"
#include "client/managers/tooltips/BaseTooltip.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Scene3D.h"

namespace tl::test {
namespace {

/// A tooltip without a layout of its own.
class PlainTooltip final : public BaseTooltip {
public:
    using BaseTooltip::BaseTooltip;
};

/// A tooltip that hides by its alpha and keeps its visibility.
class FadingTooltip final : public BaseTooltip {
public:
    explicit FadingTooltip(const Ref<Pivot3D>& pivot) : BaseTooltip(pivot) { mSetAsInvisible = false; }
};

// One tooltip hangs over one node in a scene whose camera stands at the origin and looks along
// positive z, so the z given to updateAt is the node's depth in front of the camera.
class BaseTooltipTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        scene = New<Scene3D>();
        GlobalData::GetInstance()->Setup(scene, root);
        // The camera comes from GlobalData, so Setup has to run first. The projection of 1024 by
        // 768 puts a node on the axis at 512, 384.
        camera = GlobalData::GetInstance()->camera();
        camera->setPosition(0, 0, 0);
        camera->lookAt(0, 0, 1);
        camera->updateProjection(1024, 768);
        node = New<Pivot3D>("anchor");
        scene->addChild(node);
        tooltip = New<PlainTooltip>(node);
        root->addChild(tooltip);
    }
    void TearDown() override {
        tooltip->Dispose();
        PopupsFixture::TearDown();
    }
    // Moves the node and then runs one update with the clock a frame further on. The tooltip
    // follows only through this Update, so a change to the node shows after the next call.
    void updateAt(double x, double y, double z) {
        node->setPosition(x, y, z, false);
        sClock += FRAME_MS;
        tooltip->Update(sClock, FRAME_MS);
    }

    Ref<Scene3D> scene;
    Ref<CustomCamera3D> camera;
    Ref<Pivot3D> node;
    Ref<PlainTooltip> tooltip;
};

TEST_F(BaseTooltipTest, ANodeInFrontStandsAtItsScreenPointAndShrinksWithItsDistance) {
    updateAt(0, 0, 400);
    EXPECT_TRUE(tooltip->visible());
    EXPECT_TRUE(tooltip->pShowingInView);
    EXPECT_NEAR(tooltip->x(), 512, 1);
    EXPECT_NEAR(tooltip->y(), 384, 1);
    EXPECT_GT(tooltip->pDistanceToCamera, 0);
    // At 400 the subtraction is 160000 / 500000 = 0.32, which leaves a scale of 0.68.
    EXPECT_NEAR(tooltip->scaleX(), 1 - 400.0 * 400 / 500000, 1e-9);
    // At 900 the same formula would give 1 - 1.62 = -0.62; the scale stops at its lower bound of
    // 0.5.
    updateAt(0, 0, 900);
    EXPECT_EQ(tooltip->scaleX(), 0.5);
}

TEST_F(BaseTooltipTest, ANodeBehindTheCameraOffTheStageTooDeepOrGoneHidesTheTooltip) {
    updateAt(0, 0, -50);
    EXPECT_FALSE(tooltip->visible());
    EXPECT_EQ(tooltip->pDistanceToCamera, -1);
    // In front of the camera this time, but so far to the side that its projected point lies
    // beyond the stage.
    updateAt(5000, 0, 100);
    EXPECT_FALSE(tooltip->visible());
    // The node at 400 is hidden by a limit of 10 and shows again once the limit is -1, so -1 means
    // no limit.
    tooltip->pMinVisibilityDistance = 10;
    updateAt(0, 0, 400);
    EXPECT_FALSE(tooltip->visible());
    tooltip->pMinVisibilityDistance = -1;
    updateAt(0, 0, 400);
    EXPECT_TRUE(tooltip->visible());
    // Its position is still a visible one; what hides the tooltip is that the node no longer has a
    // parent.
    node->removeFromParent();
    updateAt(0, 0, 400);
    EXPECT_FALSE(tooltip->visible());
    EXPECT_FALSE(tooltip->touchable);
}

TEST_F(BaseTooltipTest, ADisabledTooltipStaysHiddenWithItsLastDepthUntilEnabled) {
    updateAt(0, 0, 400);
    const int32_t depth = tooltip->pDistanceToCamera;
    tooltip->Disable();
    EXPECT_FALSE(tooltip->visible());
    EXPECT_EQ(tooltip->pDistanceToCamera, depth);
    // An update while disabled must not bring the tooltip back, even with the node in plain view.
    updateAt(0, 0, 300);
    EXPECT_FALSE(tooltip->visible());
    tooltip->Enable();
    updateAt(0, 0, 300);
    EXPECT_TRUE(tooltip->visible());
}

TEST_F(BaseTooltipTest, ANodeNearerThanTheNearPlaneOrInvisibleHidesTheTooltip) {
    // Half the near distance is still in front of the camera, so this case is apart from the one
    // behind it.
    updateAt(0, 0, camera->nearClip() * 0.5);
    EXPECT_FALSE(tooltip->visible());
    EXPECT_EQ(tooltip->pDistanceToCamera, -1);
    updateAt(0, 0, 400);
    // Shown first, so the hiding below can only come from the node's own visibility.
    ASSERT_TRUE(tooltip->visible());
    node->hide();
    updateAt(0, 0, 400);
    EXPECT_FALSE(tooltip->visible());
    EXPECT_EQ(tooltip->pDistanceToCamera, -1);
}

// Hiding by alpha leaves the visibility alone; a tooltip that does not manage its touchability keeps the one given.
TEST_F(BaseTooltipTest, AFadingTooltipHidesByItsAlphaAndOneWithoutAutoTouchabilityKeepsItsOwn) {
    auto fading = New<FadingTooltip>(node);
    root->addChild(fading);
    const auto updateFading = [&](double z) {
        node->setPosition(0, 0, z, false);
        sClock += FRAME_MS;
        fading->Update(sClock, FRAME_MS);
    };
    updateFading(400);
    EXPECT_TRUE(fading->visible());
    EXPECT_EQ(fading->alpha(), 1);
    updateFading(-50);
    EXPECT_TRUE(fading->visible());
    EXPECT_EQ(fading->alpha(), 0);
    EXPECT_FALSE(fading->pShowingInView);

    // Each value is the reverse of what the tooltip's state suggests, true while hidden and false
    // while shown, so an update that still set it would be noticed.
    fading->pAutoTouchable = false;
    fading->touchable = true;
    updateFading(-50);
    EXPECT_TRUE(fading->touchable) << "hidden, untouched";
    fading->touchable = false;
    updateFading(400);
    EXPECT_FALSE(fading->touchable) << "shown, untouched";
    fading->Dispose();
}

}  // namespace
}  // namespace tl::test
