/*
 * Turns the action name of a link into the opening of a popup, browser, editor or video.
 * ExecuteShortcutAction copies the link's texts, removes the popups on screen, looks the name up
 * in a table and calls the function found there with the optional parameter; an unknown name opens
 * nothing. OpenBrowserFor starts from an item instead: it picks an action name by the item's type
 * and sends it down the same path. Functions that act on the running play scene ask for it at the
 * moment of the call and do nothing without one.
 */
#include "client/utils/shortcuts/GameShortcut.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/popups/BasePausePopup.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/TrainingPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/popups/messages/GameInformationPopup.h"
#include "client/commonui/popups/messages/MessagesMainPopup.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserFriendsConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameModeConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"
#include "client/commonui/ui/browser/specific/leaderboard/BrowserLeaderboardPopup.h"
#include "client/commonui/ui/browser/specific/pets/BrowserPetPopup.h"
#include "client/commonui/ui/createrate/CreateRateMainPopup.h"
#include "client/commonui/ui/quests/EventsPopup.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/commonui/ui/timebased/ContentPromotionPopup.h"
#include "client/game/components/ui/popups/WheelOfFortunePopup.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/lobby/ui/CollectsPopup.h"
#include "client/managers/ads/video/GameAdsController.h"
#include "client/managers/ads/video/popups/GameVideoAdsConfirmationPopup.h"
#include "client/managers/localization/LocalizationManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/managers/video/VideoPlayerController.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/GameVideoAdItemCollection.h"
#include "client/online/catalogs/liveops/KTZNewsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "client/valueobjects/messages/MessagesKTZNewsConversation.h"
#include "client/valueobjects/messages/MessagesKTZNewsSystemMessage.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr const char* ALL_QUESTS_PICTURE = "big_asset.tutorial_thumb_vuz";
constexpr const char* ALL_QUESTS_TITLE = "KT_QUESTS";
// This id carries no language: PlayVideo passes it through the localisation manager before it asks
// for the address.
constexpr const char* CONSENT_VIDEO = "gdpr/vmr_gdpr_";
constexpr const char* LOBBY_VIDEO_PLACEMENT = "lobby_currency_video";
constexpr int32_t MENU_LAYER = 0;
constexpr int32_t GADGETS_SHOP_OPTION = 4;

using Param = std::optional<std::string>;

// The shortcut table holds plain function pointers of one signature, so the menu to open is a
// template argument and each configuration gets a function of its own. The configuration is made
// anew at each call.
template <class Configuration>
void OpenOverlay(const Param&) {
    ChoiceOverlayBasePopup::OpenWith(New<Configuration>(nullptr, nullptr, MENU_LAYER));
}

/// A game mode's selection menu; battle and parkour offer their training first while it is due.
template <int32_t Mode, bool OfferTraining>
void OpenGameModeSelection(const Param&) {
    // A catalogue that is not there and a mode without an entry both end as null, so the single
    // check below covers the two cases and the link does nothing.
    const Ref<GameModeCatalogItemValueObject> mode =
        CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(Mode) : nullptr;
    if (!mode) {
        return;
    }
    // Built before the training check because both outcomes need it: the training popup receives
    // it along with the mode, and otherwise it is opened directly.
    const Ref<ChoiceOverlayConfiguration> selection =
        New<ChoiceOverlayConfigurationGameModeSelection>(mode->UniqueId, mode->BrowserId, nullptr, nullptr, MENU_LAYER);
    // The tests run from left to right and stop at the first that fails: the table must ask for
    // the offer, the mode must name a training, and that training's step must still be open. For
    // chat and mining OfferTraining is false, so the tutorial manager is not asked at all. A
    // TrainingId of "aim" is looked up as TUTORIAL_STEP_PREFIX followed by "aim".
    const bool trainingDue = OfferTraining && !mode->TrainingId.empty() &&
                             !TutorialManager::GetInstance()->IsStepCompleted(
                                 ChoiceOverlayConfigurationGameModes::TUTORIAL_STEP_PREFIX + mode->TrainingId);
    if (trainingDue) {
        // Without a training text no offer opens, and nothing else does.
        TrainingPopup::OpenWith(mode->UniqueId, selection);
        return;
    }
    ChoiceOverlayBasePopup::OpenWith(selection);
}

