// The pets' own screens in the real program against the real backend. A VIP package grants the player a kitten:
// at the next login the lobby offers it, the player names it, paints its coat in the colour picker and takes it
// home, and it is among the player's pets, as the backend keeps it. Then the accessory shop, asked for the young
// kitten, lists the player's pets instead: the kitten says which level it needs, and the puppy of that level goes to
// the shop, walks along, and wears the sunglasses that the player buys there. Pictures in
// build/screens/pets-screens-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/browser/BrowserUseContentConfirmationPopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetAccessoryListPicker.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetCustomizationPopup.h"
#include "client/commonui/ui/picker/ColorPickerPopup.h"
#include "client/commonui/ui/socialitems/PetsBarDisplayer.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "pets/PetSetUp.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Perla";
constexpr const char* PASSWORD = "kitten-for-perla-3";
constexpr const char* PUPPY_NAME = "Biscuit";
constexpr const char* KITTEN_NAME = "Mochi";
constexpr int32_t PUPPY = 1;
constexpr const char* PETS_SPACE = "Pets";
constexpr const char* KITTEN = "pet_kitten";
constexpr const char* SUNGLASSES = "glasses_sun";
constexpr int32_t SUNGLASSES_ID = 4;
/// The level from which a pet wears accessories, and the experience that reaches it.
constexpr int32_t DRESSING_LEVEL = 4;
constexpr int64_t PET_XP_OF_LEVEL_4 = 270;
/// The colour picker's swatch that the player paints the coat with.
constexpr int32_t COAT_SWATCH = 13;
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
/// Above the popups' blocker, beside every popup.
constexpr double BESIDE_X = 12;
constexpr double BESIDE_Y = 12;

/// The lobby guide's hint for a newcomer goes by itself after a while; the pictures wait for it.
void WaitForTheGuide(ProgramWorld& world) {
    world.TurnUntil([] { return !TutorialManager::GetInstance()->currentShown(); }, OPEN_WAIT);
}

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("pets-screens-" + name, *world.context()->drawToBitmap());
}

template <class Popup>
Ref<Popup> WaitFor(ProgramWorld& world) {
    world.TurnUntil([] { return static_cast<bool>(ShownPopup<Popup>()); }, OPEN_WAIT);
    world.Turns(SETTLE_TURNS);
    return ShownPopup<Popup>();
}

bool Gone(ProgramWorld& world, const Ref<BasePopup>& popup) {
    return world.TurnUntil([&popup] { return PopupManager::GetInstance()->GetCurrent() != popup; }, OPEN_WAIT);
}

/// Taps a component of the popup on screen, which may share its name with others behind it.
bool TapIn(ProgramWorld& world, const Ref<BasePopup>& popup, const std::string& name) {
    const Ref<DisplayObject> target = popup ? popup->GetComponentByName<DisplayObject>(name) : nullptr;
    if (!target || !target->visible()) {
        return false;
    }
    world.TapOn(target);
    return true;
}

/// The start-up notices of a returning player, each closed by a tap beside it, until the granted pet's
/// customisation comes, or null.
Ref<BrowserPetCustomizationPopup> WaitForTheGrantedPet(ProgramWorld& world) {
    for (int32_t notice = 0; notice < 10; ++notice) {
        world.TurnUntil(
            [] {
                const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
                return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
            },
            OPEN_WAIT);
        if (const Ref<BrowserPetCustomizationPopup> granted = ShownPopup<BrowserPetCustomizationPopup>()) {
            return granted;
        }
        const Ref<BasePopup> other = PopupManager::GetInstance()->GetCurrent();
        if (!other) {
            return nullptr;
        }
        world.Tap(BESIDE_X, BESIDE_Y);
        Gone(world, other);
    }
    return nullptr;
}

/// The start-up notices that come after, each closed by a tap beside it.
void CloseTheOtherNotices(ProgramWorld& world) {
    for (int32_t notice = 0; notice < 10; ++notice) {
        world.Turns(SETTLE_TURNS);
        const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
        if (!current) {
            return;
        }
        world.TurnUntil(
            [&current] { return current->pIsLoaded && current->pTransition && current->pTransition->pIdle; },
            OPEN_WAIT);
        world.Tap(BESIDE_X, BESIDE_Y);
        Gone(world, current);
    }
}

Ref<UserPetValueObject> OwnPetNamed(const std::string& name) {
    const Ref<UserModel>& user = GameModels::pUser;
    for (const Ref<UserPetValueObject>& pet : user && user->Pets ? user->Pets->GetList() : PetsModel::PetList()) {
        if (pet->ContentName == name) {
            return pet;
        }
    }
    return nullptr;
}

/// The cell of a pet inside `object`, or null.
Ref<PetsItemRenderer> PetCellBelow(const Ref<DisplayObject>& object, const std::string& name) {
    if (const Ref<PetsItemRenderer> cell = As<PetsItemRenderer>(object); cell && cell->pet()) {
        return cell->pet()->ContentName == name ? cell : nullptr;
    }
    const Ref<DisplayObjectContainer> container = As<DisplayObjectContainer>(object);
    for (int32_t index = 0; container && index < container->pNumChildren; ++index) {
        if (Ref<PetsItemRenderer> cell = PetCellBelow(container->getChildAt(index), name)) {
            return cell;
        }
    }
    return nullptr;
}

