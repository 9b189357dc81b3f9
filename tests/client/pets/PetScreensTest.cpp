// The pets' own screens on their working layouts: the customisation of a granted pet, which starts from the kind's
// colours, explains a name against the naming rules and drops the lobby's queue when its claim cannot be sent; and
// the picker of the player's pets that the accessory shop opens on, which lists the pets it is given and tells a
// young pet's tap which level it needs.
#include <gtest/gtest.h>

#include <vector>

#include "base/Json.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetAccessoryListPicker.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetCustomizationPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/popups/PopupsFixture.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl::test {
namespace {

// The popup and the tests find these parts by name, so a renamed child here breaks the lookups,
// such as that of "name_input_text_input" in TypeName. The three colour buttons, each with its
// swatch inside, match the popup's three paint slots.
constexpr const char* TEST_CUSTOMIZATION_LAYOUT = R"({"name": "custom", "forceWidth": 600, "forceHeight": 500,
  "children": [
    {"type": "textfield", "name": "item_name", "width": 300, "height": 40},
    {"type": "input-text", "name": "name_input_text_input", "x": 300, "y": 60,
     "inputText": {"width": 280, "height": 40, "numberOfLines": 1, "fontSize": 20, "maxChars": 32}},
    {"type": "button", "name": "color_button_1", "x": 300, "y": 160, "width": 80, "height": 80, "children": [
        {"type": "quad", "name": "color_swatch_1", "x": 10, "y": 10, "width": 60, "height": 60}]},
    {"type": "button", "name": "color_button_2", "x": 400, "y": 160, "width": 80, "height": 80, "children": [
        {"type": "quad", "name": "color_swatch_2", "x": 10, "y": 10, "width": 60, "height": 60}]},
    {"type": "button", "name": "color_button_3", "x": 500, "y": 160, "width": 80, "height": 80, "children": [
        {"type": "quad", "name": "color_swatch_3", "x": 10, "y": 10, "width": 60, "height": 60}]},
    {"type": "button", "name": "claim_button", "x": 300, "y": 400, "width": 200, "height": 60}]})";
constexpr const char* TEST_PICKER_LAYOUT = R"({"name": "picker", "forceWidth": 600, "forceHeight": 300, "children": [
    {"type": "textfield", "name": "picker_level_text", "y": 240, "width": 600, "height": 30},
    {"type": "button", "name": "close_button", "x": 540, "width": 60, "height": 60}]})";
// This key is written out here, while the other two layouts are registered under the LAYOUT
// constants of their own classes.
constexpr const char* NOT_ENOUGH_LEVEL_LAYOUT = "jsonsprite.not_enough_level_json_sprite";
// The same colour as the first entry of DefaultColors in Kitten, written there in decimal:
// 0xF5A04A is 16097354, and 0xFFFFFF below is 16777215. Change both places together.
constexpr uint32_t KITTEN_COAT = 0xF5A04A;
constexpr uint32_t KITTEN_PATCHES = 0xFFFFFF;
constexpr uint32_t GRASS = 0x5CCB3A;
// Must stay above the levels of the pets given to the picker, 1 and 2, or the tap in the last test
// would not meet the level lock.
constexpr int32_t ACCESSORIES_LEVEL = 4;

// Loads the kind from JSON instead of setting its fields, so the catalogue's own parsing of
// DefaultColors is exercised too. It lists two colours for three slots on purpose, which leaves
// the last slot to its default.
Ref<PetsCatalogItemValueObject> Kitten() {
    auto kitten = New<PetsCatalogItemValueObject>();
    kitten->LoadFromObject(
        ParseJson(
            R"({"Id": "pet_kitten", "UniqueId": 2, "Name": "KT_PET_KITTEN", "DefaultColors": [16097354, 16777215]})")
            .value());
    return kitten;
}

