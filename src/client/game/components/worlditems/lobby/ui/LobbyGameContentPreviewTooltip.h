#pragma once

#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

namespace tl {

/// The preview of a catalogue item that a display item shows: the item's browser tile with its name, its
/// description and its price, or that the player owns it. A tap uses the item, or leads to buying it.
class LobbyGameContentPreviewTooltip : public LobbyTriggerTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_game_content_preview_tooltip_json_sprite";
    static constexpr const char* TILE_LAYOUT = "lobby_ui_game_content_tile_json_sprite";
    static constexpr const char* OWNED_TEXT = "owned_text";
    static constexpr const char* PRICE_TEXT = "price_text";
    static constexpr const char* PRICE_ICON = "price_icon";

    using LobbyTriggerTooltip::LobbyTriggerTooltip;

    /// Shows the item's state now: after a purchase it shows as owned.
    void Setup(const std::optional<std::string>& firstValue = std::nullopt,
               const Ref<UserContentValueObject>& creation = nullptr,
               const Ref<BaseCatalogItemValueObject>& catalogItem = nullptr) override;
    void OnClick(const Ref<Object>& ref = nullptr) override;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override { return {TILE_LAYOUT}; }

protected:
    void OnComponentsCreated() override;

private:
    void showItem();
};

/// The preview of a weapon: its own tile, in the weapons' colours.
class LobbyGameWeaponContentPreviewTooltip final : public LobbyGameContentPreviewTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_game_weapon_content_preview_tooltip_json_sprite";
    static constexpr const char* TILE_LAYOUT = "lobby_ui_game_weapon_content_tile_json_sprite";

    using LobbyGameContentPreviewTooltip::LobbyGameContentPreviewTooltip;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override { return {TILE_LAYOUT}; }
};

}  // namespace tl
