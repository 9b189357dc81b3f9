#pragma once

#include "client/game/components/worlditems/lobby/ui/LobbyTriggerTooltip.h"

namespace tl {

class DynamicTextfield;

/// The preview of a player's creation that a display item shows: the creation's browser tile with its name and its
/// maker. A tap opens the creation.
class LobbyUserContentPreviewTooltip final : public LobbyTriggerTooltip {
public:
    static constexpr const char* LAYOUT = "lobby_ui_user_content_preview_tooltip_json_sprite";
    static constexpr const char* TILE_LAYOUT = "lobby_ui_user_content_tile_json_sprite";
    static constexpr const char* BY_TEXT = "KT_LOBBY_CONTENT_BY";
    static constexpr const char* NAME_TEXT = "item_name_text";
    static constexpr const char* INFO_TEXT = "item_info_text";
    static constexpr const char* TILE_BACKGROUND = "tile_background";

    /// `fromSocialItem` is set when a placed social item carries the preview, which it opens on its own taps.
    LobbyUserContentPreviewTooltip(const Ref<GameObject>& item, const Ref<Pivot3D>& anchor, bool fromSocialItem);

    void Setup(const std::optional<std::string>& firstValue = std::nullopt,
               const Ref<UserContentValueObject>& creation = nullptr,
               const Ref<BaseCatalogItemValueObject>& catalogItem = nullptr) override;
    void OnClick(const Ref<Object>& ref = nullptr) override;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::vector<std::string> dynamicDependencies() const override { return {TILE_LAYOUT}; }
    bool fromSocialItem() const { return mFromSocialItem; }

protected:
    void OnComponentsCreated() override;

private:
    void showCreation();
    void placeName(DynamicTextfield& name, bool makerKnown) const;

    bool mFromSocialItem;
    double mNameY = 0;  // the name's place in the layout, above the maker's line
};

}  // namespace tl