// Sets the fields by hand, with one name for every pet; the picker test tells its pets apart by
// ContentId.
Ref<UserPetValueObject> Pet(int32_t contentId, int32_t level) {
    auto pet = New<UserPetValueObject>();
    pet->ContentId = contentId;
    pet->ContentName = "Rex";
    pet->Level = level;
    return pet;
}

// Registers the layouts and a new user before each test. The customisation tests go through the
// VIP model's unclaimed items and a queue, while the picker test opens its screen directly and
// leaves the queue null.
class PetScreensTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        const Value layout = ParseJson(TEST_TEXT_POPUP_LAYOUT).value();
        // The level popup borrows the plain text popup's layout, as the test only checks that it
        // opens and closes.
        addDocument(NOT_ENOUGH_LEVEL_LAYOUT, layout);
        addDocument(BrowserPetCustomizationPopup::LAYOUT, ParseJson(TEST_CUSTOMIZATION_LAYOUT).value());
        addDocument(BrowserPetAccessoryListPicker::LAYOUT, ParseJson(TEST_PICKER_LAYOUT).value());
        // The parameters and the user are static and shared by the whole program, so each test
        // sets its own values before any screen reads them.
        CatalogsModel::pGameParameters->pPetLevelUnlockAccessories = ACCESSORIES_LEVEL;
        GameModels::pUser = New<UserModel>();
    }
    void TearDown() override {
        // Open popups go first, and settle lets their removal finish while the queue and the user
        // still exist.
        popups->RemoveAll();
        settle();
        // Only QueueTwoGrantedKittens makes a queue, so it is null after the picker test.
        if (queue) {
            queue->Dispose();
        }
        PopupsFixture::TearDown();
        GameModels::pUser = nullptr;
    }

    /// The lobby's queue with a granted kitten, as the VIP model fills it, and then a second kitten.
    Ref<BrowserPetCustomizationPopup> QueueTwoGrantedKittens() {
        queue = New<PopupQueueHandler>();
        // Two kittens are needed: the first is the one on screen, and the second shows whether the
        // rest of the queue is kept or dropped after a failed claim.
        GameModels::pUser->Vip->AddToUnclaimedItems({Kitten(), Kitten()});
        GameModels::pUser->Vip->ShowUnclaimedItemsPopupIn(queue);
        // Filling the queue is followed by an explicit ShowNext, which brings up the first kitten;
        // the longer settle gives its popup time to become the current one.
        queue->ShowNext();
        settle(60);
        // The cast gives null when another popup, or none, is current, so callers assert the
        // result before using it.
        return As<BrowserPetCustomizationPopup>(Ref<Object>(popups->GetCurrent()));
    }

    // Puts the whole text into the field at once, in place of key presses, and replaces what an
    // earlier call left there.
    static void TypeName(const Ref<BrowserPetCustomizationPopup>& popup, const std::string& name) {
        popup->GetComponentByName<SmartInputText>("name_input_text_input")->setText(name);
    }

    Ref<PopupQueueHandler> queue;
};

TEST_F(PetScreensTest, AGrantedPetStartsInItsKindsColoursAndEachSlotTakesItsOwn) {
    const Ref<BrowserPetCustomizationPopup> popup = QueueTwoGrantedKittens();
    ASSERT_TRUE(popup) << "the granted kitten is offered";
    // The kind gives two colours; the third paint slot keeps its own white.
    EXPECT_EQ(popup->colors(), (std::vector<uint32_t>{KITTEN_COAT, KITTEN_PATCHES, 0xFFFFFF}));
    // Slots count from 0, so this repaints the second one and leaves the coat colour in slot 0
    // alone.
    popup->SetColor(1, GRASS);
    // COLOR_SLOTS is the first index past the end; the call must change nothing and must not
    // lengthen the list.
    popup->SetColor(BrowserPetCustomizationPopup::COLOR_SLOTS, GRASS);
    EXPECT_EQ(popup->colors(), (std::vector<uint32_t>{KITTEN_COAT, GRASS, 0xFFFFFF}))
        << "a slot beyond the three is none";
    const Ref<SmartInputText> name = popup->GetComponentByName<SmartInputText>("name_input_text_input");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), std::optional<std::string>("KT_PET_KITTEN")) << "the kind's name until the player types";
}

