// The shops that the lobby's menus lead to, in the real program against the real backend: the shop's pets open the
// pet browser, where a new player claims the free puppy, adopts it and brings it along from the own pets; the
// lobby's wheel spins on the server's draw and its prizes open their claim; the VIP corner's shop lists the tiers
// with what they give. The story plays once at each reference size, with a stage of that size from the start (its
// CMake registers both); pictures in build/screens/menus-SIZE-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/browser/BrowserUseContentConfirmationPopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/VipShopPopup.h"
#include "client/commonui/ui/browser/cells/BrowserPetItemRenderer.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetPopup.h"
#include "client/game/components/ui/popups/WheelOfFortuneInformationPopup.h"
#include "client/game/components/ui/popups/WheelOfFortunePopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Shoppa";
constexpr const char* PASSWORD = "pets-and-prizes-7";
// The pet that every new player may claim for nothing.
constexpr const char* FREE_PET = "pet_puppy";
// A menu or a browser opens with what the backend answers for it, on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
// A spot on the dimmed lobby that no tile, title or button covers, on the 1024 x 768 stage (`TapScaled`).
constexpr double OUTSIDE_X = 60;
constexpr double OUTSIDE_Y = 700;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    world.SaveStagePicture("menus", name);
}

std::string OwnerShown() {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownPopup<ChoiceOverlayBasePopup>();
    return overlay && overlay->configuration() ? overlay->configuration()->categoryOwnerId().value_or("") : "";
}

bool WaitForOverlay(ProgramWorld& world, const std::string& owner) {
    return world.TurnUntil([&owner] { return OwnerShown() == owner; }, OPEN_WAIT);
}

/// Taps outside each menu on screen, each going back to the one it was opened from, until the lobby is free.
bool CloseTheMenus(ProgramWorld& world) {
    return world.TurnUntil(
        [&world] {
            if (!PopupManager::GetInstance()->GetCurrent()) {
                return true;
            }
            if (ShownPopup<ChoiceOverlayBasePopup>()) {
                world.TapScaled(OUTSIDE_X, OUTSIDE_Y);
            }
            return false;
        },
        OPEN_WAIT);
}

/// Taps a button of the lobby's HUD once it is back on screen: the HUD fades in again as the last popup leaves.
bool TapHudButton(ProgramWorld& world, const char* name) {
    if (!world.TurnUntil([&world, name] { return static_cast<bool>(world.FindShown(name)); }, OPEN_WAIT)) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    return world.TapOn(name);
}

void TapTile(ProgramWorld& world, const std::string& id) {
    const Ref<ChoiceOverlayBasePopup> overlay = ShownPopup<ChoiceOverlayBasePopup>();
    ASSERT_TRUE(overlay);
    const Ref<ChoiceOverlayItemRenderer> tile = overlay->GetItemRendererOption(id);
    ASSERT_TRUE(tile) << id;
    world.TapOn(tile);
}

/// Closes the browser on screen by its close button, which a passing toast may cover for a while; whether it went.
bool CloseTheBrowser(ProgramWorld& world) {
    constexpr int32_t TAP_EVERY = 30;
    return world.TurnUntil(
        [&world] {
            if (!ShownPopup<BrowserBasePopup>()) {
                return true;
            }
            TapInPopup<BrowserBasePopup>(world, "close_button");
            world.Turns(TAP_EVERY);
            return false;
        },
        OPEN_WAIT);
}

// ---- The pet browser ------------------------------------------------------------------------------------------

/// Whether the pet browser on screen shows the tab of that index with its rows filled.
bool PetBrowserOn(int32_t tab) {
    const Ref<BrowserPetPopup> browser = ShownPopup<BrowserPetPopup>();
    if (!browser || !browser->configuration() || browser->configuration()->pInitialCategoryIndex != tab ||
        browser->activeRenderers().empty()) {
        return false;
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        if (row->loading()) {
            return false;
        }
    }
    return true;
}

/// The pet cell of the first row that shows the kind or the own pet asked for.
Ref<BrowserPetItemRenderer> PetCell(const std::function<bool(const Value&)>& shows) {
    const Ref<BrowserPetPopup> browser = ShownPopup<BrowserPetPopup>();
    const Ref<BrowserCategoryDisplayer> row = browser ? browser->GetCategoryDisplayer(0) : nullptr;
    if (!row || !row->list()) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
        if (shows(cell->pData)) {
            return As<BrowserPetItemRenderer>(cell);
        }
    }
    return nullptr;
}

Ref<BrowserPetItemRenderer> KindCell(const std::string& id) {
    return PetCell([&id](const Value& data) {
        const Ref<BaseCatalogItemValueObject> kind = data.asObjectOf<BaseCatalogItemValueObject>();
        return kind && kind->Id == id;
    });
}

