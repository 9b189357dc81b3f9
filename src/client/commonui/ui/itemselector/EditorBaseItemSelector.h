#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/ui/itemselector/BaseItemSelector.h"

namespace tl {

class BaseCatalogItemValueObject;

/// The editors' item bar: it restores a world's music entries, keeps the default music beside a chosen one, brings
/// an item's related item along, appends a theme's prefabs and keeps the small picker beside its entry. Each editor
/// derives its own bar from it and names its defaults and the items it takes.
class EditorBaseItemSelector : public BaseItemSelector {
public:
    static constexpr const char* LAYOUT = "editor_base_item_selector_json_sprite";
    /// The world music that plays nothing.
    static constexpr int32_t DEFAULT_MUSIC_UNIQUE_ID = 0;

    EditorBaseItemSelector();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// A world music first puts the music that plays nothing in the bar, and an item that names a related item the
    /// player owns brings that item along, unselected, behind it.
    Ref<BaseItemSelectorItemRenderer> AddOrSelect(const Ref<BaseItemSelectorItemData>& entry, bool select = true,
                                                  bool fakeTap = true, int32_t index = -1,
                                                  bool shouldHighlight = true) override;
    /// Appends the catalogue prefabs that carry any of the tags.
    void FillWithTagItems(const std::vector<std::string>& tags);
    /// An entry of the kind other than the selected one, added when the bar lacks one; null when none can be had.
    Ref<BaseItemSelectorItemData>
    GetOrAddNonSelectedItemByClass(const ClassOf<Object>& clazz,
                                   const std::optional<std::string>& itemId = std::nullopt, bool colorizable = false);
    void ScrollToItem(const Ref<BaseItemSelectorItemData>& entry, bool tween = true, bool force = false);

protected:
    std::optional<std::vector<Ref<BaseItemSelectorItemData>>> savedValues() const override;
    void OnVisibleItemsChanged() override;
    ClassOf<Object> rendererClass() const override;

private:
    /// An entry of the item's related item when the player owns it, else null.
    static Ref<BaseItemSelectorItemData> RelatedEntryOf(const BaseCatalogItemValueObject& item);
};

}  // namespace tl