/// The shop's cell of a catalogue item on the open tab, or null.
Ref<ItemRenderer> ShopCell(const Ref<BrowserBasePopup>& shop, const std::string& id) {
    for (const Ref<BrowserCategoryDisplayer>& row : shop->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell :
             row->list() ? row->list()->visibleItems() : std::vector<Ref<ItemRenderer>>()) {
            const Ref<BaseCatalogItemValueObject> item = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
            if (item && item->Id == id) {
                return cell;
            }
        }
    }
    return nullptr;
}

/// Whether every row of the shown browser's open tab has had its first page.
bool RowsFilled() {
    const Ref<BrowserBasePopup> browser = ShownPopup<BrowserBasePopup>();
    if (!browser || browser->activeRenderers().empty()) {
        return false;
    }
    return std::none_of(browser->activeRenderers().begin(), browser->activeRenderers().end(),
                        [](const Ref<BrowserCategoryDisplayer>& row) { return row->loading(); });
}

bool Walking(int32_t petId) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserPetValueObject> pet = user && user->Session ? user->Session->Pet->selectedPet() : nullptr;
    return pet && pet->ContentId == petId;
}

/// The player's first session makes the game account; then, while the player is away, the pet shop gives a puppy
/// that the rounds played raise to the level of accessories, and a VIP package grants a kitten. The puppy's id.
int32_t MakeAPlayerWithAPuppyAndAGrantedKitten(ProgramWorld& world) {
    world.backend().SignUp(PLAYER, PASSWORD);
    EXPECT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    EXPECT_TRUE(ScenarioSteps::LogOut(world));
    PetGifts gifts;
    gifts.petKind = PUPPY;
    gifts.petName = PUPPY_NAME;
    const ScenarioAccount account = world.backend().LogIn(PLAYER, PASSWORD);
    std::string error;
    const int32_t puppyId =
        GivePetAndItemsAs(world.backend().address(), account.profileId, account.accessToken, gifts, error);
    EXPECT_NE(puppyId, 0) << error;
    world.backend().SetPetLevel(puppyId, DRESSING_LEVEL, PET_XP_OF_LEVEL_4);
    world.backend().GrantVipItem(PLAYER, PETS_SPACE, KITTEN);
    return puppyId;
}

/// The granted kitten named and painted in the customisation, and taken home.
void NameAndPaintTheGrantedKitten(ProgramWorld& world) {
    const Ref<BrowserPetCustomizationPopup> granted = WaitForTheGrantedPet(world);
    ASSERT_TRUE(granted) << "the granted kitten is offered";
    Save(world, "granted");
    ASSERT_TRUE(world.FillIn("name_input_text_input", KITTEN_NAME));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapIn(world, granted, "color_button_1"));
    const Ref<ColorPickerPopup> picker = WaitFor<ColorPickerPopup>(world);
    ASSERT_TRUE(picker) << "the coat's button opens the colour picker";
    Save(world, "coat-picker");
    const uint32_t coatBefore = granted->colors()[0];
    ASSERT_TRUE(TapIn(world, picker, "swatch_" + std::to_string(COAT_SWATCH)));
    ASSERT_TRUE(Gone(world, picker));
    world.Turns(SETTLE_TURNS);
    const uint32_t coat = granted->colors()[0];
    EXPECT_NE(coat, coatBefore) << "the swatch paints the coat";
    Save(world, "named-and-painted");
    ASSERT_TRUE(TapIn(world, granted, "claim_button"));
    ASSERT_TRUE(Gone(world, granted));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(OwnPetNamed(KITTEN_NAME)); }, OPEN_WAIT))
        << "the kitten is among the player's pets";
    const Ref<UserPetValueObject> kitten = OwnPetNamed(KITTEN_NAME);
    ASSERT_TRUE(kitten->Colors && !kitten->Colors->empty());
    EXPECT_EQ((*kitten->Colors)[0], coat) << "in the coat that the player chose";
    CloseTheOtherNotices(world);
}

/// The cell of a pet on the social panel's pets page once it shows, or null.
Ref<PetsItemRenderer> PetsPageCell(const std::string& name) {
    const Ref<Plovette>& layer = Plovette::current();
    const Ref<PetsItemRenderer> cell = layer ? PetCellBelow(layer->stage(), name) : nullptr;
    return cell && cell->visible() && cell->stage() ? cell : nullptr;
}

