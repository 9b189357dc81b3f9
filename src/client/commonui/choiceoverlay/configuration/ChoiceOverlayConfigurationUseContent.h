#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

namespace tl {

/// Where to use an item: the player's robots, worlds, prefabs or robot parts, or a new creation, with the item
/// preselected for the editor or browser that follows. Its tiles are the categories of the choice owner that the
/// opener gives by the kind of item.
class ChoiceOverlayConfigurationUseContent final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "use_content";
    static constexpr const char* TITLE = "KT_USE_WHERE";
    /// The choice owners, one a kind of item.
    static constexpr const char* CHOICE_BLOCK = "choice_use_block";
    static constexpr const char* CHOICE_TRANSPARENT_BLOCK = "choice_use_transparent_block";
    static constexpr const char* CHOICE_LANDSCAPE = "choice_use_landscape";
    static constexpr const char* CHOICE_SKYDOME = "choice_use_skydome";
    static constexpr const char* CHOICE_ARENA_ITEM = "choice_use_arena_item";
    static constexpr const char* CHOICE_WORLD_MUSIC = "choice_use_world_music";
    static constexpr const char* CHOICE_PREFAB = "choice_use_prefab";
    static constexpr const char* CHOICE_ROBOT_PART = "choice_use_robot_part";
    /// The tiles.
    static constexpr const char* USE_ROBOT = "choice_overlay_game_content_use_robot";
    static constexpr const char* USE_WORLD = "choice_overlay_game_content_use_world";
    static constexpr const char* USE_PREFAB = "choice_overlay_game_content_use_prefab";
    static constexpr const char* USE_ROBOT_PART = "choice_overlay_game_content_use_robot_part";
    static constexpr const char* USE_NEW_ROBOT = "choice_overlay_game_content_use_new_robot";
    static constexpr const char* USE_NEW_WORLD = "choice_overlay_game_content_use_new_world";
    static constexpr const char* USE_NEW_PREFAB = "choice_overlay_game_content_use_new_prefab";
    static constexpr const char* USE_NEW_ROBOT_PART = "choice_overlay_game_content_use_new_robot_part";
    /// The browsers open on the player's own creations.
    static constexpr int32_t OWN_TAB = 3;

    ChoiceOverlayConfigurationUseContent(Ref<BrowserConfiguration> browserParent,
                                         Ref<ChoiceOverlayConfiguration> overlayParent, std::string choiceOwner,
                                         Ref<Object> item, int32_t layer)
        : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer),
          pChoiceOwner(std::move(choiceOwner)), pItem(std::move(item)) {}

    /// The popup's name; the tiles come from the choice owner.
    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    CategoryList choices() override;
    CategoryList disabledChoices() override;
    CategoryList highlightedChoices() override;
    void ExecuteChoice(const std::string& choice) override;
    void DismissChoice() override;

    /// One of the choice owners above; empty for an item of no kind.
    const std::string pChoiceOwner;
    /// The catalogue item or creation to be used.
    const Ref<Object> pItem;

private:
    /// Carries out the action of a creation tile; false for an id that is not one.
    bool openEditor(const std::string& choice);
    /// Opens the browser of a tile of the player's creations; false for an id that is not one.
    bool openBrowser(const std::string& choice);

    CategoryList mChoices;
};

}  // namespace tl
