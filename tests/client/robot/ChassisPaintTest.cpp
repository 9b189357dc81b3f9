/*
 * Checks that the colours a chassis skin carries reach the model that a robot shows for it. One
 * test walks the body skin catalog and compares the colours a skin gives with the surfaces its
 * model can paint; the other paints chosen bodies, draws them from above and reads one pixel of
 * the picture. Both get their robot from the same helper and take it out of the scene and dispose
 * it before the next, so that a single robot stands in the world at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RobotTestSupport.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

// How much more of its strongest channel a painted pixel shows than of the others: white, or a grey shade of it,
// shows none.
constexpr int32_t PAINT_MARGIN = 40;

// The record carries nothing but the skin. `InitializeNow` sets the robot up without waiting for a
// frame to see it, so a caller can test its readiness at once. Taking the robot out of the scene
// and disposing it is left to the caller.
Ref<RobotAvatar> ChassisRobot(test::RobotWorld& world, const Ref<BodySkinCatalogItemValueObject>& skin) {
    auto record = New<UserVehicleValueObject>();
    record->CreateFrom(0, skin);
    auto robot = New<RobotAvatar>();
    world.scene()->addChild(robot);
    robot->Init(record, true);
    robot->InitializeNow();
    return robot;
}

/// Which of red (0), green (1) and blue (2) a colour holds most of, when it holds clearly more of it than of the
/// other two; -1 otherwise.
int32_t StrongestChannel(uint32_t color) {
    // Signed, since a weaker channel minus a stronger one is negative: unsigned, it would wrap to
    // a huge number and pass the margin. Bits above the lowest 24 are ignored. 0x2BC44A splits
    // into 43, 196 and 74: green leads by 153 and 122, so the answer is 1.
    const int32_t channels[3] = {static_cast<int32_t>((color >> 16) & 0xFF), static_cast<int32_t>((color >> 8) & 0xFF),
                                 static_cast<int32_t>(color & 0xFF)};
    for (int32_t strongest = 0; strongest < 3; ++strongest) {
        bool clear = true;
        for (int32_t other = 0; other < 3; ++other) {
            // A channel is not measured against itself: that difference is 0 and would fail the
            // margin each time.
            clear = clear && (other == strongest || channels[strongest] - channels[other] > PAINT_MARGIN);
        }
        if (clear) {
            return strongest;
        }
    }
    return -1;
}

TEST(ChassisPaintTest, EveryColourableChassisSkinGivesOneColourForEachPaintedSurfaceOfItsModel) {
    test::RobotWorld world;
    int32_t checked = 0;
    for (const auto& item : CatalogsModel::pBodySkinsCatalog->valueObjects()) {
        const auto skin = As<BodySkinCatalogItemValueObject>(item);
        if (!skin->Colorizable) {
            continue;
        }
        const Ref<RobotAvatar> robot = ChassisRobot(world, skin);
        ASSERT_TRUE(robot->pIsReady) << skin->Id;
        // The surfaces counted below are those of the chassis shown, so they say something about
        // this skin only when the robot wears it.
        ASSERT_EQ(robot->pChassisCatalogItem, skin) << skin->Id << " shows another chassis";
        // A skin without a list of default colours counts as giving none, and fails the next check
        // instead of being passed over.
        const size_t given = skin->DefaultColors().value_or(std::vector<uint32_t>()).size();
        EXPECT_GT(given, 0u) << skin->Id << " is colourable and gives no colours";
        EXPECT_EQ(static_cast<size_t>(robot->pChassis->totalColorizableSurfaces()), given)
            << skin->Id << ": its model " << skin->Get3DPreviewViewId() << " ignores the colours its skin gives";
        robot->removeFromParent();
        robot->Dispose();
        ++checked;
    }
    // Keeps the test from passing on an empty catalog or one with hardly a colourable skin.
    EXPECT_GT(checked, 10);
}

TEST(ChassisPaintTest, TheTopOfEveryChassisTypeTakesTheBodyColourAPlayerPicks) {
    test::RobotWorld world;
    ASSERT_TRUE(world.hasGpu());
    // From high above the front, the middle of the picture is the middle of the chassis' top.
    world.camera()->setPosition(0, 34, 10);
    world.camera()->lookAt(0, 0, 0);
    const struct {
        const char* body;
        int32_t skin;
    } chassis[] = {{"body_wheels", 102},
                   {"body_treads", 106},
                   {"body_legs", 108},
                   {"body_hover", 111},
                   {"body_hover", 112},
                   {"body_jetpack", 114},
                   {"body_34", UserVehicleValueObject::NO_SKIN}};
    // The first colours lead in different channels, green in one pick and red in the other, so a
    // chassis stuck on one colour fails at least one of them. Only the first colour of a pick is
    // compared with the picture.
    const std::vector<std::vector<uint32_t>> picks = {{0x2BC44A, 0x23315C}, {0xD9306B, 0xFFC93C}};
    for (const auto& [body, skinId] : chassis) {
        const auto skin =
            As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetSkinForItem(body, skinId));
        ASSERT_TRUE(skin) << body;
        const Ref<RobotAvatar> robot = ChassisRobot(world, skin);
        ASSERT_TRUE(robot->pIsReady) << skin->Id;
        for (const std::vector<uint32_t>& colors : picks) {
            // The second pick goes onto the robot already painted with the first, so a repaint is
            // tested too.
            robot->ChangeChassisColors(colors);
            const Ref<Bitmap> picture = world.Picture();
            const uint32_t top = picture->getPixel32(picture->width() / 2, picture->height() / 2);
            EXPECT_EQ(StrongestChannel(top), StrongestChannel(colors.front()))
                << skin->Id << " shows " << std::hex << top << " for the picked " << colors.front();
            test::SaveScreen("chassis_paint_" + skin->Id, *picture);
        }
        robot->removeFromParent();
        robot->Dispose();
    }
}

}  // namespace
}  // namespace tl