void OpenQuests(const Param& param) {
    // A missing parameter and an empty one mean the same thing: the quests of all paths, under the
    // general picture and title.
    if (!param || param->empty()) {
        QuestsPopup::OpenWith(QuestsCatalogItemValueObject::PATHS_ALL, ALL_QUESTS_PICTURE, ALL_QUESTS_TITLE,
                              QuestsCatalogItemValueObject::MessageTexts(QuestsCatalogItemValueObject::MESSAGES_VUZ),
                              true);
        return;
    }
    // A parameter that is no number names path 0.
    int32_t path = 0;
    // from_chars reads the leading digits and ignores what follows, so "3" and "3abc" both give 3.
    // It leaves the variable untouched when it fails, which is why the 0 set above survives for
    // "abc" and also for a number too large for 32 bits. It skips no leading space, so " 3" gives
    // 0 as well.
    std::from_chars(param->data(), param->data() + param->size(), path);
    QuestsPopup::OpenWith(
        {path}, std::string(QuestsCatalogItemValueObject::GetBottomImageByPath(path)),
        std::string(QuestsCatalogItemValueObject::GetTitleByPath(path)),
        QuestsCatalogItemValueObject::MessageTexts(QuestsCatalogItemValueObject::GetMessagesByPath(path)), true);
}

void CloseQuests(const Param&) {
    QuestsPopup::CloseAll();
}

void HighlightUsers(const Param&) {
    if (const Ref<GameScene> scene = GameScene::current()) {
        scene->HighlightUsers();
    }
}

void HighlightCharacters(const Param&) {
    if (const Ref<GameScene> scene = GameScene::current()) {
        scene->HighlightNPCS();
    }
}

void StartPhotoCamera(const Param&) {
    const Ref<GameScene> scene = GameScene::current();
    // Both the scene and its context are needed, as camera mode is started on the context; with
    // either one null the link does nothing.
    if (scene && scene->sceneContext()) {
        scene->sceneContext()->StartCameraMode();
    }
}

void OpenOptions(const Param&) {
    if (const Ref<GameScene> scene = GameScene::current()) {
        // The popup is handed the setters of the current scene, so a choice of controls or camera
        // made in it goes straight to that scene.
        BasePausePopup::Show(Bind(scene.get(), &GameScene::SetControlsType),
                             Bind(scene.get(), &GameScene::SetCameraType));
    }
}

/// The social actions panel of the running play scene, when it is closed; null otherwise.
Ref<SocialActionsHud> ClosedSocialActions() {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<SocialActionsHud> hud = scene ? scene->zozozaVadmsHud() : nullptr;
    // A missing scene, a missing panel and a panel already open all give null. Callers therefore
    // need one check only, and a panel the player has open is left as it is.
    return hud && !hud->isOpen() ? hud : nullptr;
}

void ShowGadgets(const Param&) {
    if (const Ref<SocialActionsHud> hud = ClosedSocialActions()) {
        hud->Show();
    }
}

void ShowGadgetsShop(const Param&) {
    if (const Ref<SocialActionsHud> hud = ClosedSocialActions()) {
        // This opens the same panel as ShowGadgets, but names the social items action for it to
        // start with.
        hud->ShowWith(SocialActionsHud::ACTION_SOCIAL_ITEMS);
    }
}

// The tabs that links open: a creation browser's newest and own creations, a shop's new items.
constexpr int32_t TAB_NEW_CREATIONS = 0;
constexpr int32_t TAB_MINE = 3;
constexpr int32_t TAB_NEW_ITEMS = 1;

/// Opens a browser with no menu to return to, at its own first tab unless the link names one.
template <class Configuration, int32_t Tab = BrowserBasePopup::NO_INITIAL_CATEGORY>
void OpenBrowser(const Param&) {
    // The tab is fixed at compile time, since the table's functions receive nothing but the link's
    // parameter. OpenBrowser<BrowserRobotsConfiguration, TAB_MINE> passes 3, while
    // OpenBrowser<BrowserRobotsConfiguration> passes NO_INITIAL_CATEGORY.
    BrowserBasePopup::OpenWith(New<Configuration>(nullptr), Tab);
}

/// The worlds to play in a game mode.
template <int32_t Mode>
void OpenGameModeBrowser(const Param&) {
    BrowserBasePopup::OpenWith(New<BrowserGameModeConfiguration>(nullptr, Mode));
}

