/*
 * Holds a cell's current entry and selected flag, and turns changes of them into hooks for derived
 * cells. New data is stored before its hook runs, so the typed getters already answer for the new
 * item there. The two states are separate: setting or cleaning data leaves the flag alone.
 */
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"

#include "client/commonui/ui/itemselector/BaseItemSelector.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

void BaseItemSelectorItemRenderer::setSelected(bool value) {
    if (value == mSelected) {
        return;
    }
    // Stored before the hooks, so `selected()` gives the new value inside them and a nested call
    // with that value returns at once.
    mSelected = value;
    if (value) {
        OnSelect();
    } else {
        OnDeselect();
    }
}

Ref<BaseCatalogItemValueObject> BaseItemSelectorItemRenderer::catalogItem() const {
    return mEntry ? As<BaseCatalogItemValueObject>(mEntry->pData) : nullptr;
}

Ref<BaseBlockCatalogItemValueObject> BaseItemSelectorItemRenderer::blockItem() const {
    return mEntry ? As<BaseBlockCatalogItemValueObject>(mEntry->pData) : nullptr;
}

Ref<WorldItemCatalogItemValueObject> BaseItemSelectorItemRenderer::worldItem() const {
    return mEntry ? As<WorldItemCatalogItemValueObject>(mEntry->pData) : nullptr;
}

Ref<UserPrefabValueObject> BaseItemSelectorItemRenderer::userPrefab() const {
    return mEntry ? As<UserPrefabValueObject>(mEntry->pData) : nullptr;
}

void BaseItemSelectorItemRenderer::OnInnerComponentsCreated() {
    mSelected = false;
    // Called directly because `setSelected(false)` would return early on a flag that is already
    // false, and the hook would not run for the new components.
    OnDeselect();
    if (pItemInfo) {
        SetData(pItemInfo, true);
    }
}

void BaseItemSelectorItemRenderer::OnSetData(const Value& data) {
    mEntry = data.asObjectOf<BaseItemSelectorItemData>();
    InnerOnSetdata(mEntry);
}

void BaseItemSelectorItemRenderer::OnClean() {
    mEntry = nullptr;
}

void BaseItemSelectorItemRenderer::OnInnerDispose() {
    pItemSelector = nullptr;
    mEntry = nullptr;
}

}  // namespace tl
