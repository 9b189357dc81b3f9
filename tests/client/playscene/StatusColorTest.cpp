#include <gtest/gtest.h>

#include "client/app/DeltaTime.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarStatusColorEffectBehavior.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"

namespace tl {
namespace {

/// A robot whose voxel body has a material of its own, and the red flash on it.
class StatusColorTest : public testing::Test {
protected:
    void SetUp() override {
        robot->pChunkManager = New<RobotChunkManager>(nullptr, nullptr, nullptr);
        robot->pChunkManager->pMaterial = material;
        robot->AddBehavior(flash);
    }
    void TearDown() override { robot->Dispose(); }

    /// A frame at the frame clock's time `at`.
    void frameAt(double at) {
        DeltaTime::pLastTime = at;
        robot->Update(at, 16);
    }
    double alpha() const { return material->param("status_color")[3]; }

    Ref<VoxelMaterial> material = New<VoxelMaterial>();
    Ref<RobotAvatar> robot = New<RobotAvatar>();
    Ref<RobotAvatarStatusColorEffectBehavior> flash = New<RobotAvatarStatusColorEffectBehavior>();
};

TEST_F(StatusColorTest, AHitFlashesRedAndFadesOutOver660Ms) {
    EXPECT_EQ(material->param("status_color")[0], 1);
    EXPECT_EQ(alpha(), 0);
    frameAt(1000);
    flash->Show();
    frameAt(1000);
    EXPECT_EQ(alpha(), 0);  // the frame of the hit itself writes nothing
    frameAt(1165);
    EXPECT_NEAR(alpha(), 0.5625, 1e-6);
    frameAt(1600);
    EXPECT_NEAR(alpha(), (1 - 600 / 660.0) * (1 - 600 / 660.0), 1e-6);
    // A second hit during the flash starts the fade again.
    flash->Show();
    frameAt(1616);
    EXPECT_GT(alpha(), 0.9);
}

TEST_F(StatusColorTest, ALongFrameOrAHideNeverLeavesTheTintOn) {
    frameAt(1000);
    flash->Show();
    frameAt(1100);
    ASSERT_GT(alpha(), 0.5);
    // The next frame comes long after the fade's end.
    frameAt(2500);
    EXPECT_EQ(alpha(), 0);
    flash->Show();
    frameAt(2600);
    ASSERT_GT(alpha(), 0);
    flash->Hide();
    EXPECT_EQ(alpha(), 0);
    frameAt(2616);
    EXPECT_EQ(alpha(), 0);
}

}  // namespace
}  // namespace tl
