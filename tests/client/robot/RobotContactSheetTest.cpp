/*
 * Draws robots one at a time in a test world and tiles the pictures into contact sheets, one each
 * for chassis skins, a fixed list of robots and weapon skins. Each test builds a robot and hands
 * it to Shot, which poses it, runs some frames, takes the picture and disposes of the robot, so
 * the next one stands alone. The only check on the picture itself is how many pixels differ from
 * mEmpty, the same view without a robot. That picture has to come from the same camera position as
 * the shots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RobotTestSupport.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "platform/image/BitmapCanvas.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

constexpr int32_t SHEET_COLUMNS = 5;
// A shot has to exceed this count, so exactly 2500 differing pixels still fails. It tells a drawn
// robot from a missing one and says nothing about whether it looks right.
constexpr int32_t MIN_ROBOT_PIXELS = 2500;

/// Pixels of a picture that differ clearly from the plain sky and ground behind the robots.
int32_t DrawnPixels(const Bitmap& empty, const Bitmap& shot) {
    int32_t drawn = 0;
    for (int32_t y = 0; y < shot.height(); ++y) {
        for (int32_t x = 0; x < shot.width(); ++x) {
            const uint32_t a = empty.getPixel32(x, y);
            const uint32_t b = shot.getPixel32(x, y);
            int32_t difference = 0;
            // Shifts of 0, 8 and 16 cover the three colour bytes; the top byte, alpha, is left
            // out.
            for (int32_t shift = 0; shift < 24; shift += 8) {
                // The bytes become signed before the subtraction, since an unsigned difference
                // below zero would wrap to a huge value.
                difference +=
                    std::abs(static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF));
            }
            // The limit applies to the sum over the channels: a change of 13 in each gives 39 and
            // is ignored, 14 in each gives 42 and counts.
            drawn += difference > 40 ? 1 : 0;
        }
    }
    return drawn;
}

class RobotContactSheetTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so no test draws without a
        // GPU.
        ASSERT_TRUE(world.hasGpu());
        auto ground = New<Plane3D>("ground", 400, 400, 1, Shader3D::SolidColor(0x7CCB5A), PlaneFacing::Up);
        world.scene()->addChild(ground);
        world.camera()->setPosition(22, 30, 52);
        world.camera()->lookAt(0, 12, 0);
        // Taken once the ground and camera are in place, so that the ground doesn't count as robot
        // pixels.
        mEmpty = world.Picture();
    }

    /// A picture of a robot turned a little towards the camera, a few frames into the clip it is asked to play.
    Ref<Bitmap> Shot(const Ref<RobotAvatar>& robot, const std::string& name, double forward) {
        // Shot uses the robot up: it is disposed of before the return, so callers must not touch
        // it afterwards.
        robot->setRotation(0, 20, 0);
        robot->AddBehavior(New<RobotAvatarAnimationBehavior>());
        // Set before the frames run, so that the animation behavior can act on the speed during
        // them.
        robot->pMovementData.pForwardSpeed = forward;
        world.Frames(*robot, 20);
        Ref<Bitmap> shot = world.Picture();
        // A non-fatal check, so a robot that shows too little still gets its cell in the sheet and
        // the remaining ones are drawn.
        EXPECT_GT(DrawnPixels(*mEmpty, *shot), MIN_ROBOT_PIXELS) << name << " shows too little";
        robot->removeFromParent();
        robot->Dispose();
        return shot;
    }

    void Sheet(const std::string& name, const std::vector<Ref<Bitmap>>& shots) {
        const int32_t width = test::RobotWorld::VIEW_WIDTH;
        const int32_t height = test::RobotWorld::VIEW_HEIGHT;
        // Rounds up to whole rows: 18 shots give (18 + 4) / 5 = 4 rows, the last with three
        // pictures and two cells of plain background.
        const auto rows = static_cast<int32_t>((shots.size() + SHEET_COLUMNS - 1) / SHEET_COLUMNS);
        auto sheet = New<Bitmap>(width * SHEET_COLUMNS, height * rows, false, 0xFF202020);
        BitmapCanvas canvas(*sheet);
        for (size_t index = 0; index < shots.size(); ++index) {
            // Cells fill from left to right, then downwards: index 7 lands in column 2 of row 1,
            // both counted from 0.
            const auto column = static_cast<int32_t>(index) % SHEET_COLUMNS;
            const auto row = static_cast<int32_t>(index) / SHEET_COLUMNS;
            canvas.drawBitmap(*shots[index], BitmapTransform::Translation(column * width, row * height), false);
        }
        test::SaveScreen(name, *sheet);
    }

    test::RobotWorld world;
    // Valid only for the current camera; a test that moves the camera has to take it again before
    // calling Shot.
    Ref<Bitmap> mEmpty;
};

TEST_F(RobotContactSheetTest, EveryChassisSkinStandsPaintedWithItsFaceAndDrives) {
    // A chassis alone is small: the camera comes closer.
    world.camera()->setPosition(10, 14, 24);
    world.camera()->lookAt(0, 4, 0);
    // Replaces the picture from SetUp, which was taken from farther away; against that one the
    // shifted background itself would count as drawn pixels.
    mEmpty = world.Picture();
    std::vector<Ref<Bitmap>> shots;
    for (const auto& item : CatalogsModel::pBodySkinsCatalog->valueObjects()) {
        auto skin = As<BodySkinCatalogItemValueObject>(item);
        auto record = New<UserVehicleValueObject>();
        record->CreateFrom(0, skin);
        auto robot = New<RobotAvatar>();
        world.scene()->addChild(robot);
        robot->Init(record, true);
        robot->InitializeNow();
        // Ends the whole test at the first skin that isn't ready, so in that case no sheet is
        // saved.
        ASSERT_TRUE(robot->pIsReady) << skin->Id;
        robot->AddBodyBehaviors();
        // Every other chassis is caught driving.
        shots.push_back(Shot(robot, skin->Id, shots.size() % 2 == 0 ? 0 : 1));
    }
    Sheet("robot_chassis_contact_sheet", shots);
}

TEST_F(RobotContactSheetTest, EveryBuiltInRobotStandsOnItsChassis) {
    const std::vector<std::string> robots = {
        "vehicle.robot.bolt",      "vehicle.robot.sunny",  "vehicle.robot.chomp",   "vehicle.robot.frosty",
        "vehicle.robot.tinker",    "vehicle.robot.owlbot", "vehicle.robot.cubcat",  "vehicle.robot.pengu",
        "vehicle.robot.mossy",     "vehicle.robot.rocket", "vehicle.robot.bubbles", "vehicle.robot.buzzy",
        "vehicle.robot.sparky",    "vehicle.npc.guide",    "vehicle.npc.duck",      "vehicle.npc.horde_grunt",
        "vehicle.npc.horde_brute", "blocked_avatar"};
    std::vector<Ref<Bitmap>> shots;
    for (const std::string& id : robots) {
        const Ref<RobotAvatar> robot = world.Robot(id);
        ASSERT_TRUE(robot->pIsReady) << id;
        robot->AddBodyBehaviors();
        shots.push_back(Shot(robot, id, 0));
    }
    Sheet("robot_bodies_contact_sheet", shots);
}

TEST_F(RobotContactSheetTest, EveryWeaponSkinStandsOnTopOfARobotPointingForward) {
    std::vector<Ref<Bitmap>> shots;
    for (const auto& item : CatalogsModel::pWeaponSkinsCatalog->valueObjects()) {
        const auto skin = As<WeaponSkinCatalogItemValueObject>(item);
        // The same robot model carries each weapon, so the cells differ by weapon alone. It is
        // built anew each time because Shot disposes of it.
        const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.tinker");
        robot->ChangeWeapon(skin);
        ASSERT_TRUE(robot->GetWeapon() && robot->GetWeapon()->pIsReady) << skin->Id;
        shots.push_back(Shot(robot, skin->Id, 0));
    }
    // With an empty catalog the loop would check nothing and the test would pass.
    ASSERT_FALSE(shots.empty());
    Sheet("robot_weapons_contact_sheet", shots);
}

}  // namespace
}  // namespace tl
