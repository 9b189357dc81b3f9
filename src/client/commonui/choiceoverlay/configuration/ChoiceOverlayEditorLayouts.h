#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

namespace tl {

class ContentGroup;
class MultipleResourcesLoader;
class WorldThemesCatalogItemValueObject;

/// The size overlay through which a player starting new content picks its voxel layout. Its tiles are made from
/// the layouts of the content group; the chosen layout goes to the running scene's context.
class ChoiceOverlayConfigurationLayout : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* TITLE = "KT_SELECT_SIZE";

    ChoiceOverlayConfigurationLayout(Ref<BrowserConfiguration> browserParent,
                                     Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer)
        : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer) {}

    bool closeAtOutsideClick() const override { return false; }
    bool showBackButton() const override { return true; }
    void OnBackButton() override;
    std::string title() const override;
    CategoryList choices() override;
    bool ValidateChoice(const std::string& choice) override;
    void ExecuteChoice(const std::string& choice) override;

protected:
    /// The kind of content whose layouts are offered; none in the base.
    virtual const Ref<ContentGroup>* contentGroup() const { return nullptr; }
};

/// The sizes of a new world, those of the chosen theme.
class ChoiceOverlayConfigurationArenaLayout final : public ChoiceOverlayConfigurationLayout {
public:
    static constexpr const char* CATEGORY_OWNER = "arena_layout";
    static constexpr const char* LOADING_TEXT = "KT_LOADING_GOING_TO_WORLD";
    /// The landscape that every layout takes.
    static constexpr const char* PLAIN_LANDSCAPE = "world_landscape_00";

    /// `onBack` reopens the theme picker; a null theme offers every world size.
    ChoiceOverlayConfigurationArenaLayout(Ref<BrowserConfiguration> browserParent,
                                          Ref<ChoiceOverlayConfiguration> overlayParent, Callback<void()> onBack,
                                          Ref<WorldThemesCatalogItemValueObject> theme, int32_t layer);

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    void OnBackButton() override;
    CategoryList choices() override;
    void ExecuteChoice(const std::string& choice) override;

    const Ref<WorldThemesCatalogItemValueObject> pTheme;

protected:
    const Ref<ContentGroup>* contentGroup() const override;

private:
    void onTemplateLoaded();
    void selectLayout(const Value& templateBytes);

    Callback<void()> mOnBack;
    std::string mChosenLayoutId;
    Ref<MultipleResourcesLoader> mTemplateLoader;
};

/// The sizes of a new world prefab.
class ChoiceOverlayConfigurationPrefabsLayout final : public ChoiceOverlayConfigurationLayout {
public:
    static constexpr const char* CATEGORY_OWNER = "prefab_layout";

    ChoiceOverlayConfigurationPrefabsLayout(Ref<BrowserConfiguration> browserParent,
                                            Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer)
        : ChoiceOverlayConfigurationLayout(std::move(browserParent), std::move(overlayParent), layer) {}

    std::optional<std::string> categoryOwnerId() const override { return std::string(CATEGORY_OWNER); }

protected:
    const Ref<ContentGroup>* contentGroup() const override;
};

/// The sizes of a new robot part.
class ChoiceOverlayConfigurationRobotPartsLayout final : public ChoiceOverlayConfigurationLayout {
public:
    /// The owner id that the catalogue of categories has always used for the robot parts' sizes.
    static constexpr const char* CATEGORY_OWNER = "robot_part_layot";

    ChoiceOverlayConfigurationRobotPartsLayout(Ref<BrowserConfiguration> browserParent,
                                               Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer)
        : ChoiceOverlayConfigurationLayout(std::move(browserParent), std::move(overlayParent), layer) {}

    std::optional<std::string> categoryOwnerId() const override { return std::string(CATEGORY_OWNER); }

protected:
    const Ref<ContentGroup>* contentGroup() const override;
};

}  // namespace tl
