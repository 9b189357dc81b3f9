// The lobby's rewards in the real program against the real backend: a new player buys a bundle in the chassis shop
// (its box bounces in, shakes and bursts into confetti, and its entries fly into the shop's own tab), which completes
// the season's shopping quest; the quest's claim in the quests menu flies its coins and experience up from the claim
// button while the balance rises; the collectibles popup shows each of its tabs. Every step starts from the lobby's
// own buttons and menus. Pictures in build/screens/notices-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/DynamicParticleSystem.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/ui/BaseContainerDisplayer.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/game/components/ui/popups/BundlePurchasedPopup.h"
#include "client/managers/currencyspawn/CurrencySpawnGroup.h"
#include "client/managers/currencyspawn/CurrencySpawnManager.h"
#include "client/managers/currencyspawn/CurrencySpawnRenderer.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/quest/UserQuestValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/display/particles/ParticleSystem.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/BrowserSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Rewarda";
constexpr const char* PASSWORD = "coins-fly-up-5";
// The chassis shop puts its bundle on sale first.
constexpr const char* WALKER_PACK = "bundle_walker_pack";
// What the backend answers and the celebrations take, on the machine's clock.
constexpr std::chrono::milliseconds OPEN_WAIT{60000};
constexpr int32_t SETTLE_TURNS = 40;
// A spot on the dimmed lobby that no tile, title or button covers.
constexpr double OUTSIDE_X = 60;
constexpr double OUTSIDE_Y = 700;
// The quests' list is scrolled by the wheel over a point near a row's left edge, clear of its buttons.
constexpr double ROW_GRIP = 24;
constexpr int32_t WHEEL_NOTCHES = 5;
constexpr int32_t MAX_WHEEL_TURNS = 20;
// The first frames of the fly-up, while its stack pops in over the claim button.
constexpr int32_t POP_IN_TURNS = 20;
// Into the bundle's flight to the shop's tab, which takes about a second, with the picture's own turns after it.
constexpr std::chrono::milliseconds INTO_THE_FLIGHT{300};

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("notices-" + name, *world.context()->drawToBitmap());
}

/// Turns for that long of the machine's time, however many turns that takes.
void TurnFor(ProgramWorld& world, std::chrono::milliseconds span) {
    world.TurnUntil([] { return false; }, span);
}

/// The confetti the game shows in its 2D particle layer, looked at after every turn from before the box bursts: the
/// box shakes for two seconds and its burst lasts about two more, which the few frames of a loaded machine can pass
/// by between two looks far apart.
class ConfettiWatch {
public:
    /// Looks at the layer once; whether confetti has been seen so far.
    bool Look() {
        const Ref<Sprite>& layer = GlobalData::GetInstance()->plovetteRoot()->pParticle2DLayer;
        for (int32_t index = 0; index < layer->pNumChildren; ++index) {
            const auto burst = As<DynamicParticleSystem>(layer->getChildAt(index));
            const int32_t pieces =
                burst && burst->visible() && burst->particleSystem() ? burst->particleSystem()->numParticles() : 0;
            if (pieces > mMostPieces) {
                mMostPieces = pieces;
                mBurstAt = layer->localToGlobal(Point{burst->x(), burst->y()});
            }
        }
        return mMostPieces > 0;
    }

    /// The most pieces of one burst seen at once.
    int32_t mostPieces() const { return mMostPieces; }
    /// Where that burst stood on the stage.
    const Point& burstAt() const { return mBurstAt; }

private:
    int32_t mMostPieces = 0;
    Point mBurstAt;
};

template <class Popup>
Ref<Popup> WaitFor(ProgramWorld& world) {
    world.TurnUntil([] { return static_cast<bool>(ShownPopup<Popup>()); }, OPEN_WAIT);
    return ShownPopup<Popup>();
}

bool Gone(ProgramWorld& world, const Ref<BasePopup>& popup) {
    return world.TurnUntil([&popup] { return PopupManager::GetInstance()->GetCurrent() != popup; }, OPEN_WAIT);
}

