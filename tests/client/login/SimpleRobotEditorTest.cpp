/*
 * Puts a robot editor panel on a test robot, calls the handlers behind its rows and compares what
 * the panel reports with what the robot's record holds. InitWithData gives the panel its lists of
 * chassis, bodies and, for the weapon panel, weapons; FillWithInfo sets the chassis and colours
 * shown. The On... handlers and Randomize then change panel and robot together, and the fixture
 * counts the panel's change signal in announcements. The catalogue is shared beyond a single test,
 * so a test that alters one of its entries has to put it back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Value.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/editors/ui/VehicleSimpleEditorDisplayer.h"
#include "client/game/scenes/editors/ui/VehicleSimpleWeaponEditorDisplayer.h"
#include "client/managers/resources/Resource.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/robot/RobotTestSupport.h"
#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

using test::RobotWorld;
using Colors = VehicleSimpleEditorDisplayer::Colors;

// Three distinct colours stand for the player's choice; the skins' defaults use other values, so a
// result shows which source a colour came from.
constexpr uint32_t A = 0x112233;
constexpr uint32_t B = 0x445566;
constexpr uint32_t C = 0x778899;

Ref<BodySkinCatalogItemValueObject> Skin(const std::string& id) {
    return As<BodySkinCatalogItemValueObject>(CatalogsModel::pBodySkinsCatalog->GetValueObject(id));
}

/// A skin of the wheels model with its own id and default colours, as a catalogue row would give it.
Ref<BodySkinCatalogItemValueObject> SkinWithColors(const std::string& id, const Colors& defaults) {
    std::string colors;
    for (uint32_t color : defaults) {
        // JSON has no hexadecimal numbers, so colours are written in decimal: {0xB1, 0xB2} becomes
        // "177,178".
        colors += (colors.empty() ? "" : ",") + std::to_string(color);
    }
    auto skin = New<BodySkinCatalogItemValueObject>();
    skin->LoadFromObject(ParseJson(R"({"Id": ")" + id + R"(", "UniqueId": 901, "ParentUniqueId": 1,
        "ViewId": "wheels_default", "ShadowViewId": "round", "AnimationGroupId": "chassis_wheels",
        "Colorizable": true, "DefaultColors": [)" +
                                   colors + "]}")
                             .value());
    return skin;
}

/// A body of the pack as a robot record, with its content id and name cleared as the templates have them.
Ref<UserVehicleValueObject> Body(RobotWorld& world, const std::string& robotId, const std::string& name) {
    Ref<RobotAvatar> robot = world.Robot(robotId);
    // Works on a clone, because the robot that owned the record is disposed before the record is
    // returned.
    auto record = As<UserVehicleValueObject>(robot->pRobotVO->Clone());
    record->ContentId = UserVehicleValueObject::UNSAVED_CONTENT_ID;
    record->ContentName = name;
    robot->Dispose();
    return record;
}

class SimpleRobotEditorTest : public testing::Test {
protected:
    void SetUp() override {
        robot = world.Robot("vehicle.robot.bolt");
        world.Frames(*robot, 2);
    }

    void TearDown() override {
        // The panel goes first, since it was built on the robot. A test that made no panel leaves
        // this null.
        if (panel) {
            panel->Dispose();
        }
        robot->Dispose();
    }

    /// A panel on the robot, without a layout: its rows are driven through their handlers.
    template <class Panel = VehicleSimpleEditorDisplayer>
    Ref<Panel> makePanel() {
        auto made = New<Panel>(nullptr, nullptr, robot, false);
        // Connected after construction, so a signal sent while the panel is being built is not
        // counted.
        made->pActionExecutedSignal->add([this] { ++announcements; });
        // Kept under the base type for TearDown, while the caller gets the type it asked for.
        // There is room for one panel, so a test should call this once.
        panel = made;
        return made;
    }

    static std::set<std::string> PreloadIds(const VehicleSimpleEditorDisplayer& shown) {
        // A set, so a resource that is listed twice counts once and order does not matter.
        std::set<std::string> ids;
        for (const Ref<Resource>& resource : shown.preloads()) {
            ids.insert(resource->pId);
        }
        return ids;
    }

    RobotWorld world;
    Ref<RobotAvatar> robot;
    Ref<VehicleSimpleEditorDisplayer> panel;
    int32_t announcements = 0;
};

TEST_F(SimpleRobotEditorTest, ChassisColoursFollowThePlayerAndSurviveTheChassisChangeThatResetsThem) {
    const auto three = SkinWithColors("three", {0xA1, 0xA2, 0xA3});
    const auto two = SkinWithColors("two", {0xB1, 0xB2});
    const auto four = SkinWithColors("four", {0xC1, 0xC2, 0xC3, 0xC4});
    auto editor = makePanel();
    editor->InitWithData({three, two, four}, {});
    editor->FillWithInfo(three, {A, B, C}, nullptr);

    editor->OnNextChassis();
    EXPECT_EQ(editor->currentChassis(), two);
    // The new skin takes two colours, so the player's first two are used and neither 0xB1 nor 0xB2
    // appears.
    EXPECT_EQ(editor->chassisColors(), (Colors{A, B}));
    // The robot wears the player's colours, not the new chassis's defaults that the change gave it.
    EXPECT_EQ(robot->pRobotVO->ChassisColors(), (Colors{A, B}));

    editor->OnNextChassis();
    // C returns although the chassis in between had no place for it, so the panel must remember
    // the player's full choice and not just the colours last shown. The fourth colour, which the
    // player never chose, comes from the skin's defaults.
    EXPECT_EQ(editor->chassisColors(), (Colors{A, B, C, 0xC4}));
    EXPECT_EQ(robot->pRobotVO->ChassisColors(), (Colors{A, B, C, 0xC4}));
    EXPECT_GE(announcements, 2);
}

TEST_F(SimpleRobotEditorTest, FlippingWrapsAtBothEndsAndHoldsTheShownChassisAndItsNeighbours) {
    const std::vector<Ref<BodySkinCatalogItemValueObject>> chassis = {
        Skin("body_wheels_skin_default"), Skin("body_treads_skin_default"), Skin("body_legs_skin_default")};
    for (const auto& skin : chassis) {
        ASSERT_TRUE(skin);
    }
    auto editor = makePanel();
    editor->InitWithData(chassis, {});
    std::set<std::string> all;
    for (const auto& skin : chassis) {
        all.insert(skin->Get3DPreviewViewId());
    }
    // With the first of three chassis shown, the neighbours are index 1 and, by wrapping, index 2,
    // so the whole list must be held.
    const std::set<std::string> held = PreloadIds(*editor);
    for (const std::string& model : all) {
        EXPECT_TRUE(held.count(model)) << model;
    }

    // Back from index 0 wraps to 2, and forward from 2 returns to 0.
    editor->OnPrevChassis();
    EXPECT_EQ(editor->chassisIndex(), 2);
    EXPECT_EQ(editor->currentChassis(), chassis[2]);
    EXPECT_EQ(robot->pChassisCatalogItem, chassis[2]);
    editor->OnNextChassis();
    EXPECT_EQ(editor->chassisIndex(), 0);

    // A shown chassis outside the list starts from the list's ends.
    editor->FillWithInfo(Skin("body_hover_skin_default"), {A, B}, nullptr);
    // -1 marks a chassis that is not in the list. It has no neighbours to hold, and a step back
    // from it lands on the last entry, index 2.
    EXPECT_EQ(editor->chassisIndex(), -1);
    EXPECT_TRUE(editor->preloads().empty());
    editor->OnPrevChassis();
    EXPECT_EQ(editor->chassisIndex(), 2);
}

TEST_F(SimpleRobotEditorTest, ABodyChangeKeepsTheRobotsIdentityAndChassisAndTheSameTemplateLoadsAgain) {
    // An id unlike the template's unsaved one, so that a body change which copied the template's
    // id would show up.
    robot->pRobotVO->ContentId = 42;
    const std::string chassisId = robot->pRobotVO->ChassisCatalogId;
    const auto colors = robot->pRobotVO->ChassisColors();
    const Ref<UserVehicleValueObject> template_ = Body(world, "vehicle.robot.sunny", "Sunny");
    auto editor = makePanel();
    editor->InitWithData({Skin("body_wheels_skin_default")}, {template_});
    editor->FillWithInfo(Skin("body_wheels_skin_default"), *colors, nullptr);

    editor->OnNextChunkData();
    const Ref<UserVehicleValueObject> first = robot->pRobotVO;
    // The robot must get a record of its own; wearing the template itself would let later edits
    // alter the list entry.
    EXPECT_NE(first, template_);
    EXPECT_EQ(first->ContentId, 42);
    EXPECT_EQ(first->ChassisCatalogId, chassisId);
    EXPECT_EQ(first->ChassisColors(), colors);
    EXPECT_EQ(editor->pLastLayoutUsed, "Sunny");
    EXPECT_FALSE(editor->bodyColors().empty());
    EXPECT_EQ(announcements, 1);

    // The list has one template, so going on leads back to the same one. It must still be loaded
    // into a new record and announced, not skipped as unchanged.
    editor->OnNextChunkData();
    EXPECT_NE(robot->pRobotVO, first);
    EXPECT_EQ(announcements, 2);
}

TEST_F(SimpleRobotEditorTest, ARandomRobotWithColoursSharesTheBodysFirstColourWithTheChassis) {
    const Ref<UserVehicleValueObject> body = Body(world, "vehicle.robot.tinker", "Tinker");
    body->ParseColorData();
    ASSERT_GE(body->ParsedColorData->colors().size(), 2u);
    // Read from the body before the panel touches it, as the expected second chassis colour.
    const uint32_t secondGroup = body->ParsedColorData->colors()[1];
    auto editor = makePanel();
    // One chassis and one body leave the random choice of parts a single outcome, so the checks
    // can name them.
    editor->InitWithData({Skin("body_wheels_skin_default")}, {body});

    editor->Randomize(true);
    const Colors& bodyColors = editor->bodyColors();
    ASSERT_GE(bodyColors.size(), 2u);
    // The body's first colour cannot be known beforehand, so the test compares chassis with body
    // instead of with a fixed value.
    EXPECT_EQ(editor->chassisColors(), (Colors{bodyColors[0], secondGroup}));
    EXPECT_EQ(robot->pRobotVO->ChassisColors(), editor->chassisColors());

    // Without colours the chassis keeps its own.
    editor->Randomize(false);
    EXPECT_EQ(editor->chassisColors(), *Skin("body_wheels_skin_default")->DefaultColors());
}

TEST_F(SimpleRobotEditorTest, LeavingTheRobotWithoutAWeaponIsRecordedAsAChange) {
    auto editor = makePanel<VehicleSimpleWeaponEditorDisplayer>();
    // Both entries are empty, so moving from index 0 to 1 leaves the robot just as it was. The
    // move must still be announced once, while filling the lists must announce nothing.
    editor->InitWithData({Skin("body_wheels_skin_default")}, {}, {nullptr, nullptr});
    EXPECT_EQ(announcements, 0);
    editor->OnNextWeapon();
    EXPECT_EQ(editor->weaponIndex(), 1);
    EXPECT_FALSE(editor->currentWeapon());
    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(robot->GetWeapon());
}

TEST_F(SimpleRobotEditorTest, OpeningTheWeaponRowGivesTheRobotTheSkinsColoursWhenItsOwnAreOfAnotherCount) {
    const auto cannon = As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetValueObject("weapon_cannon_skin_blue"));
    ASSERT_TRUE(cannon && cannon->DefaultColors());
    const Colors defaults = *cannon->DefaultColors();
    // The rows below are written for a skin of two colours. These checks come before the shared
    // entry is altered, so a failure here leaves the catalogue as it was.
    ASSERT_EQ(defaults.size(), 2u);
    const bool wasColorizable = cannon->Colorizable;
    cannon->Colorizable = true;
    auto editor = makePanel<VehicleSimpleWeaponEditorDisplayer>();
    editor->InitWithData({Skin("body_wheels_skin_default")}, {}, {cannon, nullptr});
    robot->ChangeWeapon(cannon);

    const struct {
        const char* name;
        Colors own;
        Colors after;
    } rows[] = {
        {"one colour for a skin of two", {A}, defaults},
        {"three colours for a skin of two", {A, B, C}, defaults},
        {"as many as the skin has", {A, B}, {A, B}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Sets the robot's own colours behind the panel's back; opening the row must then compare
        // their count with the skin's. One or three against two gives the defaults, two against
        // two keeps {A, B}.
        robot->ChangeWeaponColors(row.own);
        editor->OnWeapon();
        EXPECT_EQ(robot->pRobotVO->WeaponColors(), row.after);
    }
    // The entry belongs to the shared catalogue and outlives this test, so its flag is put back.
    cannon->Colorizable = wasColorizable;
}

}  // namespace
}  // namespace tl
