// The robot editor's item bar for a stored robot that comes without its bar: the editor asks the lobby for the
// robot's stored bar ("gvcs") and waits for the answer before it builds the bar, so the stored entries are the ones
// the player finds; a refused question opens the editor on the bar's defaults instead of holding the loading
// screen. The palette of the bar's chassis entry starts from the robot's own colours and paints the robot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RobotEditorFixture.h"
#include "base/ByteArray.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/commonui/ui/picker/IPickerType.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl::test {
namespace {

constexpr int64_t SERVER_TIME = 1'700'000'000'000;
constexpr int32_t STORED_ROBOT_ID = 41;
/// The one block of the stored bar, in a colour of its own: the player holds no block, so no default bar has it.
constexpr int32_t STORED_BLOCK = STONE_BLOCK;
constexpr uint32_t STORED_COLOUR = 0x336699;
/// Frames that the preparation is given while the answer is still out: far more than it takes without waiting.
constexpr int32_t UNANSWERED_FRAMES = 60;
/// A refusal ends the wait on the frame it arrives in; the rest is the scene's own preparation.
constexpr int32_t FRAMES_AFTER_REFUSAL = 60;
/// The colours that the robot wears on its chassis, none of them a chassis's own, and the one the player paints.
const std::vector<uint32_t> WORN_CHASSIS_COLOURS{0x224466, 0x664422};
constexpr uint32_t PAINTED_COLOUR = 0xCC3311;

class RobotEditorItemBarTest : public RobotEditorFixture {
protected:
    void SetUp() override {
        RobotEditorFixture::SetUp();
        ServiceManager::pVehicleService = New<VehicleService>();
        // The lobby's handshake ends with the server's time; replies reach their requests after it.
        WireObject time;
        time.putLong("t", SERVER_TIME);
        world.lobbySocket->PushExtension("jv", time);
        ASSERT_TRUE(world.lobby->IsConnectedToServer());
        LoadStarterBlocks();
        stored = RobotRecord(PLAYER_ACTOR_ID);
        stored->ContentId = STORED_ROBOT_ID;
        stored->ContentVersion = 1;
        GameModels::pUser->Content->Vehicles->AddOrUpdate(stored);
        mSimpleEditor = GameModels::pUser->Settings->SimpleVehicleCreator;
    }

    void TearDown() override {
        // The player's choice of editor outlives the test; the next one starts where this one did.
        GameModels::pUser->Settings->SimpleVehicleCreator = mSimpleEditor;
        RobotEditorFixture::TearDown();
        ServiceManager::pVehicleService = nullptr;
    }

    /// Opens the editor on the stored robot as the player's edit button does, and runs frames until the lobby has
    /// been asked for its bar; the requests that went out.
    std::vector<std::string> OpenTheStoredRobot() {
        VehicleCreatorScene::OpenWithRobot(stored, false);
        std::vector<std::string> sent;
        for (int32_t frame = 0; frame < READY_FRAMES && !Asked(sent); ++frame) {
            world.frame();
            const std::vector<std::string> more = SentCommands();
            sent.insert(sent.end(), more.begin(), more.end());
        }
        return sent;
    }

    /// The commands sent since the last look.
    std::vector<std::string> SentCommands() {
        std::vector<std::string> sent;
        for (const WireObject& envelope : world.lobbySocket->TakeExtensions()) {
            sent.push_back(envelope.getText("c"));
        }
        return sent;
    }

    /// Runs frames until the condition holds, at most the frames a scene is given to get ready; whether it held.
    bool FramesUntil(const std::function<bool()>& done) {
        for (int32_t frame = 0; frame < READY_FRAMES && !done(); ++frame) {
            world.frame();
        }
        return done();
    }

    static bool Asked(const std::vector<std::string>& sent) { return std::ranges::find(sent, "gvcs") != sent.end(); }