/// Taps a component of a popup on screen, which may share its name with what lies behind it, once a tap reaches
/// it: a quest's banner passing over the corner covers what lies under it for a while.
bool TapIn(ProgramWorld& world, const Ref<BasePopup>& popup, const std::string& name) {
    const Ref<DisplayObject> target = popup ? popup->GetComponentByName<DisplayObject>(name) : nullptr;
    if (!target || !target->visible() ||
        !world.TurnUntil([&world, &target] { return world.Reachable(target); }, OPEN_WAIT)) {
        return false;
    }
    world.TapOn(target);
    return true;
}

int32_t Balance(std::string_view currency) {
    return static_cast<int32_t>(GameModels::pUser->Currency->GetValue(currency));
}

/// Taps a button of the lobby's HUD once it is back on screen: the HUD fades in again as the last popup leaves.
bool TapHudButton(ProgramWorld& world, const char* name) {
    if (!world.TurnUntil([&world, name] { return static_cast<bool>(world.FindShown(name)); }, OPEN_WAIT)) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    return world.TapOn(name);
}

/// Opens a menu by a HUD button and taps one of its tiles.
bool TapTileOf(ProgramWorld& world, const char* hudButton, const std::string& tile) {
    if (!TapHudButton(world, hudButton)) {
        return false;
    }
    const Ref<ChoiceOverlayBasePopup> overlay = WaitFor<ChoiceOverlayBasePopup>(world);
    const Ref<ChoiceOverlayItemRenderer> renderer = overlay ? overlay->GetItemRendererOption(tile) : nullptr;
    if (!renderer) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    world.TapOn(renderer);
    return true;
}

/// The bundle on sale in the chassis shop is bought for its diamonds and celebrated: the box bounces in, shakes,
/// bursts into confetti, its entries come in one by one, and the button flies them into the shop's own tab.
void BuyTheBundle(ProgramWorld& world) {
    ASSERT_TRUE(TapTileOf(world, "shop_button", ChoiceOverlayConfigurationShop::CHOICE_CHASSIS));
    ASSERT_TRUE(world.TurnUntil(BrowserRowsFilled, OPEN_WAIT)) << "the chassis shop";
    world.Turns(SETTLE_TURNS);
    const Ref<BrowserBasePopup> shop = ShownPopup<BrowserBasePopup>();
    const Ref<ItemRenderer> cell = BrowserCellOf(shop, WALKER_PACK);
    ASSERT_TRUE(cell) << "the bundle on sale";
    world.TapOn(cell);
    const Ref<BrowserBuyContentConfirmationPopup> confirmation = WaitFor<BrowserBuyContentConfirmationPopup>(world);
    ASSERT_TRUE(confirmation);
    world.Turns(SETTLE_TURNS);
    const int32_t diamonds = Balance(CurrencyModel::HARD);
    ASSERT_TRUE(TapIn(world, confirmation, "currency_button"));

    const Ref<BundlePurchasedPopup> celebration = WaitFor<BundlePurchasedPopup>(world);
    ASSERT_TRUE(celebration) << "the bought bundle is celebrated";
    const Ref<DisplayObject> box = celebration->GetComponentByName<DisplayObject>("bundle_icon");
    ASSERT_TRUE(box);
    ConfettiWatch confetti;
    EXPECT_TRUE(world.TurnUntil(
        [&box, &confetti] {
            confetti.Look();
            return box->visible() && box->scaleX() >= 1;
        },
        OPEN_WAIT))
        << "the box bounces in";
    EXPECT_EQ(confetti.mostPieces(), 0) << "no confetti before the box bursts";
    const Rectangle boxArea = box->getBounds(nullptr);
    // Pictured at once: it rests and shakes for two and a half seconds, a few frames of a loaded machine.
    Save(world, "bundle_box");
    EXPECT_TRUE(world.TurnUntil([&confetti] { return confetti.Look(); }, OPEN_WAIT)) << "the box bursts into confetti";
    EXPECT_FALSE(box->visible()) << "the box is gone when its confetti flies";
    EXPECT_TRUE(boxArea.contains(confetti.burstAt().x, confetti.burstAt().y))
        << "the confetti bursts where the box was: (" << confetti.burstAt().x << ", " << confetti.burstAt().y
        << ") outside the box's " << boxArea.x << ", " << boxArea.y << ", " << boxArea.width << " x " << boxArea.height;
    Save(world, "bundle_burst");
    const Ref<DisplayObject> button = celebration->GetComponentByName<DisplayObject>("action_button");
    ASSERT_TRUE(button);
    const Ref<DisplayObject> entries = celebration->GetComponentByName<DisplayObject>("bundle_item_list_container");
    ASSERT_TRUE(entries);
    EXPECT_TRUE(world.TurnUntil([&entries] { return entries->visible(); }, OPEN_WAIT)) << "the entries come in";
    EXPECT_TRUE(world.TurnUntil([&button] { return button->getBounds(nullptr).bottom() <= ProgramWorld::STAGE_HEIGHT; },
                                OPEN_WAIT))
        << "the button comes up last";
    world.Turns(SETTLE_TURNS);
    Save(world, "bundle_entries");
    EXPECT_TRUE(world.TurnUntil([&] { return Balance(CurrencyModel::HARD) < diamonds; }, OPEN_WAIT))
        << "the bundle's price is paid";

    ASSERT_TRUE(TapIn(world, celebration, "action_button"));
    EXPECT_TRUE(world.TurnUntil([&celebration] { return celebration->flying(); }, SETTLE_TURNS))
        << "the shop behind has its own tab to fly to";
    TurnFor(world, INTO_THE_FLIGHT);
    Save(world, "bundle_flight");
    ASSERT_TRUE(Gone(world, celebration));
    world.Turns(2);
    Save(world, "bundle_mine_tab");
    ASSERT_TRUE(TapIn(world, shop, "close_button"));
    ASSERT_TRUE(Gone(world, shop));
    // The shop closes back to the shop's menu, which a tap beside it closes.
    const Ref<ChoiceOverlayBasePopup> menu = WaitFor<ChoiceOverlayBasePopup>(world);
    ASSERT_TRUE(menu) << "the shop's menu comes back";
    world.Turns(SETTLE_TURNS);
    world.Tap(OUTSIDE_X, OUTSIDE_Y);
    ASSERT_TRUE(Gone(world, menu));
}

