#pragma once

#include <optional>
#include <vector>

#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"

namespace tl {

/// The pet editor's item bar: pet accessories alone. It always starts with the two empty-slot entries (no glasses,
/// no hat), then what the pet wears, in the colours it wears them in.
class PetEditorItemSelector final : public EditorBaseItemSelector {
public:
    static constexpr const char* LAYOUT = EditorBaseItemSelector::LAYOUT;

protected:
    std::optional<std::vector<Ref<BaseItemSelectorItemData>>> savedValues() const override;
    bool IsValidForSelector(const Ref<Object>& item) const override;
};

}  // namespace tl