/// Whether the player may make one more creation of the group now; a lock opens its notice.
bool ValidateContentGroup(const Ref<ContentGroup>& group) {
    const Ref<ItemTransactionData> verdict = group->GetTransactionData();
    // Only a verdict of type TYPE_LOCKED stops the player here. No verdict at all, or one of
    // another type, lets the editor open without a notice.
    if (!verdict || verdict->pType != ItemTransactionData::TYPE_LOCKED) {
        return true;
    }
    if (verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL) {
        // The verdict refers to its item weakly, so the item may be gone by now. The level notice
        // is then skipped, but the answer is still no; the same holds for a lock of a sub type
        // that has no branch here.
        if (const Ref<BaseCatalogItemValueObject> item = verdict->pItem.lock()) {
            NotEnoughLevelPopup::OpenWithLevelLock(item);
        }
    } else if (verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_CONTENT_QUANTITY) {
        NotEnoughLevelPopup::OpenWithQuantityLock(group->pluralName);
    }
    return false;
}

void BuildWorld(const Param&) {
    // On a refusal ValidateContentGroup has already opened the notice, so there is nothing left to
    // do. That notice stays on screen because ExecuteShortcutAction removes the popups before it
    // calls this function, not after. The other build links work the same way.
    if (ValidateContentGroup(ContentGroup::CONTENT_GROUP_LEVEL)) {
        ArenaCreatorScene::OpenWithNewArena();
    }
}

void BuildRobot(const Param&) {
    if (ValidateContentGroup(ContentGroup::CONTENT_GROUP_VEHICLE)) {
        VehicleCreatorScene::OpenWithNewRobot(nullptr);
    }
}

void BuildPrefab(const Param&) {
    if (ValidateContentGroup(ContentGroup::CONTENT_GROUP_LEVEL_PREFAB)) {
        PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_LEVEL_PREFAB);
    }
}

void BuildRobotPart(const Param&) {
    // The prefab editor serves both world prefabs and robot parts and is told which by the group.
    // The group checked and the group passed to the scene must be the same, or the limit of one
    // kind would be applied to the making of the other.
    if (ValidateContentGroup(ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB)) {
        PrefabCreatorScene::OpenWithNewPrefab(ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB);
    }
}

void EditRobot(const Param&) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Each step of the chain from user to session to vehicles can be null and is tested before the
    // next one is read. ValidateContentGroup is not called, because it answers whether one more
    // creation may be made and this link opens one that exists.
    if (!user || !user->Session || !user->Session->Vehicle) {
        return;
    }
    if (const Ref<UserVehicleValueObject> selected = user->Session->Vehicle->selectedVehicle()) {
        VehicleCreatorScene::OpenWithRobot(selected, false);
    }
}

/// A video of the pack in the player's language, from its streaming address; an id that could leave the video
/// folder plays nothing.
void PlayVideo(const std::string& videoId) {
    // The id is localised first because the address is built from the file name, and that name
    // depends on the language.
    const std::string localised = LocalizationManager::GetInstance()->GetLocaledImage(videoId);
    const std::string address = ContentStorage::GetVideoUrlForStreaming(localised);
    if (address.empty()) {
        return;
    }
    VideoPlayerController::Show(address, true);
}

void PlayConsentVideo(const Param&) {
    PlayVideo(CONSENT_VIDEO);
}

void PlayVideoOrAdvert(const Param& param) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<GameVideoAdItemCollection>& adverts = CatalogsModel::pVideoAdsCatalog;
    // The whole chain of && is the condition of the ?: operator, and it stops at the first test
    // that fails, so VideoAds is read only with a user present and the catalogue is asked only
    // when it exists. The placement needs an advert ready and no ad blocker detected. The
    // catalogue can still answer null, which counts as no advert.
    const Ref<GameVideoAdValueObject> record = user && user->VideoAds &&
                                                       user->VideoAds->HasVastAt(LOBBY_VIDEO_PLACEMENT) &&
                                                       !GameAdsController::IsAdBlockerDetected() && adverts
                                                   ? adverts->GetAdForPlacement(LOBBY_VIDEO_PLACEMENT)
                                                   : nullptr;
    // An advert goes before the video that the link names. With the parameter "intro", the player
    // gets the advert's confirmation when a record was found and the video "intro" when none was;
    // with neither a record nor a parameter, nothing opens.
    if (record) {
        GameVideoAdsConfirmationPopup::OpenWith(record, true);
        return;
    }
    if (param) {
        PlayVideo(*param);
    }
}

