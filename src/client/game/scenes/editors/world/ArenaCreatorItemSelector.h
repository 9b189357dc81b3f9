#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"

namespace tl {

/// The world editor's item bar: blocks, sky domes, landscapes, world items, the player's prefabs and world music.
/// A world without a stored bar starts with one red block.
class ArenaCreatorItemSelector final : public EditorBaseItemSelector {
public:
    static constexpr const char* LAYOUT = "arena_creator_base_item_selector_json_sprite";
    static constexpr const char* MOBILE_LAYOUT = "arena_creator_item_selector_json_sprite";
    /// The block of the default entry, in its own colour.
    static constexpr const char* DEFAULT_BLOCK_ID = "block_red";

    std::optional<std::string> resourceId() const override;
    /// The item list's width and x position within the bar.
    double GetContainerWidth() const;
    double GetContainerX() const;

protected:
    std::vector<Ref<Object>> defaultValues() const override { return {}; }
    std::optional<std::vector<Ref<BaseItemSelectorItemData>>> savedValues() const override;
    bool IsValidForSelector(const Ref<Object>& item) const override;
};

}  // namespace tl