Ref<BrowserPetItemRenderer> OwnPetCell() {
    return PetCell([](const Value& data) { return data.asObjectOf<UserPetValueObject>() != nullptr; });
}

Ref<UserPetValueObject> PetWithPlayer() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? user->Session->Pet->selectedPet() : nullptr;
}

/// Shop, pets, then the pet shop's tile of that id: the pet browser opens on its tab.
void OpenThePetBrowser(ProgramWorld& world, const char* tile, int32_t tab) {
    ASSERT_TRUE(TapHudButton(world, "shop_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_shop"));
    TapTile(world, "choice_overlay_shop_pets");
    ASSERT_TRUE(WaitForOverlay(world, "choice_pet_shop")) << "the pet shop's menu";
    world.Turns(SETTLE_TURNS);
    TapTile(world, tile);
    ASSERT_TRUE(world.TurnUntil([tab] { return PetBrowserOn(tab); }, OPEN_WAIT)) << "the pet browser on tab " << tab;
    world.Turns(SETTLE_TURNS);
}

/// The pet shop lists the kinds of pet; the free puppy is claimed and adopted, the browser turns to the player's
/// own pets, and a tap on the puppy there brings it along.
void AdoptAndBringAPet(ProgramWorld& world) {
    OpenThePetBrowser(world, "choice_overlay_pet_shop_pets", BrowserPetPopup::TAB_SHOP);
    Save(world, "pet_browser");
    const Ref<BrowserPetItemRenderer> puppy = KindCell(FREE_PET);
    ASSERT_TRUE(puppy) << "the puppy is on sale";
    EXPECT_FALSE(puppy->showsOwnPet());
    world.TapOn(puppy);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserBuyContentConfirmationPopup>() != nullptr; }, OPEN_WAIT))
        << "the puppy's confirmation";
    world.Turns(SETTLE_TURNS);
    Save(world, "pet_browser_claim");
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "item_bundle_claim_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUseContentConfirmationPopup>() != nullptr; }, OPEN_WAIT))
        << "the claim is answered by the offer to use it";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapInPopup<BrowserUseContentConfirmationPopup>(world, "owned_button"));
    ASSERT_TRUE(world.TurnUntil([] { return PetBrowserOn(BrowserPetPopup::TAB_MINE) && OwnPetCell(); }, OPEN_WAIT))
        << "the adopted puppy among the player's pets";
    EXPECT_EQ(GameModels::pUser->Pets->GetList().size(), 1u);
    world.Turns(SETTLE_TURNS);
    Save(world, "pet_browser_mine");
    world.TapOn(OwnPetCell());
    ASSERT_TRUE(world.TurnUntil([] { return PetWithPlayer() && OwnPetCell()->showsPetWithPlayer(); }, OPEN_WAIT))
        << "a tap brings the puppy along";
    world.Turns(SETTLE_TURNS);
    Save(world, "pet_browser_with_you");
    ASSERT_TRUE(CloseTheBrowser(world));
    ASSERT_TRUE(WaitForOverlay(world, "choice_pet_shop")) << "closing leads back to the pet shop's menu";
    ASSERT_TRUE(CloseTheMenus(world));
}

/// The pet shop's own-pets tile opens the browser on the player's pets, from which the shop's tab turns.
void ThePetBrowserFromTheOwnPetsTile(ProgramWorld& world) {
    OpenThePetBrowser(world, "choice_overlay_pet_shop_my_pets", BrowserPetPopup::TAB_MINE);
    ASSERT_TRUE(OwnPetCell());
    ShownPopup<BrowserPetPopup>()->OpenTabExternally(BrowserPetPopup::TAB_SHOP);
    ASSERT_TRUE(world.TurnUntil([] { return PetBrowserOn(BrowserPetPopup::TAB_SHOP); }, OPEN_WAIT));
    ASSERT_TRUE(CloseTheBrowser(world));
    ASSERT_TRUE(WaitForOverlay(world, "choice_pet_shop"));
    ASSERT_TRUE(CloseTheMenus(world));
}

// ---- The wheel of fortune ------------------------------------------------------------------------------------

constexpr const char* WHEEL_LINK = "wheel_of_fortune";
constexpr const char* TICKET = "ticket_season_1";
// The season's bag of twenty diamonds costs three tickets.
constexpr const char* DIAMONDS_PRIZE = "wheel_1_prize_3";
constexpr int32_t DIAMONDS_PRIZE_TICKETS = 3;

int32_t Held(const std::string& id) {
    return GameModels::pUser->Inventory->GetAmount(id);
}