Ref<MessagesKTZNewsSystemMessage> NewsOf(const Param& param) {
    const Ref<KTZNewsCatalogItemCollection>& news = CatalogsModel::pKtzNewsCatalogs;
    // The && binds more tightly than the ?:, so the parameter is read only when it is set. A
    // missing catalogue, a missing parameter and an id without news all come out as null, and both
    // callers then open nothing.
    return news && param ? news->GetValueObject(*param) : nullptr;
}

void OpenNews(const Param& param) {
    if (const Ref<MessagesKTZNewsSystemMessage> message = NewsOf(param)) {
        // The message is turned into a conversation so that it opens inside the messages popup;
        // OpenNewsPopup shows the same message in an information popup of its own.
        MessagesMainPopup::OpenKTZNews(message->toConversation());
    }
}

void OpenNewsPopup(const Param& param) {
    if (const Ref<MessagesKTZNewsSystemMessage> message = NewsOf(param)) {
        GameInformationPopup::OpenWith(message);
    }
}

void OpenWheel(const Param&) {
    // Game parameters that are not there count as a wheel switched off. The test stands here
    // rather than at the callers, so it also covers wheel prizes that arrive through
    // OpenBrowserFor.
    if (CatalogsModel::pGameParameters && CatalogsModel::pGameParameters->pWheelEnabled) {
        WheelOfFortunePopup::Open();
    }
}

// The name is only a view, so it must point at text that outlives the table, as the string
// literals below do. The function is a plain pointer without state, so a lambda used as an entry
// must capture nothing.
struct Shortcut {
    std::string_view action;
    void (*perform)(const Param& param);
};