TEST_F(PetScreensTest, ANameAgainstTheRulesIsExplainedAndTheClaimWaits) {
    const Ref<BrowserPetCustomizationPopup> popup = QueueTwoGrantedKittens();
    ASSERT_TRUE(popup);
    // One name for each way to fail: empty, blanks only, and 50 characters against a limit of 32.
    for (const char* refused : {"", "  ", "a name that is much longer than thirty-two letters"}) {
        TypeName(popup, refused);
        popup->Claim();
        settle();
        // A refused name must stop Claim before it enters the claiming state, so the player can
        // try again.
        EXPECT_FALSE(popup->claiming()) << refused;
        const Ref<SimpleTextPopup> error = As<SimpleTextPopup>(Ref<Object>(popups->GetCurrent()));
        ASSERT_TRUE(error) << "the naming rules are explained for \"" << refused << "\"";
        // The explanation has to be closed within each turn; left open, it could pass for the next
        // name's error.
        error->CloseMe();
        settle();
        // Compares the popup itself, so a newly opened customisation in its place would fail.
        EXPECT_EQ(popups->GetCurrent(), popup) << "the customisation waits for another name";
    }
}

TEST_F(PetScreensTest, AClaimThatCannotBeSentIsRefusedAndDropsTheRestOfTheQueue) {
    const Ref<BrowserPetCustomizationPopup> popup = QueueTwoGrantedKittens();
    ASSERT_TRUE(popup);
    // A name within the rules gets the claim past the naming check, so what fails next is the
    // sending, as the test sets up no lobby.
    TypeName(popup, "Mochi");
    popup->Claim();
    settle(60);
    // The pet must not be added to the user's list ahead of a claim that was really sent.
    EXPECT_TRUE(GameModels::pUser->Pets->GetList().empty()) << "no lobby, no pet";
    const Ref<SimpleTextPopup> error = As<SimpleTextPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(error) << "the refusal is told";
    // Only once the refusal is closed could the queue bring up its next popup, so the check for
    // the second kitten comes after this and a longer settle.
    error->CloseMe();
    settle(60);
    EXPECT_FALSE(popups->GetCurrent()) << "the second kitten waits for the next login";
}

TEST_F(PetScreensTest, ThePickerListsItsPetsAndAYoungPetsTapSaysWhichLevelItNeeds) {
    // The null between the two pets must be skipped: three entries go in, two are listed, and pet
    // 32 moves from index 2 to index 1.
    BrowserPetAccessoryListPicker::Open({Pet(31, 1), nullptr, Pet(32, 2)});
    settle(60);
    const Ref<BrowserPetAccessoryListPicker> picker =
        As<BrowserPetAccessoryListPicker>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(picker);
    // Asserted, not merely expected, because the lines below read index 1.
    ASSERT_EQ(picker->pets().size(), 2u);
    EXPECT_EQ(picker->pets()[1]->ContentId, 32);
    // Calls the tap's handler directly, with a pet of level 2 against the required 4.
    picker->Pick(picker->pets()[1]);
    settle(60);
    const Ref<NotEnoughLevelPopup> lock = As<NotEnoughLevelPopup>(Ref<Object>(popups->GetCurrent()));
    ASSERT_TRUE(lock) << "a pet of level 2 cannot wear accessories before level 4";
    lock->CloseMe();
    settle(60);
    // The level popup opens over the picker without replacing it, so closing it makes the same
    // picker current again.
    EXPECT_EQ(popups->GetCurrent(), picker) << "the picker stays for another pet";
}

}  // namespace
}  // namespace tl::test
