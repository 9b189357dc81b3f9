#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

namespace tl {

class Bitmap;
class DisplayObjectContainer;
class UserContentValueObject;

/// The crafting character's menu: mining for materials and the collectibles' crafting.
class ChoiceOverlayConfigurationCrafting final : public ChoiceOverlayQuestGiverConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_crafing";
    static constexpr const char* TITLE = "KT_CRAFTING";
    static constexpr const char* CHOICE_MINING = "choice_overlay_crafting_mining";
    static constexpr const char* CHOICE_COLLECTIBLES = "choice_overlay_crafting_collectibles";

    ChoiceOverlayConfigurationCrafting(Ref<BrowserConfiguration> browserParent,
                                       Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer)
        : ChoiceOverlayQuestGiverConfiguration(
              {"big_asset.quest_icon_vidor", "big_asset.tutorial_thumb_vidor", "KT_QUESTS_VIDOR"},
              std::move(browserParent), std::move(overlayParent), layer) {}

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    std::vector<int32_t> questsPaths() const override;
    std::vector<std::string> questMessages() const override;
    void ExecuteChoice(const std::string& choice) override;
};

/// The battle training: training against computer-controlled robots, then the horde once it is done. Set extra
/// data marks the menu remembered when training 1 has just been completed: training 2 then shines and glows.
class ChoiceOverlayConfigurationBattleTutorial final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_battle_training";
    static constexpr const char* TITLE = "KT_BATTLE_TRAINING_TITLE";
    static constexpr const char* CHOICE_TRAINING_1 = "choice_overlay_battle_training_1";
    static constexpr const char* CHOICE_TRAINING_2 = "choice_overlay_battle_training_2";
    static constexpr const char* STEP_TRAINING = "tutorial_battle_training";
    static constexpr const char* STEP_HORDE = "tutorial_battle_training_horde_mode";

    ChoiceOverlayConfigurationBattleTutorial(Ref<BrowserConfiguration> browserParent,
                                             Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer,
                                             Ref<Object> extraData = nullptr)
        : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer, std::move(extraData)) {}

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    CategoryList disabledChoices() override;
    CategoryList checkMarkChoices() override;
    CategoryList highlightedChoices() override;
    CategoryList unlockChoices() override;
    void ExecuteChoice(const std::string& choice) override;
};

/// Sharing a creation: outside the game through the device, with friends, or in game on a content sign.
class ChoiceOverlayConfigurationShare final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_share";
    static constexpr const char* CHOICE_OUTSIDE = "choice_overlay_share_outside";
    static constexpr const char* CHOICE_WITH_FRIENDS = "choice_overlay_share_with_friends";
    static constexpr const char* CHOICE_IN_GAME = "choice_overlay_share_in_game";
    /// The social-item catalogue's sign that shows a creation, by unique id and by id.
    static constexpr int32_t SIGN_UNIQUE_ID = 11;
    static constexpr const char* SIGN_ID = "social_item_content_sign";

    ChoiceOverlayConfigurationShare(Ref<UserContentValueObject> content, Ref<Bitmap> fallbackPicture,
                                    Ref<DisplayObjectContainer> container = nullptr, bool shareDirectly = false);

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    CategoryList choices() override;
    void ExecuteChoice(const std::string& choice) override;
    /// Drops the creation and the pictures.
    void Dispose();

private:
    bool canShareInGame() const;
    void shareInGame();

    Ref<UserContentValueObject> mContent;
    Ref<Bitmap> mFallbackPicture;
    Ref<DisplayObjectContainer> mContainer;
    bool mShareDirectly = false;
};

}  // namespace tl
