#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

namespace tl {

class UserArenaValueObject;

/// The robot editor's shop: blocks and robot parts (not in the simple editor), weapons, chassis and microchips.
class ChoiceOverlayConfigurationVehicleShop final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_vehicle_shop";
    static constexpr const char* TITLE = "KT_USE";
    static constexpr const char* CHOICE_BLOCKS = "choice_overlay_vehicle_shop_blocks";
    static constexpr const char* CHOICE_ROBOT_PARTS = "choice_overlay_vehicle_shop_robot_parts";
    static constexpr const char* CHOICE_WEAPONS = "choice_overlay_vehicle_shop_weapons";
    static constexpr const char* CHOICE_CHASSIS = "choice_overlay_vehicle_shop_chassis";
    static constexpr const char* CHOICE_MICROCHIPS = "choice_overlay_vehicle_shop_microchips";
    static constexpr int32_t BROWSER_TAB = 1;

    ChoiceOverlayConfigurationVehicleShop(Ref<BrowserConfiguration> browserParent,
                                          Ref<ChoiceOverlayConfiguration> overlayParent, bool simpleShop, int32_t layer)
        : ChoiceOverlayConfiguration(std::move(browserParent), std::move(overlayParent), layer),
          pSimpleShop(simpleShop) {}

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    CategoryList choices() override;
    void ExecuteChoice(const std::string& choice) override;

    /// The robot editor is in its simple mode.
    const bool pSimpleShop;

private:
    /// The running editor's robot in the popup of its skill slots.
    void openSkillSlots();
};

/// The world editor's shop: blocks, prefabs, world items, landscapes (where the world's layout takes one), music,
/// skies, and the ground colours for the world's owner.
class ChoiceOverlayConfigurationArenaShop final : public ChoiceOverlayConfiguration {
public:
    static constexpr const char* CATEGORY_OWNER = "choice_world_shop";
    static constexpr const char* TITLE = "KT_USE";
    static constexpr const char* CHOICE_BLOCKS = "choice_overlay_world_shop_blocks";
    static constexpr const char* CHOICE_PREFABS = "choice_overlay_world_shop_prefabs";
    static constexpr const char* CHOICE_SPECIALS = "choice_overlay_world_shop_specials";
    static constexpr const char* CHOICE_LANDSCAPES = "choice_overlay_world_shop_landscapes";
    static constexpr const char* CHOICE_MUSIC = "choice_overlay_world_shop_music";
    static constexpr const char* CHOICE_SKYDOMES = "choice_overlay_world_shop_skydomes";
    static constexpr const char* CHOICE_TERRAIN_COLORS = "choice_overlay_world_shop_terrain_colors";
    static constexpr int32_t BROWSER_TAB = 1;

    ChoiceOverlayConfigurationArenaShop(Ref<BrowserConfiguration> browserParent,
                                        Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer,
                                        Ref<UserArenaValueObject> world);

    std::optional<std::string> categoryOwnerId() const override { return CATEGORY_OWNER; }
    std::string title() const override;
    CategoryList choices() override;
    void ExecuteChoice(const std::string& choice) override;

    /// The world being edited, or null.
    const Ref<UserArenaValueObject> pWorld;

private:
    bool allowsLandscape() const;
};

}  // namespace tl