/// The social panel's pets page with both pets; a tap there takes one of them along.
void ShowThePetsPage(ProgramWorld& world, const std::string& picture, const char* takeAlong = nullptr) {
    ASSERT_TRUE(world.TapOn("open_button"));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("pets_button"));
    ASSERT_TRUE(world.TurnUntil([] { return PetsPageCell(KITTEN_NAME) && PetsPageCell(PUPPY_NAME); }, OPEN_WAIT))
        << "the pets page lists the kitten and the puppy";
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(TutorialManager::GetInstance()->currentShown()) << "the lobby's hints wait while the pets page shows";
    Save(world, picture);
    if (takeAlong) {
        const Ref<UserPetValueObject> pet = OwnPetNamed(takeAlong);
        ASSERT_TRUE(pet);
        world.TapOn(PetsPageCell(takeAlong));
        EXPECT_TRUE(world.TurnUntil([&pet] { return Walking(pet->ContentId); }, OPEN_WAIT))
            << takeAlong << " walks along";
    }
    world.TapOn("close_button");
    world.Turns(SETTLE_TURNS);
}

/// The accessory shop asked for the young kitten, which walks along, opens the picker of the player's pets; the
/// puppy goes to the shop in the kitten's place and wears what the player buys there.
void DressThePuppyFromThePicker(ProgramWorld& world, int32_t puppyId) {
    GameModels::pUser->Pets->OpenAccesoryShop(nullptr, OwnPetNamed(KITTEN_NAME));
    const Ref<BrowserPetAccessoryListPicker> picker = WaitFor<BrowserPetAccessoryListPicker>(world);
    ASSERT_TRUE(picker) << "the kitten cannot wear accessories yet: the picker offers the player's pets";
    EXPECT_EQ(picker->pets().size(), 2u);
    Save(world, "accessory-picker");
    const Ref<PetsItemRenderer> kittenCell = PetCellBelow(picker, KITTEN_NAME);
    ASSERT_TRUE(kittenCell);
    world.TapOn(kittenCell);
    const Ref<NotEnoughLevelPopup> lock = WaitFor<NotEnoughLevelPopup>(world);
    ASSERT_TRUE(lock) << "the kitten says which level it needs";
    Save(world, "kitten-too-young");
    world.Tap(BESIDE_X, BESIDE_Y);
    ASSERT_TRUE(Gone(world, lock));
    world.Turns(SETTLE_TURNS);

    const Ref<PetsItemRenderer> puppyCell = PetCellBelow(picker, PUPPY_NAME);
    ASSERT_TRUE(puppyCell);
    world.TapOn(puppyCell);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_WAIT)) << "the puppy goes to the accessory shop";
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(world.TurnUntil([puppyId] { return Walking(puppyId); }, OPEN_WAIT)) << "and walks along instead";
    const Ref<BrowserBasePopup> shop = ShownPopup<BrowserBasePopup>();
    ASSERT_TRUE(shop);
    Save(world, "accessory-shop");
    const Ref<ItemRenderer> sunglasses = ShopCell(shop, SUNGLASSES);
    ASSERT_TRUE(sunglasses) << "the shop lists the sunglasses";
    world.TapOn(sunglasses);
    const Ref<BrowserBuyContentConfirmationPopup> buy = WaitFor<BrowserBuyContentConfirmationPopup>(world);
    ASSERT_TRUE(buy);
    ASSERT_TRUE(TapIn(world, buy, "currency_button"));
    const Ref<BrowserUseContentConfirmationPopup> use = WaitFor<BrowserUseContentConfirmationPopup>(world);
    ASSERT_TRUE(use) << "the purchase is answered by the offer to use it";
    ASSERT_TRUE(TapIn(world, use, "owned_button"));
    EXPECT_TRUE(world.TurnUntil(
        [&world, puppyId] {
            const std::vector<int32_t> worn = world.backend().PetAccessories(puppyId);
            return std::find(worn.begin(), worn.end(), SUNGLASSES_ID) != worn.end();
        },
        OPEN_WAIT))
        << "the puppy wears the sunglasses, as the backend keeps it";
    // The shop's use takes the pet's new picture, as the player's pets show it from then on.
    EXPECT_TRUE(
        world.TurnUntil([] { return static_cast<bool>(UserSessionHelper::pEditor->pLastPetSnapshot); }, OPEN_WAIT));
    if (const Ref<Bitmap> picture = UserSessionHelper::pEditor->pLastPetSnapshot) {
        SaveScreen("pets-screens-puppy-picture", *picture);
    }
    PopupManager::GetInstance()->RemoveAll();
    world.Turns(SETTLE_TURNS * 3);
    WaitForTheGuide(world);
    Save(world, "puppy-in-sunglasses");
}

TEST(PetScreensScenario, AGrantedKittenIsNamedAndPaintedAndThePuppyIsDressedFromThePicker) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    const int32_t puppyId = MakeAPlayerWithAPuppyAndAGrantedKitten(world);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD, true));
    NameAndPaintTheGrantedKitten(world);
    ShowThePetsPage(world, "own-pets", KITTEN_NAME);
    DressThePuppyFromThePicker(world, puppyId);

    // At the next login the backend lists the kitten with the puppy, and offers no grant again.
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD, true));
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(WaitForTheGrantedPet(world)) << "a grant is claimed once";
    CloseTheOtherNotices(world);
    ShowThePetsPage(world, "own-pets-next-login");
}

}  // namespace
}  // namespace tl::test