    /// The stored bar: one stone block in its own colour.
    static Bytes StoredBar() {
        ByteArray bytes;
        bytes.writeByte(1);
        bytes.writeShort(1);
        bytes.writeByte(CatalogSpace::CATALOG_SPACE_BLOCK.Value);
        bytes.writeInt(STORED_BLOCK);
        bytes.writeByte(1);
        bytes.writeUnsignedInt(STORED_COLOUR);
        return bytes.takeBytes();
    }

    /// Whether the editor's bar holds the stored block in its colour.
    static bool BarHoldsTheStoredBlock(const VehicleCreatorScene& editor) {
        if (!editor.pItemSelector) {
            return false;
        }
        return std::ranges::any_of(editor.pItemSelector->entries(), [](const Ref<BaseItemSelectorItemData>& entry) {
            const auto block = As<BaseBlockCatalogItemValueObject>(entry->pData);
            return block && block->TileId == STORED_BLOCK && entry->pColors == std::vector<uint32_t>{STORED_COLOUR};
        });
    }

    Ref<UserVehicleValueObject> stored;
    bool mSimpleEditor = true;
};

TEST_F(RobotEditorItemBarTest, TheStoredBarIsAwaitedAndBecomesTheEditorsBar) {
    const std::vector<std::string> sent = OpenTheStoredRobot();
    ASSERT_TRUE(Asked(sent)) << "a stored robot without its bar asks for it";
    EXPECT_EQ(std::ranges::count(sent, "gvcs"), 1);
    EXPECT_FALSE(FramesUntilReady(UNANSWERED_FRAMES)) << "the editor waits for the stored bar";

    WireObject reply;
    reply.putInt("vid", STORED_ROBOT_ID);
    reply.putBytes("is", StoredBar());
    world.lobbySocket->PushExtension("gvcs", reply);
    ASSERT_TRUE(FramesUntilReady());
    world.frames(2);

    const Ref<VehicleCreatorScene> editor = VehicleCreatorScene::current();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(BarHoldsTheStoredBlock(*editor));
    EXPECT_EQ(UserSessionHelper::pEditor->pCurrentContent->ItemSelectorData, StoredBar())
        << "the edited copy keeps the bar, so that a save sends it again";
}

TEST_F(RobotEditorItemBarTest, ARefusedQuestionOpensTheEditorOnTheDefaultBar) {
    ASSERT_TRUE(Asked(OpenTheStoredRobot()));
    EXPECT_FALSE(FramesUntilReady(UNANSWERED_FRAMES)) << "the editor waits for the answer";
    WireObject error;
    error.putInt("cd", 3);
    error.putText("cmd", "gvcs");
    world.lobbySocket->PushExtension("rec", error);
    ASSERT_TRUE(FramesUntilReady(FRAMES_AFTER_REFUSAL)) << "the refusal does not hold the loading screen";
    world.frames(2);

    const Ref<VehicleCreatorScene> editor = VehicleCreatorScene::current();
    ASSERT_TRUE(editor);
    const Ref<EditorBaseItemSelector>& bar = editor->pItemSelector;
    ASSERT_TRUE(bar);
    EXPECT_FALSE(BarHoldsTheStoredBlock(*editor));
    ASSERT_FALSE(bar->entries().empty());
    EXPECT_EQ(bar->entries().front()->pData, Ref<Object>(editor->pMainUserRobot->pChassisCatalogItem))
        << "the defaults of a robot without weapon begin with its chassis";
}

TEST_F(RobotEditorItemBarTest, ARobotThatCarriesItsBarAsksNothingAndShowsIt) {
    stored->ItemSelectorData = StoredBar();
    const Ref<VehicleCreatorScene> editor = OpenTheEditorOn(As<UserVehicleValueObject>(stored->Clone()));
    ASSERT_TRUE(editor);
    EXPECT_FALSE(Asked(SentCommands()));
    EXPECT_TRUE(BarHoldsTheStoredBlock(*editor));
}

TEST_F(RobotEditorItemBarTest, ANewRobotAsksNothing) {
    stored->ContentId = UserContentValueObject::UNSAVED_CONTENT_ID;
    ASSERT_TRUE(OpenTheEditorOn(As<UserVehicleValueObject>(stored->Clone())));
    EXPECT_FALSE(Asked(SentCommands()));
}

// The chassis's palette opens on the colours that the robot wears, not on those the bar's entry was made with, and a
// colour chosen in it paints the robot's chassis as well as the entry.
TEST_F(RobotEditorItemBarTest, TheChassisPaletteStartsFromTheRobotsColoursAndPaintsTheRobot) {
    GameModels::pUser->Settings->SimpleVehicleCreator = false;
    stored->ContentId = UserContentValueObject::UNSAVED_CONTENT_ID;
    const auto robot = As<UserVehicleValueObject>(stored->Clone());
    robot->setChassisColors(WORN_CHASSIS_COLOURS);
    const Ref<VehicleCreatorScene> editor = OpenTheEditorOn(robot);
    ASSERT_TRUE(editor);
    const Ref<EditorBaseItemSelector>& bar = editor->pItemSelector;
    ASSERT_TRUE(bar);
    const Ref<BaseItemSelectorItemData> chassis =
        bar->GetItemDataByContent(ClassOf<Object>::Of<BodySkinCatalogItemValueObject>());
    ASSERT_TRUE(chassis) << "the defaults hold the robot's chassis";
    ASSERT_NE(chassis->pColors, std::optional<std::vector<uint32_t>>(WORN_CHASSIS_COLOURS));
    bar->AddOrSelect(chassis);
    const Ref<BaseItemSelectorItemRenderer> cell = bar->VisibleRendererOf(chassis);
    ASSERT_TRUE(cell);

    cell->FakeTap();
    const Ref<GenericPickerSmall>& picker = editor->pHud->pColorPickerSmallDisplayer;
    ASSERT_TRUE(picker->IsVisible()) << "a chassis of two colours opens the small palette";
    EXPECT_EQ(picker->GetCurrentType(), GenericPickerSmall::TYPE_COLOR);
    const Ref<IPickerType>& palette = picker->currentType();
    ASSERT_EQ(palette->GetCurrentValuesLength(), 2);
    EXPECT_EQ(palette->GetValueAt(0).asNumber(), WORN_CHASSIS_COLOURS[0]) << "it starts from what the robot wears";
    EXPECT_EQ(palette->GetValueAt(1).asNumber(), WORN_CHASSIS_COLOURS[1]);
    world.frames(2);
    world.save("robot-editor-chassis-palette");

    palette->SetValueAt(0, Value(static_cast<double>(PAINTED_COLOUR)));
    palette->ValueSelected(0);
    const std::vector<uint32_t> painted{PAINTED_COLOUR, WORN_CHASSIS_COLOURS[1]};
    EXPECT_EQ(editor->pMainUserRobot->pRobotVO->ChassisColors(), painted) << "the robot takes the colour";
    EXPECT_EQ(chassis->pColors, painted) << "and the entry keeps it";
}

// The palette stands over its entry only while the entry shows in the bar: scrolled out of view it closes, and it
// stays closed when the entry comes back.
TEST_F(RobotEditorItemBarTest, ThePaletteClosesWhenItsEntryScrollsOutOfTheBar) {
    GameModels::pUser->Settings->SimpleVehicleCreator = false;
    stored->ContentId = UserContentValueObject::UNSAVED_CONTENT_ID;
    const Ref<VehicleCreatorScene> editor = OpenTheEditorOn(As<UserVehicleValueObject>(stored->Clone()));
    ASSERT_TRUE(editor);
    const Ref<EditorBaseItemSelector>& bar = editor->pItemSelector;
    const Ref<BaseItemSelectorItemData> chassis =
        bar->GetItemDataByContent(ClassOf<Object>::Of<BodySkinCatalogItemValueObject>());
    ASSERT_TRUE(chassis);
    // Enough blocks behind the robot's parts that the bar scrolls.
    uint32_t colour = 0x101010;
    for (const auto& block : CatalogsModel::pGameBlocksCatalog->valueObjects()) {
        const int32_t end = static_cast<int32_t>(bar->entries().size()) + 1;
        bar->AddOrSelect(New<BaseItemSelectorItemData>(block, std::vector<uint32_t>{colour}), false, false, end, false);
        colour += 0x040404;
    }
    bar->AddOrSelect(chassis);
    bar->ScrollToItem(chassis, false, true);
    world.frames(2);
    ASSERT_TRUE(bar->VisibleRendererOf(chassis));
    bar->VisibleRendererOf(chassis)->FakeTap();
    const Ref<GenericPickerSmall>& picker = editor->pHud->pColorPickerSmallDisplayer;
    ASSERT_TRUE(picker->IsVisible());

    bar->ScrollToItem(bar->entries().back(), false, true);
    world.frames(2);
    ASSERT_FALSE(bar->VisibleRendererOf(chassis)) << "the bar holds more than it shows";
    EXPECT_FALSE(picker->IsVisible()) << "the palette left with its entry";
    EXPECT_FALSE(GenericPickerSmall::pRelatedItemData);
    bar->ScrollToItem(chassis, false, true);
    world.frames(2);
    ASSERT_TRUE(bar->VisibleRendererOf(chassis));
    EXPECT_FALSE(picker->IsVisible()) << "and does not come back with it";
}

// The chassis that the robot wears shows half seen in the bar and another chassis fully; a change of chassis swaps
// them.
TEST_F(RobotEditorItemBarTest, TheWornChassisShowsHalfSeenAndAChangeOfChassisSwapsTheEntries) {
    GameModels::pUser->Settings->SimpleVehicleCreator = false;
    stored->ContentId = UserContentValueObject::UNSAVED_CONTENT_ID;
    const Ref<VehicleCreatorScene> editor = OpenTheEditorOn(As<UserVehicleValueObject>(stored->Clone()));
    ASSERT_TRUE(editor);
    const Ref<RobotAvatar>& robot = editor->pMainUserRobot;
    const Ref<EditorBaseItemSelector>& bar = editor->pItemSelector;
    const Ref<BaseItemSelectorItemData> worn =
        bar->GetItemDataByContent(ClassOf<Object>::Of<BodySkinCatalogItemValueObject>());
    ASSERT_TRUE(worn);
    ASSERT_EQ(worn->pData, Ref<Object>(robot->pChassisCatalogItem));
    Ref<BodySkinCatalogItemValueObject> other;
    for (const auto& item : CatalogsModel::pBodySkinsCatalog->valueObjects()) {
        const auto skin = As<BodySkinCatalogItemValueObject>(item);
        if (skin && skin != robot->pChassisCatalogItem &&
            skin->ParentUniqueId == robot->pChassisCatalogItem->ParentUniqueId) {
            other = skin;
            break;
        }
    }
    ASSERT_TRUE(other) << "another skin of the same chassis";
    const Ref<BaseItemSelectorItemData> offered = New<BaseItemSelectorItemData>(other);
    bar->AddOrSelect(offered, false, false);
    world.frames(2);
    const auto alphaOf = [&bar](const Ref<BaseItemSelectorItemData>& entry) {
        const Ref<BaseItemSelectorItemRenderer> cell = bar->VisibleRendererOf(entry);
        return cell ? cell->GetComponentByName<DisplayObject>("image_container")->alpha() : -1.0;
    };
    EXPECT_EQ(alphaOf(worn), 0.5);
    EXPECT_EQ(alphaOf(offered), 1);

    robot->ChangeChassis(other);
    ASSERT_TRUE(FramesUntil([&] { return robot->pChassisCatalogItem == other && alphaOf(offered) == 0.5; }));
    EXPECT_EQ(alphaOf(worn), 1) << "the chassis taken off shows fully again";
}

}  // namespace
}  // namespace tl::test
