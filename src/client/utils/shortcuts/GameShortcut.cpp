#include "client/utils/shortcuts/GameShortcut.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "base/NotBuiltYet.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationGameModes.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/popups/BasePausePopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserFriendsConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserUserContentConfiguration.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/lobby/ui/CollectsPopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* ALL_QUESTS_PICTURE = "big_asset.tutorial_thumb_vuz";
constexpr const char* ALL_QUESTS_TITLE = "KT_QUESTS";

using Param = std::optional<std::string>;

template <class Configuration>
void OpenOverlay(const Param&) {
    ChoiceOverlayBasePopup::OpenWith(New<Configuration>(nullptr, nullptr, 0));
}

std::vector<std::string> Texts(const QuestsCatalogItemValueObject::MessageList& keys) {
    return std::vector<std::string>(keys.begin(), keys.end());
}

void OpenQuests(const Param& param) {
    if (!param || param->empty()) {
        QuestsPopup::OpenWith(QuestsCatalogItemValueObject::PATHS_ALL, ALL_QUESTS_PICTURE, ALL_QUESTS_TITLE,
                              Texts(QuestsCatalogItemValueObject::MESSAGES_VUZ), true);
        return;
    }
    // A parameter that is no number names path 0.
    int32_t path = 0;
    std::from_chars(param->data(), param->data() + param->size(), path);
    QuestsPopup::OpenWith({path}, std::string(QuestsCatalogItemValueObject::GetBottomImageByPath(path)),
                          std::string(QuestsCatalogItemValueObject::GetTitleByPath(path)),
                          Texts(QuestsCatalogItemValueObject::GetMessagesByPath(path)), true);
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
    if (scene && scene->sceneContext()) {
        scene->sceneContext()->StartCameraMode();
    }
}

void OpenOptions(const Param&) {
    if (const Ref<GameScene> scene = GameScene::current()) {
        BasePausePopup::Show(Bind(scene.get(), &GameScene::SetControlsType),
                             Bind(scene.get(), &GameScene::SetCameraType));
    }
}

// The tabs that links open: a creation browser's newest and own creations, a shop's new items.
constexpr int32_t TAB_NEW_CREATIONS = 0;
constexpr int32_t TAB_MINE = 3;
constexpr int32_t TAB_NEW_ITEMS = 1;

/// Opens a browser with no menu to return to, at its own first tab unless the link names one.
template <class Configuration, int32_t Tab = BrowserBasePopup::NO_INITIAL_CATEGORY>
void OpenBrowser(const Param&) {
    BrowserBasePopup::OpenWith(New<Configuration>(nullptr), Tab);
}

struct Shortcut {
    std::string_view action;
    void (*perform)(const Param& param);
    /// What the link leads to, while that does not exist yet; empty for the links that are built.
    std::string_view missing = {};
};

// The links whose screens exist act; the others name what they lead to.
const std::vector<Shortcut>& Shortcuts() {
    static const std::vector<Shortcut> table = {
        {"choice_overlay_play_game", &OpenOverlay<ChoiceOverlayConfigurationGameModes>},
        {"choice_overlay_explore", &OpenOverlay<ChoiceOverlayConfigurationExplore>},
        {"choice_overlay_play_battle", nullptr, "the game-mode choice overlays and the training offer"},
        {"choice_overlay_play_chat", nullptr, "the game-mode choice overlays"},
        {"choice_overlay_play_parkour", nullptr, "the game-mode choice overlays and the training offer"},
        {"choice_overlay_play_mining", nullptr, "the game-mode choice overlays"},
        {"pets_overlay", nullptr, "the pet shop overlay"},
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
        {"browser_play", nullptr, "the content browser"},
        {"browser_chat", nullptr, "the content browser"},
        {"browser_parkour", nullptr, "the content browser"},
        {"browser_friends", &OpenBrowser<BrowserFriendsConfiguration>},
        {"browser_pets", nullptr, "the pet browser"},
        {"browser_pets_mine", nullptr, "the pet browser"},
        {"browser_leaderboard", nullptr, "the high-score browser"},
        {"quick_build_world", nullptr, "the world editor"},
        {"quick_build_robot", nullptr, "the robot editor"},
        {"quick_build_prefab", nullptr, "the prefab and robot-part editor"},
        {"quick_build_robot_part", nullptr, "the prefab and robot-part editor"},
        {"quick_build_snapshot", &StartPhotoCamera},
        {"quick_edit_robot", nullptr, "the robot editor"},
        {"create_rate", nullptr, "the create-and-rate popup"},
        {"messages", nullptr, "the messages popup"},
        {"collects",
         [](const Param&) {
             CollectsPopup::Show();
         }},
        {"crafting", nullptr, "the collectibles popup's crafting"},
        {"collectibles",
         [](const Param&) {
             CollectiblesPopup::OpenRedeem();
         }},
        {"quests", &OpenQuests},
        {"close_quests_popup", nullptr, "the quests popup"},
        {"show_gadgets", nullptr, "the social actions bar"},
        {"show_gadgets_shop", nullptr, "the social actions bar"},
        {"highlight_users", &HighlightUsers},
        {"highlight_npcs", &HighlightCharacters},
        {"gdpr_video", nullptr, "the video player"},
        {"video_player", nullptr, "the video player and rewarded adverts"},
        {"ktz_news", nullptr, "the messages popup"},
        {"ktz_news_popup", nullptr, "the game information popup of news"},
        {"events", nullptr, "the events popup"},
        {"content_promotion", nullptr, "the content promotion popup"},
        {"wheel_of_fortune", nullptr, "the wheel of fortune popup"},
        {"options", &OpenOptions},
    };
    return table;
}

}  // namespace

void GameShortcut::ExecuteShortcutAction(const std::string& action, const std::optional<std::string>& actionParam,
                                         const std::optional<std::string>&) {
    PopupManager::GetInstance()->RemoveAll(true);
    for (const Shortcut& shortcut : Shortcuts()) {
        if (shortcut.action != action) {
            continue;
        }
        if (shortcut.perform) {
            shortcut.perform(actionParam);
        } else {
            NotBuiltYet(shortcut.missing);
        }
        return;
    }
}

}  // namespace tl