const std::vector<Shortcut>& Shortcuts() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Names are compared exactly, including case, and the first match wins: a second
    // entry under the same name would never run. A name must be spelled here just as links and
    // ITEM_SHORTCUTS spell it, as with "browser_pet_accesories_new"; changing one side alone makes
    // the link open nothing.
    static const std::vector<Shortcut> table = {
        {"choice_overlay_play_game", &OpenOverlay<ChoiceOverlayConfigurationGameModes>},
        {"choice_overlay_explore", &OpenOverlay<ChoiceOverlayConfigurationExplore>},
        {"choice_overlay_play_battle",
         &OpenGameModeSelection<GameModeCatalogItemValueObject::GAME_MODE_DEATH_MATCH, true>},
        {"choice_overlay_play_chat", &OpenGameModeSelection<GameModeCatalogItemValueObject::GAME_MODE_CHAT, false>},
        {"choice_overlay_play_parkour",
         &OpenGameModeSelection<GameModeCatalogItemValueObject::GAME_MODE_PARKOUR, true>},
        {"choice_overlay_play_mining", &OpenGameModeSelection<GameModeCatalogItemValueObject::GAME_MODE_MINING, false>},
        {"pets_overlay", &OpenOverlay<ChoiceOverlayConfigurationPetShopSelection>},
        {"browser_photos", &OpenBrowser<BrowserPhotosConfiguration>},
        {"browser_prefabs", &OpenBrowser<BrowserPrefabsConfiguration>},
        {"browser_robots", &OpenBrowser<BrowserRobotsConfiguration>},
        {"browser_worlds", &OpenBrowser<BrowserArenasConfiguration>},
        {"browser_robot_parts", &OpenBrowser<BrowserRobotPartsConfiguration>},
        {"browser_prefabs_mine", &OpenBrowser<BrowserPrefabsConfiguration, TAB_MINE>},
        {"browser_robots_mine", &OpenBrowser<BrowserRobotsConfiguration, TAB_MINE>},
        {"browser_arenas_mine", &OpenBrowser<BrowserArenasConfiguration, TAB_MINE>},
        {"browser_robotparts_mine", &OpenBrowser<BrowserRobotPartsConfiguration, TAB_MINE>},
        {"browser_prefabs_new", &OpenBrowser<BrowserPrefabsConfiguration, TAB_NEW_CREATIONS>},
        {"browser_robots_new", &OpenBrowser<BrowserRobotsConfiguration, TAB_NEW_CREATIONS>},
        {"browser_chassis", &OpenBrowser<BrowserVehicleChassisConfiguration>},
        {"browser_weapons", &OpenBrowser<BrowserVehicleWeaponsConfiguration>},
        {"browser_blocks", &OpenBrowser<BrowserGameBlocksConfiguration>},
        {"browser_landscape", &OpenBrowser<BrowserArenaLandscapesConfiguration>},
        {"browser_skydome", &OpenBrowser<BrowserArenaSkydomesConfiguration>},
        {"browser_arena_specials", &OpenBrowser<BrowserArenaItemsConfiguration>},
        {"browser_world_music", &OpenBrowser<BrowserWorldMusicConfiguration>},
        {"browser_chassis_new", &OpenBrowser<BrowserVehicleChassisConfiguration, TAB_NEW_ITEMS>},
        {"browser_weapons_new", &OpenBrowser<BrowserVehicleWeaponsConfiguration, TAB_NEW_ITEMS>},
        {"browser_blocks_new", &OpenBrowser<BrowserGameBlocksConfiguration, TAB_NEW_ITEMS>},
        {"browser_landscape_new", &OpenBrowser<BrowserArenaLandscapesConfiguration, TAB_NEW_ITEMS>},
        {"browser_skydome_new", &OpenBrowser<BrowserArenaSkydomesConfiguration, TAB_NEW_ITEMS>},
        {"browser_arena_specials_new", &OpenBrowser<BrowserArenaItemsConfiguration, TAB_NEW_ITEMS>},
        {"browser_world_music_new", &OpenBrowser<BrowserWorldMusicConfiguration, TAB_NEW_ITEMS>},
        {"browser_pet_accesories_new", &OpenBrowser<BrowserPetAccessoriesConfiguration, TAB_NEW_ITEMS>},
        {"browser_play", &OpenGameModeBrowser<GameModeCatalogItemValueObject::GAME_MODE_DEATH_MATCH>},
        {"browser_chat", &OpenGameModeBrowser<GameModeCatalogItemValueObject::GAME_MODE_CHAT>},
        {"browser_parkour", &OpenGameModeBrowser<GameModeCatalogItemValueObject::GAME_MODE_PARKOUR>},
        {"browser_friends", &OpenBrowser<BrowserFriendsConfiguration>},
        {"browser_pets",
         [](const Param&) {
             // Pets have a popup of their own instead of a configuration for BrowserBasePopup, so
             // OpenBrowser cannot serve them and the tab comes from that popup's constants.
             BrowserPetPopup::OpenWith(nullptr, BrowserPetPopup::TAB_SHOP);
         }},
        {"browser_pets_mine",
         [](const Param&) {
             BrowserPetPopup::OpenWith(nullptr, BrowserPetPopup::TAB_MINE);
         }},
        {"browser_leaderboard",
         [](const Param&) {
             BrowserLeaderboardPopup::Open(nullptr);
         }},
        {"quick_build_world", &BuildWorld},
        {"quick_build_robot", &BuildRobot},
        {"quick_build_prefab", &BuildPrefab},
        {"quick_build_robot_part", &BuildRobotPart},
        {"quick_build_snapshot", &StartPhotoCamera},
        {"quick_edit_robot", &EditRobot},
        {"create_rate",
         [](const Param&) {
             CreateRateMainPopup::Open();
         }},
        {"messages",
         [](const Param&) {
             MessagesMainPopup::Show();
         }},
        {"collects",
         [](const Param&) {
             CollectsPopup::Show();
         }},
        {"crafting",
         [](const Param&) {
             CollectiblesPopup::OpenCraft();
         }},
        {"collectibles",
         [](const Param&) {
             CollectiblesPopup::OpenRedeem();
         }},
        {"quests", &OpenQuests},
        {"close_quests_popup", &CloseQuests},
        {"show_gadgets", &ShowGadgets},
        {"show_gadgets_shop", &ShowGadgetsShop},
        {"highlight_users", &HighlightUsers},
        {"highlight_npcs", &HighlightCharacters},
        {"gdpr_video", &PlayConsentVideo},
        {"video_player", &PlayVideoOrAdvert},
        {"ktz_news", &OpenNews},
        {"ktz_news_popup", &OpenNewsPopup},
        {"events",
         [](const Param&) {
             EventsPopup::Open();
         }},
        {"content_promotion",
         [](const Param& param) {
             // The popup is called even when the link has no parameter; it then receives an empty
             // id.
             ContentPromotionPopup::OpenWithId(param.value_or(""));
         }},
        {"wheel_of_fortune", &OpenWheel},
        {"options", &OpenOptions},
    };
    return table;
}