Ref<ItemRenderer> ClaimableQuest(const Ref<QuestsPopup>& quests) {
    for (const Ref<ItemRenderer>& cell : quests->list()->visibleItems()) {
        if (const auto quest = As<QuestItemRenderer>(cell); quest && quest->offersClaim()) {
            return cell;
        }
    }
    return nullptr;
}

/// Turns the mouse wheel over the quests' list, a few notches at a time, until a claim button is within reach; that
/// quest's row, or null.
Ref<QuestItemRenderer> ScrollToAClaim(ProgramWorld& world, const Ref<QuestsPopup>& quests) {
    for (int32_t turn = 0; turn <= MAX_WHEEL_TURNS; ++turn) {
        const Ref<QuestItemRenderer> quest = As<QuestItemRenderer>(ClaimableQuest(quests));
        const Ref<DisplayObject> claim = quest ? quest->GetComponentByName<DisplayObject>("claim_button") : nullptr;
        if (claim && claim->visible() && world.Reachable(claim)) {
            return quest;
        }
        const std::vector<Ref<ItemRenderer>>& rows = quests->list()->visibleItems();
        if (rows.size() < 2) {
            return nullptr;
        }
        // Over the middle row kept, which stands inside the list's window whatever is kept ready beyond its edges.
        const Rectangle over = rows[rows.size() / 2]->getBounds(nullptr);
        world.MouseMove(over.x + ROW_GRIP, over.y + over.height / 2, false);
        world.Turn();
        world.Wheel(-WHEEL_NOTCHES);
        world.Turns(SETTLE_TURNS);
    }
    return nullptr;
}