/// Whether every slice of the wheel on screen shows its picture.
bool SlicesShown() {
    const Ref<WheelOfFortunePopup> wheel = ShownPopup<WheelOfFortunePopup>();
    if (!wheel) {
        return false;
    }
    for (int32_t index = 0; index < WheelOfFortunePopup::SLICES; ++index) {
        const Ref<DynamicImage> icon = wheel->GetComponentByName<DynamicImage>("slice_icon_" + std::to_string(index));
        if (!icon || !icon->hasLoaded()) {
            return false;
        }
    }
    return true;
}

bool OpenTheWheel(ProgramWorld& world) {
    GameShortcut::ExecuteShortcutAction(WHEEL_LINK);
    if (!world.TurnUntil(SlicesShown, OPEN_WAIT)) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    return true;
}

/// What the wheel's spin button says.
std::string SpinLabel(const Ref<WheelOfFortunePopup>& wheel) {
    const Ref<BaseButton> spin = wheel->GetComponentByName<BaseButton>("spin_button");
    return spin && spin->textfield() ? spin->textfield()->text() : std::string();
}

int32_t Diamonds() {
    return GameModels::pUser->Currency->GetValue(CurrencyModel::HARD);
}

/// One spin: the server draws the slice, the marker turns to it and the wheel says what it won.
void SpinOnce(ProgramWorld& world, const Ref<WheelOfFortunePopup>& wheel, const std::string& picture) {
    const int32_t spins = GameModels::pUser->Wheel->NormalSpinsLeft;
    ASSERT_TRUE(world.TapOn("spin_button"));
    ASSERT_TRUE(world.TurnUntil([&wheel] { return wheel->spinning(); }, OPEN_WAIT)) << "the server's draw";
    world.Turns(10);
    if (!picture.empty()) {
        Save(world, picture);
    }
    ASSERT_TRUE(world.TurnUntil([&wheel] { return !wheel->spinning(); }, OPEN_WAIT));
    ASSERT_TRUE(wheel->wonSlice());
    EXPECT_EQ(GameModels::pUser->Wheel->NormalSpinsLeft, spins - 1);
    const Ref<TextField> won = wheel->GetComponentByName<TextField>("result_text");
    ASSERT_TRUE(won);
    EXPECT_FALSE(won->text().empty()) << "the wheel says what it won";
    world.Turns(SETTLE_TURNS);
}

