/*
 * Feeds tap gesture states straight into the mesh picker and checks which clickable hears of them.
 * Panes are placed in a rendered test world and registered with the picker, and each writes down
 * its calls in order. A press is remembered from BEGAN until it ends or its pane is unregistered,
 * so its release does not depend on where the pointer is by then. The gesture object comes from a
 * singleton and is shared by the tests, which overwrite its location before a state change.
 */
#include "../effects/EffectsTestSupport.h"

#include <string>
#include <vector>

#include "client/game/components/camera/CustomMouseMeshCollision.h"
#include "client/game/components/objects/IClickeable.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "fingrelcustom/core/GestureState.h"
#include "fingrelcustom/gestures/TapGesture.h"

namespace tl {
namespace {

/// A clickable square that writes down what it hears.
class ClickablePane final : public IClickeable {
public:
    explicit ClickablePane(Ref<Pivot3D> node) : mNode(std::move(node)) {}
    Ref<Pivot3D> GetMesh() override { return mNode; }
    // The pane is a plain mesh and claims no voxel cells, so a hit has to come through its node.
    bool IsGridPartOfMesh(int32_t, int32_t, int32_t) override { return false; }
    void TapStart() override { heard.push_back("start"); }
    void TapSuccess() override { heard.push_back("success"); }
    void TapEnd() override { heard.push_back("end"); }

    std::vector<std::string> heard;

private:
    Ref<Pivot3D> mNode;
};

class TapPickingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.hasGpu()) << world.gpuError();
        // Seen from z -100 towards the origin, a pane at z 0 is 100 away and one at z 50 is 150
        // away, both in the middle of the view.
        world.camera()->setPosition(0, 0, -100);
        world.camera()->lookAt(0, 0, 0);
        world.camera()->updateProjection(test::EffectsWorld::VIEW_WIDTH, test::EffectsWorld::VIEW_HEIGHT);
        picking = New<CustomMouseMeshCollision>(nullptr, world.camera());
        gesture = KorvaneHolderGestureController::GetInstance()->pTapGestureByState->pGesture;
    }
    void TearDown() override { picking->Dispose(); }

    Ref<ClickablePane> pane(const std::string& name, double x, double z) {
        // The square reaches 20 units to either side of its centre, so it covers the middle of the
        // view but not the corner at (2, 2) that the tests use as a miss.
        auto plane = New<Plane3D>(name, 40, 40, 1, Shader3D::SolidColor(0xFFAA00), PlaneFacing::Front);
        plane->setPosition(x, 0, z);
        world.scene()->addChild(plane);
        auto clickable = New<ClickablePane>(plane);
        picking->Register(clickable);
        return clickable;
    }

    void tapAt(double x, double y, const GestureState& newState, const GestureState& oldState) {
        // The location goes in first, because the picker gets the gesture and not a point.
        gesture->locationX = x;
        gesture->locationY = y;
        picking->OnTapStateChange(gesture, newState, oldState);
    }

    test::EffectsWorld world;
    Ref<CustomMouseMeshCollision> picking;
    Ref<TapGesture> gesture;
    const double middleX = test::EffectsWorld::VIEW_WIDTH / 2.0;
    const double middleY = test::EffectsWorld::VIEW_HEIGHT / 2.0;
};

TEST_F(TapPickingTest, APressAndATapReachTheNearestClickable) {
    // The far pane is registered first, so the near one cannot win by its place in the list.
    Ref<ClickablePane> far = pane("far", 0, 50);
    Ref<ClickablePane> near = pane("near", 0, 0);
    // pane() has registered it already; a second time must not add another entry, or the count
    // would be 3.
    picking->Register(near);
    EXPECT_EQ(picking->registeredCount(), 2);
    tapAt(middleX, middleY, GestureState::BEGAN, GestureState::POSSIBLE);
    tapAt(middleX, middleY, GestureState::RECOGNIZED, GestureState::POSSIBLE);
    EXPECT_EQ(near->heard, (std::vector<std::string>{"start", "success"}));
    EXPECT_TRUE(far->heard.empty());
    // A hidden mesh still counts.
    near->GetMesh()->hide();
    tapAt(middleX, middleY, GestureState::RECOGNIZED, GestureState::POSSIBLE);
    EXPECT_EQ(near->heard.back(), "success");
}

TEST_F(TapPickingTest, AFailureFromPossibleSaysNothingAndAnEndAwayReleasesThePress) {
    Ref<ClickablePane> button = pane("button", 0, 0);
    tapAt(middleX, middleY, GestureState::BEGAN, GestureState::POSSIBLE);
    // The pane is still pressed here, but a failure that comes from POSSIBLE does not release it.
    tapAt(2, 2, GestureState::FAILED, GestureState::POSSIBLE);
    EXPECT_EQ(button->heard, (std::vector<std::string>{"start"}));
    // The pointer is off the pane, so the end goes to the remembered press and not to what lies
    // under the tap.
    tapAt(2, 2, GestureState::CANCELLED, GestureState::BEGAN);
    EXPECT_EQ(button->heard, (std::vector<std::string>{"start", "end"}));
    // The first end cleared the press, so a second one finds nobody to tell.
    tapAt(2, 2, GestureState::CANCELLED, GestureState::BEGAN);
    EXPECT_EQ(button->heard.size(), 2u);
}

TEST_F(TapPickingTest, AnUnregisteredClickableHearsNothingMore) {
    Ref<ClickablePane> door = pane("door", 0, 0);
    tapAt(middleX, middleY, GestureState::BEGAN, GestureState::POSSIBLE);
    // Unregistering in the middle of a press drops the press too: the cancel below brings no
    // "end", and a tap right on the pane no "success".
    picking->Unregister(door);
    EXPECT_EQ(picking->registeredCount(), 0);
    tapAt(2, 2, GestureState::CANCELLED, GestureState::BEGAN);
    tapAt(middleX, middleY, GestureState::RECOGNIZED, GestureState::POSSIBLE);
    EXPECT_EQ(door->heard, (std::vector<std::string>{"start"}));
}

}  // namespace
}  // namespace tl