/// The completed quest is claimed in the quests menu: its coins and experience fly up from the claim button as a
/// stack of rows that pops in, holds and rises away, and the balance gains the coins.
void ClaimTheQuest(ProgramWorld& world) {
    ASSERT_TRUE(TapTileOf(world, "menu_button", ChoiceOverlayConfigurationLobby::CHOICE_QUESTS));
    const Ref<QuestsPopup> quests = WaitFor<QuestsPopup>(world);
    ASSERT_TRUE(quests);
    world.Turns(SETTLE_TURNS);
    const Ref<QuestItemRenderer> quest = ScrollToAClaim(world, quests);
    Save(world, "quest_ready");
    ASSERT_TRUE(quest) << "the bought bundle completed a quest";
    const Ref<QuestsCatalogItemValueObject> reward = quest->quest()->catalogItem();
    ASSERT_TRUE(reward);
    const int32_t coins = Balance(CurrencyModel::SOFT);
    const Ref<DisplayObject> claim = quest->GetComponentByName<DisplayObject>("claim_button");
    ASSERT_TRUE(claim && claim->visible());
    world.TapOn(claim);

    const auto& groups = CurrencySpawnManager::GetInstance()->activeGroups();
    ASSERT_TRUE(world.TurnUntil([&groups] { return !groups.empty(); }, SETTLE_TURNS)) << "the reward flies up";
    const Ref<CurrencySpawnGroup> stack = groups.back();
    std::vector<std::string> rows;
    for (const Ref<CurrencySpawnRenderer>& row : stack->rows()) {
        rows.push_back("+" + std::to_string(row->amount()));
    }
    std::vector<std::string> expected;
    for (const int32_t amount : std::vector<int32_t>{reward->RewardCoins, reward->RewardDiamonds, reward->RewardXP()}) {
        if (amount > 0) {
            expected.push_back("+" + std::to_string(amount));
        }
    }
    EXPECT_EQ(rows, expected) << "coins, diamonds and experience, those the quest gives";
    world.Turns(POP_IN_TURNS);
    Save(world, "quest_claim_flyup");
    EXPECT_TRUE(world.TurnUntil([&] { return Balance(CurrencyModel::SOFT) == coins + reward->RewardCoins; }, OPEN_WAIT))
        << "the claim pays the quest's coins";
    EXPECT_TRUE(world.TurnUntil([&groups] { return groups.empty(); }, OPEN_WAIT)) << "the stack rises away";
    ASSERT_TRUE(TapIn(world, quests, "close_button"));
    ASSERT_TRUE(Gone(world, quests));
}

/// The menu's collectibles tile opens the collectibles on their first tab; each tab button shows its own tab.
void BrowseTheCollectibles(ProgramWorld& world) {
    ASSERT_TRUE(TapTileOf(world, "menu_button", ChoiceOverlayConfigurationLobby::CHOICE_CRAFT));
    const Ref<CollectiblesPopup> collectibles = WaitFor<CollectiblesPopup>(world);
    ASSERT_TRUE(collectibles);
    EXPECT_FALSE(collectibles->isMining());
    world.Turns(SETTLE_TURNS);
    EXPECT_EQ(collectibles->currentDisplayer(), collectibles->displayerOf(CollectiblesPopup::REDEEM_BUTTON));
    Save(world, "collectibles_redeem");
    for (const char* tab : {CollectiblesPopup::CRAFT_BUTTON, CollectiblesPopup::REDEEM_BUTTON}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(TapIn(world, collectibles, tab));
        EXPECT_TRUE(world.TurnUntil([&] { return collectibles->currentDisplayer() == collectibles->displayerOf(tab); },
                                    SETTLE_TURNS));
        world.Turns(SETTLE_TURNS);
        if (std::string(tab) == CollectiblesPopup::CRAFT_BUTTON) {
            Save(world, "collectibles_craft");
        }
    }
    ASSERT_TRUE(TapIn(world, collectibles, CollectiblesPopup::CLOSE_BUTTON));
    ASSERT_TRUE(Gone(world, collectibles));
}

TEST(RewardsScenario, ANewPlayerBuysABundleClaimsTheQuestItCompletedAndBrowsesTheCollectibles) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ScenarioSteps::CloseGreetings(world);
    BuyTheBundle(world);
    ClaimTheQuest(world);
    BrowseTheCollectibles(world);
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
}

}  // namespace
}  // namespace tl::test