/// The wheel's day: a player without VIP has the day's spin and then the king spin, which the button names; once
/// both are used a tap tells that VIPs spin more, whose button leads to the VIP shop; back at the wheel, one more
/// spin is bought with diamonds and spun.
void SpinTheWheel(ProgramWorld& world) {
    ASSERT_TRUE(OpenTheWheel(world)) << "the wheel with its slices";
    Save(world, "wheel");
    const Ref<WheelOfFortunePopup> wheel = ShownPopup<WheelOfFortunePopup>();
    EXPECT_FALSE(wheel->showsVipWheel()) << "a player without VIP sees the normal wheel";
    ASSERT_EQ(GameModels::pUser->Wheel->NormalSpinsLeft, 2) << "a day's spin and the king spin";
    EXPECT_EQ(SpinLabel(wheel), localize(WheelOfFortunePopup::SPIN_TEXT));
    SpinOnce(world, wheel, "wheel_spinning");
    EXPECT_EQ(SpinLabel(wheel), localize(WheelOfFortunePopup::KING_SPIN_TEXT)) << "the day's last spin is the king's";
    EXPECT_FALSE(world.FindShown("extra_spin_button")) << "no spin is sold while one is left";
    Save(world, "wheel_king_spin");
    SpinOnce(world, wheel, "");
    Save(world, "wheel_won");

    ASSERT_TRUE(world.FindShown("extra_spin_button")) << "one more spin is offered once the day's are used";
    ASSERT_TRUE(world.TapOn("spin_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<WheelOfFortuneInformationPopup>() != nullptr; }, OPEN_WAIT))
        << "no spin is left today";
    world.Turns(SETTLE_TURNS);
    Save(world, "wheel_no_spins");
    ASSERT_TRUE(TapInPopup<WheelOfFortuneInformationPopup>(world, "ok_btn"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<VipShopPopup>() != nullptr; }, OPEN_WAIT)) << "the VIP shop";
    world.Turns(SETTLE_TURNS);
    Save(world, "vip_shop");
    ASSERT_TRUE(TapInPopup<VipShopPopup>(world, "close_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<WheelOfFortunePopup>() != nullptr; }, OPEN_WAIT))
        << "the wheel is there again";
    world.Turns(SETTLE_TURNS);

    const int32_t diamonds = Diamonds();
    const int32_t price = CatalogsModel::pGameParameters->pWheelSpinsDiamondCosts;
    ASSERT_GT(price, 0);
    ASSERT_TRUE(TapInPopup<WheelOfFortunePopup>(world, "extra_spin_button"));
    ASSERT_TRUE(world.TurnUntil([] { return GameModels::pUser->Wheel->NormalSpinsLeft == 1; }, OPEN_WAIT))
        << "the spin bought";
    EXPECT_TRUE(world.TurnUntil([&] { return Diamonds() == diamonds - price; }, OPEN_WAIT)) << "paid in diamonds";
    EXPECT_FALSE(GameModels::pUser->Wheel->CanBuyExtraSpin) << "one extra spin a day";
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(world.FindShown("extra_spin_button"));
    EXPECT_EQ(SpinLabel(wheel), localize(WheelOfFortunePopup::SPIN_TEXT)) << "the spin bought is no king spin";
    Save(world, "wheel_extra_spin");
    SpinOnce(world, wheel, "");
}

/// Three tickets are bought at the day's first three prices, and the diamonds' prize is claimed with them.
void BuyTicketsAndClaimAPrize(ProgramWorld& world) {
    const int32_t tickets = Held(TICKET);
    for (int32_t bought = 1; bought <= DIAMONDS_PRIZE_TICKETS; ++bought) {
        ASSERT_TRUE(TapInPopup<WheelOfFortunePopup>(world, "buy_ticket_button"));
        ASSERT_TRUE(world.TurnUntil([&] { return Held(TICKET) == tickets + bought; }, OPEN_WAIT))
            << "ticket " << bought;
        world.Turns(SETTLE_TURNS);
    }
    Save(world, "wheel_tickets");
    const Ref<WheelOfFortunePopup> wheel = ShownPopup<WheelOfFortunePopup>();
    ASSERT_TRUE(wheel);
    const Ref<ItemList> prizes = wheel->GetComponentByName<ItemList>("prizes_list");
    ASSERT_TRUE(prizes);
    Ref<ItemRenderer> diamonds;
    for (const Ref<ItemRenderer>& cell : prizes->visibleItems()) {
        const Ref<BaseCatalogItemValueObject> prize = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
        if (prize && prize->Id == DIAMONDS_PRIZE) {
            diamonds = cell;
        }
    }
    ASSERT_TRUE(diamonds) << "the diamonds' prize is offered";
    world.TapOn(diamonds);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserBuyContentConfirmationPopup>() != nullptr; }, OPEN_WAIT))
        << "the prize's confirmation";
    world.Turns(SETTLE_TURNS);
    Save(world, "wheel_prize");
    const int32_t before = Held(TICKET);
    ASSERT_TRUE(TapInPopup<BrowserBuyContentConfirmationPopup>(world, "currency_button"));
    ASSERT_TRUE(world.TurnUntil([&] { return Held(TICKET) == before - DIAMONDS_PRIZE_TICKETS; }, OPEN_WAIT))
        << "the prize takes its tickets";
    // The prize is bought as the shops' items are: the offer to use it follows, for later.
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<BrowserUseContentConfirmationPopup>() != nullptr; }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapInPopup<BrowserUseContentConfirmationPopup>(world, "later_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<WheelOfFortunePopup>() != nullptr; }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(TapInPopup<WheelOfFortunePopup>(world, "close_button"));
    ASSERT_TRUE(CloseTheMenus(world));
}

/// The VIP shop from the VIP corner's menu, as its character opens it.
void TheVipShopFromTheVipCorner(ProgramWorld& world) {
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationVip>(nullptr, nullptr, 0));
    ASSERT_TRUE(world.TurnUntil([] { return OwnerShown() == "choice_vip"; }, OPEN_WAIT)) << "the VIP corner";
    world.Turns(SETTLE_TURNS);
    TapTile(world, ChoiceOverlayConfigurationVip::CHOICE_SHOP);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<VipShopPopup>() != nullptr; }, OPEN_WAIT)) << "the VIP shop";
    world.Turns(SETTLE_TURNS);
    Save(world, "vip_shop_corner");
    // A player without VIP goes to the web shop at the membership tapped (the tests' desktop opener does nothing).
    ASSERT_TRUE(TapInPopup<VipShopPopup>(world, "tier_product_button_1_0"));
    world.Turns(SETTLE_TURNS);
    const Ref<VipShopPopup> shop = ShownPopup<VipShopPopup>();
    ASSERT_TRUE(shop) << "the shop stays, with no message over it";
    ASSERT_TRUE(shop->chosenProduct());
    EXPECT_EQ(shop->chosenProduct()->Id, "vip_star_7");
    ASSERT_TRUE(TapInPopup<VipShopPopup>(world, "close_button"));
    ASSERT_TRUE(CloseTheMenus(world));
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(MenusShopsScenario, TheLobbysMenusLeadToThePetsTheWheelAndTheVipShop) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    AdoptAndBringAPet(world);
    SpinTheWheel(world);
    BuyTicketsAndClaimAPrize(world);
    ThePetBrowserFromTheOwnPetsTile(world);
    TheVipShopFromTheVipCorner(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
