#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/TypedCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"

namespace tl {

class BaseScene;

/// The tools of the editors, with the hot keys that select them on QWERTY and AZERTY keyboards.
class GameEditorToolsCatalogItemCollection final : public TypedCatalogItemCollection<EditorToolCatalogItemValueObject> {
public:
    static constexpr int32_t UNDO_KEY = -100;
    static constexpr int32_t UNDO_KEY_ID_QWERTY = 90;
    static constexpr std::string_view UNDO_KEY_LABEL_QWERTY = "Z";
    static constexpr int32_t UNDO_KEY_ID_AZERTY = 87;
    static constexpr std::string_view UNDO_KEY_LABEL_AZERTY = "W";

    std::string_view catalogFileName() const override { return "gameEditorTools"; }
    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_EDITOR_TOOLS; }

    /// The purchasable tools compatible with an editor scene, appended to `out`.
    ItemList& GetToolsByScene(const BaseScene* scene, ItemList& out) const;
    /// The purchasable tools compatible with an editor scene, in the shared list, which is emptied first.
    ItemList& GetToolsByScene(const BaseScene* scene) const;
    /// The purchasable tools of a tag that the running scene offers; a new list.
    ItemList GetToolsByTagAndScene(std::string_view tag) const;
    /// Key code -> tool unique id; bindings of keys that no tool uses any more stay.
    const std::map<int32_t, int32_t>& GetQwertyHotKeyBinding() const { return mQwertyHotKeyBindingList; }
    const std::map<int32_t, int32_t>& GetAzertyHotKeyBinding() const { return mAzertyHotKeyBindingList; }
    /// The key code of a hot-key character, or -1 for a character that cannot be a hot key.
    static int32_t KeyCodeOf(std::string_view character);

protected:
    void OnItemsLoaded() override;

private:
    std::map<int32_t, int32_t> mQwertyHotKeyBindingList;
    std::map<int32_t, int32_t> mAzertyHotKeyBindingList;
};

}  // namespace tl
