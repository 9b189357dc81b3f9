#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

namespace tl {

class GameModeCatalogItemValueObject;
class UserArenaValueObject;

/// A menu of one tile a purchasable game mode (the home mode aside), made afresh from the game-mode catalogue at
/// every entry.
class ChoiceOverlayConfigurationGameModesBase : public ChoiceOverlayConfiguration {
public:
    static constexpr uint32_t TILE_BACKGROUND = 0x359EF8;
    static constexpr uint32_t TILE_LABEL_BACKGROUND = 0x297ABF;
    static constexpr uint32_t TILE_BORDER = 0x71BBFA;
    static constexpr uint32_t TILE_LIGHT = 0xBDDFFD;
    static constexpr const char* PREVIEW_PREFIX = "big_asset.preview_";
    static constexpr const char* HOME_MODE_ID = "10";

    using ChoiceOverlayConfiguration::ChoiceOverlayConfiguration;

    CategoryList choices() override;

protected:
    /// Whether the mode gets a tile; every mode in the base.
    virtual bool IsCompatible(const GameModeCatalogItemValueObject& mode) const;
};

/// The play menu: a tile a game mode, which leads to the mode's selection menu, or to the offer of its training
/// first. Opened from a world's detail popup with a callback, it offers only the world's modes and reports the one
/// chosen.
class ChoiceOverlayConfigurationGameModes final : public ChoiceOverlayConfigurationGameModesBase {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_game_modes";
    static constexpr const char* TITLE = "KT_PLAY_CHOICES";
    static constexpr const char* TUTORIAL_STEP_PREFIX = "tutorial_";

    using ReturnCallback = Callback<void(int32_t)>;

    ChoiceOverlayConfigurationGameModes(Ref<BrowserConfiguration> browserParent,
                                        Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer,
                                        ReturnCallback returnCallback = nullptr,
                                        Ref<UserArenaValueObject> world = nullptr);

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    bool showPrivateMode() const override { return true; }
    bool showQuestShortcut() const override { return true; }
    std::vector<int32_t> questsPaths() const override;
    std::string questAvatar() const override { return "big_asset.quest_icon_vuve"; }
    std::string questAvatarHead() const override { return "big_asset.tutorial_thumb_vuve"; }
    std::string questTitle() const override { return "KT_QUESTS_VUVE"; }
    std::vector<std::string> questMessages() const override;
    void ExecuteChoice(const std::string& choice) override;

    /// Opens the mode's selection menu, or the offer of the mode's training first while its training is due.
    static void OpenModeWithTrainingOffer(int32_t gameMode, const Ref<ChoiceOverlayConfiguration>& parent);

    const ReturnCallback pReturnCallback;
    const Ref<UserArenaValueObject> pWorld;

protected:
    bool IsCompatible(const GameModeCatalogItemValueObject& mode) const override;
};

/// The menu of the game modes that opens to choose a world for a social item (a portal): each tile opens the mode's
/// worlds browser, which carries the item's choice on to the worlds' detail popups.
class ChoiceOverlayConfigurationGameModeChoose final : public ChoiceOverlayConfigurationGameModesBase {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_game_mode_choose";
    static constexpr const char* TITLE = "SOCIAL_ITEM_CHOOSE_WORLD";

    using ChoiceOverlayConfigurationGameModesBase::ChoiceOverlayConfigurationGameModesBase;

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    void ExecuteChoice(const std::string& choice) override;

protected:
    /// A mode whose worlds can be browsed.
    bool IsCompatible(const GameModeCatalogItemValueObject& mode) const override;
};

/// How to play one game mode: quick play (public or private), the mode's worlds, the player's own worlds in
/// co-operative building, and the mode's training. Its tiles are the categories of "choice_play_" + the mode's
/// browser id.
class ChoiceOverlayConfigurationGameModeSelection final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER_PREFIX = "choice_play_";
    static constexpr const char* CHOICE_QUICK_PLAY = "choice_overlay_play_quick";
    static constexpr const char* CHOICE_WORLDS = "choice_overlay_play_worlds";
    static constexpr const char* CHOICE_MY_WORLDS = "choice_overlay_play_my_worlds";
    static constexpr const char* CHOICE_TRAINING = "choice_overlay_play_training";
    /// The tab of the worlds browser with the player's own worlds.
    static constexpr int32_t OWN_WORLDS_TAB = 3;

    ChoiceOverlayConfigurationGameModeSelection(int32_t gameMode, std::string browserId,
                                                Ref<BrowserConfiguration> browserParent,
                                                Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer)
        : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer), pGameMode(gameMode),
          pBrowserId(std::move(browserId)) {}

    std::optional<std::string> categoryOwnerId() const override;
    std::string title() const override;
    bool showPrivateMode() const override { return true; }
    void ExecuteChoice(const std::string& choice) override;

    const int32_t pGameMode;
    const std::string pBrowserId;

private:
    void startTraining();
};

}  // namespace tl