/// The link of the browser that offers an item of each kind, tested in order.
struct ItemShortcut {
    bool (*matches)(const Ref<Object>& item);
    // This must be a name found in Shortcuts(). With any other, ExecuteShortcutAction would remove
    // the popups and open nothing in their place.
    const char* action;
};

// The casts are tried from left to right and stop at the first that succeeds. For the body and
// body skin pair, the result is true when the item is either of the two. A single kind works the
// same way with one cast.
template <class... Kinds>
bool IsAnyOf(const Ref<Object>& item) {
    return (static_cast<bool>(As<Kinds>(item)) || ...);
}

// The first entry that matches decides. If one kind derives from another, the derived kind has to
// stand before its base, or the base's entry would take its items. A skin shares an entry with the
// part it belongs to, so both lead to the same browser.
constexpr ItemShortcut ITEM_SHORTCUTS[] = {
    {&IsAnyOf<UserPrefabValueObject>, "browser_prefabs_new"},
    {&IsAnyOf<UserVehicleValueObject>, "browser_robots_new"},
    {&IsAnyOf<VehicleBodyCatalogItemValueObject, BodySkinCatalogItemValueObject>, "browser_chassis_new"},
    {&IsAnyOf<VehicleWeaponCatalogItemValueObject, WeaponSkinCatalogItemValueObject>, "browser_weapons_new"},
    {&IsAnyOf<BaseBlockCatalogItemValueObject>, "browser_blocks_new"},
    {&IsAnyOf<WorldLandscapeCatalogItemValueObject>, "browser_landscape_new"},
    {&IsAnyOf<WorldSkydomeCatalogItemValueObject>, "browser_skydome_new"},
    {&IsAnyOf<WorldItemCatalogItemValueObject>, "browser_arena_specials_new"},
    {&IsAnyOf<WorldMusicCatalogItemValueObject>, "browser_world_music_new"},
    {&IsAnyOf<PetsCatalogItemValueObject>, "browser_pets"},
    {&IsAnyOf<ZozozaVadmCatalogItemValueObject>, "show_gadgets_shop"},
    {&IsAnyOf<CraftingRecipeCatalogItemValueObject>, "crafting"},
    {&IsAnyOf<WheelPrizeCatalogItemValueObject>, "wheel_of_fortune"},
    {&IsAnyOf<PetAccessoriesCatalogItemValueObject>, "browser_pet_accesories_new"},
};

}  // namespace

void GameShortcut::ExecuteShortcutAction(const std::string& requestedAction,
                                         const std::optional<std::string>& requestedParam,
                                         const std::optional<std::string>&) {
    // The link's texts are often a popup's own, which the removal of every popup below frees: keep copies.
    const std::string action = requestedAction;
    const std::optional<std::string> actionParam = requestedParam;
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    // Popups are removed before the lookup, so an unknown action closes them too. The removal must
    // stay ahead of the call below, or it would take away the popup that the shortcut has just
    // opened.
    popups->RemoveAll(true);
    for (const Shortcut& shortcut : Shortcuts()) {
        if (shortcut.action == action) {
            shortcut.perform(actionParam);
            break;
        }
    }
    // A link that opened nothing must not leave the manager waiting for a popup: a queue of popups (the lobby's
    // start-up popups) waits for the manager to be free and would never go on.
    popups->ClearPendingWhenIdle();
}

// A weapon skin, for example, fails the entries for prefabs, vehicles and chassis and matches the
// fourth, "browser_weapons_new". That name is then found in Shortcuts(), which opens the weapons
// browser at TAB_NEW_ITEMS, that is 1.
void GameShortcut::OpenBrowserFor(const Ref<Object>& item) {
    for (const ItemShortcut& entry : ITEM_SHORTCUTS) {
        if (entry.matches(item)) {
            // The popups on screen are removed inside this call, so an item that matches no entry
            // leaves them as they were. Returning straight after it keeps a later entry from
            // opening a second browser for the same item.
            ExecuteShortcutAction(entry.action);
            return;
        }
    }
}

}  // namespace tl
