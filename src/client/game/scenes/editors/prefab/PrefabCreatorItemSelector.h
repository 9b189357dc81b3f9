#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"

namespace tl {

/// The prefab editor's item bar: blocks alone. A prefab without a stored bar starts with the player's own blocks.
class PrefabCreatorItemSelector final : public EditorBaseItemSelector {
public:
    static constexpr const char* LAYOUT = "prefab_creator_item_selector_json_sprite";
    /// The fewest own blocks that a new bar starts with, when the player has them.
    static constexpr int32_t MIN_DEFAULT_BLOCKS = 7;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    std::vector<Ref<Object>> defaultValues() const override;
    bool IsValidForSelector(const Ref<Object>& item) const override;
};

}  // namespace tl
