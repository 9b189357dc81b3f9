#pragma once

#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class BaseCatalogItemValueObject;
class BaseItemSelector;
class BaseItemSelectorItemData;
class UserPrefabValueObject;
class WorldItemCatalogItemValueObject;

/// The base of an item bar's cells: it knows its bar, the entry that it shows and whether that entry is selected.
class BaseItemSelectorItemRenderer : public ItemRenderer {
public:
    Weak<BaseItemSelector> pItemSelector;

    /// The entry shown now, or null.
    const Ref<BaseItemSelectorItemData>& entry() const { return mEntry; }
    bool selected() const { return mSelected; }
    /// A change calls `OnSelect` or `OnDeselect`; the value it has already does nothing.
    void setSelected(bool value);

    virtual void RefreshView() {}
    virtual void Highlight() {}

    // Typed views of the shown item; null for another kind.
    Ref<BaseCatalogItemValueObject> catalogItem() const;
    Ref<BaseBlockCatalogItemValueObject> blockItem() const;
    Ref<WorldItemCatalogItemValueObject> worldItem() const;
    Ref<UserPrefabValueObject> userPrefab() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;
    void OnInnerDispose() override;
    virtual void InnerOnSetdata(const Ref<BaseItemSelectorItemData>& /*entry*/) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    Ref<BaseItemSelectorItemData> mEntry;
    bool mSelected = false;
};

}  // namespace tl
