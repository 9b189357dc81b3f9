/*
 * Routes the choices of the main menus, from the lobby, exploring, shop and building to safety,
 * pets and VIP, to the popup, browser, scene or web page behind them. Each ExecuteChoice()
 * compares the id with the constants of its class, and an id that fits none does nothing. A menu
 * that opens a browser or a further overlay hands itself along as a Ref. Exploring and the shop
 * first pick a browser configuration and open it in one place, while the other menus act right in
 * the branch. Choices that depend on the running scene, the selected robot or pet, or a configured
 * address go through the helpers at the top, which check for it first.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/popups/BasePausePopup.h"
#include "client/commonui/popups/BlockedPlayersPopup.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/VipShopPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"
#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardPopup.h"
#include "client/commonui/ui/browser/specific/moderation/BrowserUserModerationPopup.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetPopup.h"
#include "client/commonui/ui/quests/EventsPopup.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/lobby/ui/CollectsPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/system/SystemBrowser.h"

namespace tl {
namespace {

// Every overlay opened from these menus gets this same layer.
constexpr int32_t MENU_LAYER = 0;
constexpr const char* ALL_QUESTS_PICTURE = "big_asset.tutorial_thumb_vuz";
constexpr const char* ALL_QUESTS_TITLE = "KT_QUESTS";

// Copies a fixed path list into the vector type that QuestsPopup and questsPaths() work with. The
// order is kept, and an empty list gives an empty vector.
std::vector<int32_t> Paths(const QuestsCatalogItemValueObject::PathList& paths) {
    return std::vector<int32_t>(paths.begin(), paths.end());
}

// Both callbacks of the popup are bound to the running game scene, so without such a scene the
// popup is not shown at all.
void OpenSettings() {
    if (const Ref<GameScene> scene = GameScene::current()) {
        BasePausePopup::Show(Bind(scene.get(), &GameScene::SetControlsType),
                             Bind(scene.get(), &GameScene::SetCameraType));
    }
}

// Outside pages open only over the web: an address of another scheme could start a program.
void OpenWebPage(const std::optional<std::string>& address) {
    if (address && (address->starts_with("https://") || address->starts_with("http://"))) {
        SystemBrowser::Open(*address);
    }
}

void OpenSelectedRobot() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Each link is tested before the next one is read. A missing user, session or vehicle model
    // ends the choice without a message.
    if (!user || !user->Session || !user->Session->Vehicle) {
        return;
    }
    // No selected robot also ends quietly; there is no fallback menu as there is for a missing
    // pet.
    if (const Ref<UserVehicleValueObject> selected = user->Session->Vehicle->selectedVehicle()) {
        VehicleCreatorScene::OpenWithRobot(selected, false);
    }
}

/// The pet that walks with the player goes to the pet editor, once its level lets it wear accessories; a player
/// without a pet is shown the pets to adopt.
void OpenSelectedPet(const Ref<ChoiceOverlayConfiguration>& menu) {
    const Ref<UserModel>& user = GameModels::pUser;
    // A gap anywhere in the chain of user, session and pet model gives null as well, so pet data
    // that is not there looks the same as having no pet and leads to the pet shop.
    const Ref<UserPetValueObject> pet =
        user && user->Session && user->Session->Pet ? user->Session->Pet->selectedPet() : nullptr;
    if (!pet) {
        ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationPetShopSelection>(nullptr, menu, MENU_LAYER));
        return;
    }
    // Read only once a pet was found. The game parameters must be loaded by then, as they are used
    // without a test.
    const int32_t unlock = CatalogsModel::pGameParameters->pPetLevelUnlockAccessories;
    // The unlock level itself is enough: with an unlock at 5, a pet of level 4 gets the notice and
    // a pet of level 5 goes on to the editor.
    if (pet->Level < unlock) {
        NotEnoughLevelPopup::OpenWithPetLevelLock(unlock);
        return;
    }
    PetEditorScene::OpenWithPet(pet);
}

}  // namespace

// The lobby's menu.

void ChoiceOverlayConfigurationLobby::ExecuteChoice(const std::string& choice) {
    // Shared by the branches that hand this menu on: the leaderboard, the shop and the safety
    // menu.
    const Ref<ChoiceOverlayConfiguration> self(this);
    if (choice == CHOICE_HIGHSCORES) {
        BrowserLeaderboardPopup::Open(self);
    } else if (choice == CHOICE_QUESTS) {
        // The lobby names its paths and messages right here; the shop and building menus give
        // theirs through questsPaths() and questMessages().
        QuestsPopup::OpenWith(Paths(QuestsCatalogItemValueObject::PATHS_ALL), ALL_QUESTS_PICTURE, ALL_QUESTS_TITLE,
                              QuestsCatalogItemValueObject::MessageTexts(QuestsCatalogItemValueObject::MESSAGES_VUZ),
                              true);
    } else if (choice == CHOICE_SHOP) {
        ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationShop>(nullptr, self, MENU_LAYER));
    } else if (choice == CHOICE_COLLECTS) {
        CollectsPopup::Show();
    } else if (choice == CHOICE_SETTINGS) {
        OpenSettings();
    } else if (choice == CHOICE_LOGOUT) {
        LoginHelper::ShowLogOutPrompt();
    } else if (choice == CHOICE_CRAFT) {
        CollectiblesPopup::OpenRedeem();
    } else if (choice == CHOICE_EVENTS) {
        EventsPopup::Open();
    } else if (choice == CHOICE_SAFETY) {
        ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationSafety>(nullptr, self, MENU_LAYER));
    }
}

// Exploring.

std::string ChoiceOverlayConfigurationExplore::title() const {
    // The key is a member, not a class constant as in the other menus, so the title can differ
    // from one instance to the next.
    return localize(pTitleKey);
}

void ChoiceOverlayConfigurationExplore::ExecuteChoice(const std::string& choice) {
    // The browsers start at the menu's tab and lead back to the menu.
    const Ref<ChoiceOverlayConfiguration> self(this);
    // Stays null when no branch builds a browser for the shared opening at the end.
    Ref<BrowserConfiguration> browser;
    if (choice == CHOICE_ROBOTS) {
        browser = New<BrowserRobotsConfiguration>(self, pInitialTab);
    } else if (choice == CHOICE_WORLDS) {
        browser = New<BrowserArenasConfiguration>(self, pInitialTab);
    } else if (choice == CHOICE_HOMES) {
        browser = New<BrowserHomesConfiguration>(self, pInitialTab);
    } else if (choice == CHOICE_ROBOT_PARTS) {
        browser = New<BrowserRobotPartsConfiguration>(self, pInitialTab);
    } else if (choice == CHOICE_PREFABS) {
        // This configuration takes a flag ahead of the tab, false here and true in the world
        // editor's shop, so the tab has to be the third argument.
        browser = New<BrowserPrefabsConfiguration>(self, false, pInitialTab);
    } else if (choice == CHOICE_PHOTOS) {
        browser = New<BrowserPhotosConfiguration>(self, pInitialTab);
    } else if (choice == CHOICE_MODERATOR) {
        // Moderation has a popup of its own. It opens here, without the initial tab, and browser
        // stays null so that nothing else opens after it.
        BrowserUserModerationPopup::OpenWith(New<BrowserModerationConfiguration>(self));
    }
    if (browser) {
        // No tab is passed, because each configuration already carries pInitialTab; the shop
        // passes its BROWSER_TAB at this point instead.
        BrowserBasePopup::OpenWith(browser);
    }
}

// The shop.

std::string ChoiceOverlayConfigurationShop::title() const {
    return localize(TITLE);
}

// Belongs together with questMessages(): both take the ZUDED set, so a change to one needs the
// matching change to the other.
std::vector<int32_t> ChoiceOverlayConfigurationShop::questsPaths() const {
    return Paths(QuestsCatalogItemValueObject::PATHS_ZUDED);
}

std::vector<std::string> ChoiceOverlayConfigurationShop::questMessages() const {
    return QuestsCatalogItemValueObject::MessageTexts(QuestsCatalogItemValueObject::MESSAGES_ZUDED);
}

void ChoiceOverlayConfigurationShop::ExecuteChoice(const std::string& choice) {
    const Ref<ChoiceOverlayConfiguration> self(this);
    // Doubles as the sign that a branch fitted: the pets below are looked at only while it is
    // null.
    Ref<BrowserConfiguration> browser;
    if (choice == CHOICE_BLOCKS) {
        browser = New<BrowserGameBlocksConfiguration>(self);
    } else if (choice == CHOICE_WEAPONS) {
        browser = New<BrowserVehicleWeaponsConfiguration>(self);
    } else if (choice == CHOICE_CHASSIS) {
        browser = New<BrowserVehicleChassisConfiguration>(self);
    } else if (choice == CHOICE_WORLD_SPECIALS) {
        browser = New<BrowserArenaItemsConfiguration>(self);
    } else if (choice == CHOICE_WORLD_LANDSCAPES) {
        browser = New<BrowserArenaLandscapesConfiguration>(self);
    } else if (choice == CHOICE_WORLD_SKYDOMES) {
        browser = New<BrowserArenaSkydomesConfiguration>(self);
    } else if (choice == CHOICE_WORLD_MUSIC) {
        browser = New<BrowserWorldMusicConfiguration>(self);
    }
    if (browser) {
        // Every browser of the shop starts on this one tab, whichever configuration was picked.
        BrowserBasePopup::OpenWith(browser, BROWSER_TAB);
    } else if (choice == CHOICE_PETS) {
        // Pets lead to a further overlay, not straight to a browser. Unlike OpenSelectedPet(),
        // which passes null, this hands on the shop's own pBrowserParent, so the browser it was
        // given is not lost on the way.
        ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationPetShopSelection>(
            pBrowserParent, Ref<ChoiceOverlayConfiguration>(this), MENU_LAYER));
    }
}

// Building.

std::string ChoiceOverlayConfigurationBuild::title() const {
    return localize(TITLE);
}

// Pairs with questMessages() below in the same way as in the shop, here with the HARVALD set.
std::vector<int32_t> ChoiceOverlayConfigurationBuild::questsPaths() const {
    return Paths(QuestsCatalogItemValueObject::PATHS_HARVALD);
}

std::vector<std::string> ChoiceOverlayConfigurationBuild::questMessages() const {
    return QuestsCatalogItemValueObject::MessageTexts(QuestsCatalogItemValueObject::MESSAGES_HARVALD);
}

void ChoiceOverlayConfigurationBuild::ExecuteChoice(const std::string& choice) {
    if (choice == CHOICE_NEW_WORLD) {
        ArenaCreatorScene::OpenWithNewArena();
    } else if (choice == CHOICE_NEW_ROBOT) {
        VehicleCreatorScene::OpenWithNewRobot(nullptr);
    } else if (choice == CHOICE_NEW_PREFAB) {
        // World prefabs and robot parts are made in the same editor scene; the content group
        // passed here is what tells the two apart.
        PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_LEVEL_PREFAB);
    } else if (choice == CHOICE_NEW_ROBOT_PART) {
        PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB);
    } else if (choice == CHOICE_EDIT_ROBOT) {
        // Does nothing when no robot is selected, see the helper.
        OpenSelectedRobot();
    } else if (choice == CHOICE_MY_WORLDS) {
        // The same browser as for the worlds in the exploring menu, but started on OWN_TAB instead
        // of the menu's initial tab.
        BrowserBasePopup::OpenWith(New<BrowserArenasConfiguration>(Ref<ChoiceOverlayConfiguration>(this), OWN_TAB));
    } else if (choice == CHOICE_PET) {
        // The menu goes along because a player without a pet is sent on to the pet shop overlay,
        // which takes it as its parent.
        OpenSelectedPet(Ref<ChoiceOverlayConfiguration>(this));
    }
}

// Safety.

std::string ChoiceOverlayConfigurationSafety::title() const {
    return localize(TITLE);
}

void ChoiceOverlayConfigurationSafety::ExecuteChoice(const std::string& choice) {
    // Binding the reference reads nothing from the parameters yet. The four page choices do read
    // them and need them loaded, while the list of blocked players does without.
    const Ref<GameParametersDataCollection>& parameters = CatalogsModel::pGameParameters;
    if (choice == CHOICE_RULES) {
        // The addresses are optional: a page that is not configured makes its tile do nothing, as
        // OpenWebPage() decides for all four.
        OpenWebPage(parameters->pSafetyUrl);
    } else if (choice == CHOICE_HELP) {
        OpenWebPage(parameters->pHelpCenterURL);
    } else if (choice == CHOICE_PARENTS) {
        OpenWebPage(parameters->pParentsURL);
    } else if (choice == CHOICE_PRIVACY) {
        OpenWebPage(parameters->pPrivacyPoliciesURL);
    } else if (choice == CHOICE_BLOCKED) {
        BlockedPlayersPopup::Open();
    }
}

// The pet shop.

std::string ChoiceOverlayConfigurationPetShopSelection::title() const {
    return localize(TITLE);
}

void ChoiceOverlayConfigurationPetShopSelection::ExecuteChoice(const std::string& choice) {
    if (choice == CHOICE_PETS) {
        // Both pet lists are tabs of one popup, so this branch and the next differ only in the tab
        // they ask for.
        BrowserPetPopup::OpenWith(nullptr, BrowserPetPopup::TAB_SHOP, Ref<ChoiceOverlayConfiguration>(this));
    } else if (choice == CHOICE_MY_PETS) {
        BrowserPetPopup::OpenWith(nullptr, BrowserPetPopup::TAB_MINE, Ref<ChoiceOverlayConfiguration>(this));
    } else if (choice == CHOICE_ACCESSORIES) {
        // Accessories are shown in the general browser, not in the pet popup, and so need a
        // configuration and a tab of their own.
        BrowserBasePopup::OpenWith(New<BrowserPetAccessoriesConfiguration>(Ref<ChoiceOverlayConfiguration>(this)),
                                   BROWSER_TAB);
    }
}

// VIP.

std::string ChoiceOverlayConfigurationVip::title() const {
    return localize(TITLE);
}

void ChoiceOverlayConfigurationVip::ExecuteChoice(const std::string& choice) {
    if (choice == CHOICE_LOBBY) {
        // This changes the scene, whereas the shop choice below only opens a popup.
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_VIP_LOBBY);
    } else if (choice == CHOICE_SHOP) {
        VipShopPopup::Open();
    }
}

}  // namespace tl
