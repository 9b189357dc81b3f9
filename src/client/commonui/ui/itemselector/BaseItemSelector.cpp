/*
 * Keeps a row of selectable items in an ItemList and remembers which one is selected.
 * OnComponentsCreated binds the layout's parts and then fills the list from saved or default
 * values; later changes go mostly through AddOrSelect, which finds or inserts an entry, updates
 * the cells and announces the selection. Lookups go from entry to list record to visible cell, and
 * an entry scrolled out of view has no cell, so a missing one is a normal case. mSelected holds
 * the list's own entry object, which onListTap relies on when it compares by identity.
 */
#include "client/commonui/ui/itemselector/BaseItemSelector.h"

#include <utility>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/formats/items/ItemSelectorParser.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Scale9Image.h"

namespace tl {
namespace {

// Unwraps a list record; a null record gives a null entry, so callers can pass on the result of a
// failed lookup.
Ref<BaseItemSelectorItemData> EntryOf(const Ref<ItemListItemInfo>& record) {
    return record ? record->pData.asObjectOf<BaseItemSelectorItemData>() : nullptr;
}

bool IsFake(const Ref<BaseItemSelectorItemData>& entry) {
    return entry && As<FakeCatalogItemValueObject>(entry->pData);
}

}  // namespace

BaseItemSelector::BaseItemSelector() = default;

ClassOf<Object> BaseItemSelector::rendererClass() const {
    return ClassOf<Object>::Of<BaseItemSelectorItemRenderer>();
}

void BaseItemSelector::OnComponentsCreated() {
    DynamicSprite::OnComponentsCreated();
    // Signals left from an earlier run go back to the pool before new ones are taken.
    if (pItemClick) {
        CustomSignal<const Ref<BaseItemSelectorItemRenderer>&>::releaseSignal(pItemClick);
    }
    if (pItemSelectedChanged) {
        CustomSignal<>::releaseSignal(pItemSelectedChanged);
    }
    pItemClick = CustomSignal<const Ref<BaseItemSelectorItemRenderer>&>::getSignal();
    pItemSelectedChanged = CustomSignal<>::getSignal();
    pItemList = GetComponentByName<ItemList>("item_list");
    pBackground = GetComponentByName<Scale9Image>("background");
    pShopButton = GetComponentByName<BaseButton>("shop_button");
    pShopButtonNotificationIcon = GetComponentByName<NotificationIcon>("notification_icon");
    setNotificationVisible(false);
    if (pItemList) {
        // Every cell of the list learns its selector before startUpFill gives the list any data.
        for (const Ref<ItemRenderer>& renderer : pItemList->availableItems()) {
            if (const auto cell = As<BaseItemSelectorItemRenderer>(renderer)) {
                cell->pItemSelector = Ref<BaseItemSelector>(this);
            }
        }
        pItemList->setOnItemClick(Bind(this, &BaseItemSelector::onListTap));
        pItemList->onVisibleListChanged()->add(Bind(this, &BaseItemSelector::OnVisibleItemsChanged));
    }
    // Comes last because filling needs the bound list, and AddOrSelect may already dispatch the
    // selection signal.
    startUpFill();
}

// Saved values win even when they are an empty list; the defaults are used only when there are
// none at all.
void BaseItemSelector::startUpFill() {
    std::optional<std::vector<Ref<BaseItemSelectorItemData>>> entries = savedValues();
    if (!entries) {
        entries.emplace();
        for (const Ref<Object>& item : defaultValues()) {
            entries->push_back(New<BaseItemSelectorItemData>(item));
        }
    }
    Value list = Value::MakeList();
    for (const Ref<BaseItemSelectorItemData>& entry : *entries) {
        list.mutableList().push_back(Value(entry));
    }
    if (pItemList) {
        pItemList->FillWithData(list);
    }
    Ref<BaseItemSelectorItemData> first;
    // Prefers the first block: for the entries prefab, block, block it picks the second. With no
    // block in the list, the front entry is taken.
    for (const Ref<BaseItemSelectorItemData>& entry : *entries) {
        if (As<BaseBlockCatalogItemValueObject>(entry->pData)) {
            first = entry;
            break;
        }
    }
    if (!first && !entries->empty()) {
        first = entries->front();
    }
    if (first) {
        AddOrSelect(first);
    }
    // Handled after the first entry, so that an item chosen beforehand has the last word. It goes
    // through AddOrSelect, which inserts it if the list lacks it.
    const Ref<Object>& preselected = UserSessionHelper::pEditor->pPreselectedItem;
    if (preselected && IsValidForSelector(preselected)) {
        AddOrSelect(New<BaseItemSelectorItemData>(preselected));
    }
}

std::vector<Ref<BaseItemSelectorItemData>> BaseItemSelector::entries() const {
    std::vector<Ref<BaseItemSelectorItemData>> out;
    if (!pItemList) {
        return out;
    }
    for (const Ref<ItemListItemInfo>& record : pItemList->data()) {
        if (const Ref<BaseItemSelectorItemData> entry = EntryOf(record)) {
            out.push_back(entry);
        }
    }
    return out;
}

// Searches by identity first and by equals second. If two equal entries A and B are both in the
// list, asking for B gives B's record, not A's. Returns null for a null entry, a missing list or
// no match.
Ref<ItemListItemInfo> BaseItemSelector::recordOf(const Ref<BaseItemSelectorItemData>& entry) const {
    if (!pItemList || !entry) {
        return nullptr;
    }
    for (const Ref<ItemListItemInfo>& record : pItemList->data()) {
        if (EntryOf(record) == entry) {
            return record;
        }
    }
    for (const Ref<ItemListItemInfo>& record : pItemList->data()) {
        if (const Ref<BaseItemSelectorItemData> held = EntryOf(record); held && held->equals(entry)) {
            return record;
        }
    }
    return nullptr;
}

int32_t BaseItemSelector::IndexOf(const Ref<BaseItemSelectorItemData>& entry) const {
    const Ref<ItemListItemInfo> record = recordOf(entry);
    return record ? record->pIndex : -1;
}

bool BaseItemSelector::Contains(const Ref<BaseItemSelectorItemData>& entry) const {
    return recordOf(entry) != nullptr;
}

// Null means that the entry is not in the list or has no cell at the moment. The list needs no
// test of its own, since recordOf finds no record without one.
Ref<BaseItemSelectorItemRenderer>
BaseItemSelector::VisibleRendererOf(const Ref<BaseItemSelectorItemData>& entry) const {
    const Ref<ItemListItemInfo> record = recordOf(entry);
    if (!record || !pItemList->IsItemVisible(record)) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& renderer : pItemList->visibleItems()) {
        if (renderer->pItemInfo == record) {
            return As<BaseItemSelectorItemRenderer>(renderer);
        }
    }
    return nullptr;
}

// A negative index is ignored, so the -1 of a failed IndexOf can be passed straight in.
void BaseItemSelector::ScrollToIndex(int32_t index, bool animated) {
    if (pItemList && index >= 0) {
        if (const Ref<ItemListItemInfo> record = pItemList->GetItemInfoByIndex(index)) {
            // GoToItem's flag has the opposite sense: it is true for a jump without animation.
            pItemList->GoToItem(record, !animated);
        }
    }
}

void BaseItemSelector::InsertItem(const Ref<BaseItemSelectorItemData>& entry) {
    if (pItemList) {
        pItemList->UnshiftItem(Value(entry));
    }
}

// Makes sure an entry is in the list and, with select, makes it the current one. Returns its
// visible cell, or null when there is none or when an equal entry was already selected; that case
// sends no signal and only scrolls to the entry or repeats the fake tap.
Ref<BaseItemSelectorItemRenderer> BaseItemSelector::AddOrSelect(const Ref<BaseItemSelectorItemData>& entry, bool select,
                                                                bool fakeTap, int32_t index, bool shouldHighlight) {
    if (!entry || !pItemList) {
        return nullptr;
    }
    // Signal listeners may release the selector, so it is held until the end.
    Ref<BaseItemSelector> self(this);
    if (mSelected && mSelected->equals(entry)) {
        const Ref<BaseItemSelectorItemRenderer> renderer = VisibleRendererOf(mSelected);
        if (!renderer) {
            ScrollToIndex(IndexOf(mSelected), false);
        } else if (fakeTap && IsFake(mSelected)) {
            renderer->FakeTap();
        }
        return nullptr;
    }
    // Runs before the lookups below because it can remove records from the list, among them the
    // one of the current selection.
    applyBundleRule(entry);
    if (select && mSelected) {
        if (const Ref<BaseItemSelectorItemRenderer> renderer = VisibleRendererOf(mSelected)) {
            renderer->setSelected(false);
        }
    }
    Ref<ItemListItemInfo> record = recordOf(entry);
    const bool inserted = !record;
    if (inserted) {
        // An index of -1 leaves the place to InsertItem; other values name the position.
        if (index == -1) {
            InsertItem(entry);
        } else {
            pItemList->InsertItemAt(Value(entry), index);
        }
        // The insert calls give no record back, so it is looked up again.
        record = recordOf(entry);
    }
    // From here on the list's own object counts, which may be an earlier entry equal to the one
    // passed in.
    const Ref<BaseItemSelectorItemData> held = EntryOf(record);
    if (record && !pItemList->IsItemVisible(record)) {
        pItemList->GoToItem(record, false);
    }
    // May be null even after the scroll above. The selection is stored and announced all the same,
    // just without marking a cell.
    const Ref<BaseItemSelectorItemRenderer> renderer = VisibleRendererOf(held);
    if (select) {
        if (renderer) {
            renderer->setSelected(true);
            if (fakeTap && IsFake(held)) {
                renderer->FakeTap();
            }
            if (inserted && shouldHighlight) {
                renderer->Highlight();
            }
        }
        mSelected = held;
        if (pItemSelectedChanged) {
            pItemSelectedChanged->dispatch();
        }
    }
    return renderer;
}

// For an item whose bundle has a parent entry and hides the others, removes the bundle's other
// members from the list. With members 5, 6 and 7, adding 6 takes out 5 and 7. Other items leave
// the list as it is. AddOrSelect has already checked that the entry and the list exist.
void BaseItemSelector::applyBundleRule(const Ref<BaseItemSelectorItemData>& entry) {
    const auto item = As<BaseCatalogItemValueObject>(entry->pData);
    const Ref<BundleCatalogItemValueObject> bundle = item ? item->ParentBundle.lock() : nullptr;
    if (!bundle || !bundle->pParentEntry || !bundle->HideNonParents) {
        return;
    }
    std::vector<uint32_t> probeColors = BaseItemSelectorItemData::WHITE_COLOR();
    for (const auto& member : bundle->pEntries) {
        if (!member || !member->entity || member->entity->Id == item->Id) {
            continue;
        }
        if (const auto block = As<BaseBlockCatalogItemValueObject>(member->entity)) {
            probeColors = {block->HexColor};
        }
        const auto probe = New<BaseItemSelectorItemData>(member->entity, probeColors);
        for (const Ref<ItemListItemInfo>& record : pItemList->data()) {
            if (const Ref<BaseItemSelectorItemData> held = EntryOf(record); held && held->equals(probe)) {
                pItemList->RemoveItemInfo(record);
                // Stops at the first match, as removing a record changes the list being walked.
                break;
            }
        }
    }
}

// Puts an entry in the place of the selected one. If index 3 is selected, its entry is removed and
// the new one goes in at 3; without a selection the index stays -1. An entry equal to the selected
// one is only scrolled to.
void BaseItemSelector::OverwriteCurrentWith(const Ref<BaseItemSelectorItemData>& entry) {
    int32_t index = -1;
    if (mSelected) {
        // Must be read before RemoveEntry, after which the position can no longer be found.
        index = IndexOf(mSelected);
        if (mSelected->equals(entry)) {
            ScrollToIndex(index, true);
            return;
        }
        RemoveEntry(mSelected);
    }
    // Otherwise AddOrSelect would still take the removed entry for the current selection.
    mSelected = nullptr;
    AddOrSelect(entry, true, true, index, false);
}

// Takes the entry out of the list but leaves mSelected alone; a caller removing the selected entry
// has to reset it.
void BaseItemSelector::RemoveEntry(const Ref<BaseItemSelectorItemData>& entry) {
    if (const Ref<ItemListItemInfo> record = recordOf(entry)) {
        pItemList->RemoveItemInfo(record);
    }
}

// Returns the first match in list order, or null. Entries without content are skipped because
// isInstance needs an object to look at.
Ref<BaseItemSelectorItemData> BaseItemSelector::GetItemDataByContent(const ClassOf<Object>& clazz) const {
    if (!pItemList) {
        return nullptr;
    }
    for (const Ref<ItemListItemInfo>& record : pItemList->data()) {
        const Ref<BaseItemSelectorItemData> entry = EntryOf(record);
        if (entry && entry->pData && clazz.isInstance(*entry->pData)) {
            return entry;
        }
    }
    return nullptr;
}

// The 64-bit result keeps -1, for no selection, apart from every 32-bit colour value.
int64_t BaseItemSelector::currentColor() const {
    return mSelected ? mSelected->firstColor() : -1;
}

// Gives each visible cell its present record again, so that changes inside the data show without
// refilling the list. Cells without a record are passed over.
void BaseItemSelector::Refresh() {
    if (!pItemList) {
        return;
    }
    for (const Ref<ItemRenderer>& renderer : pItemList->visibleItems()) {
        if (renderer->pItemInfo) {
            renderer->SetData(renderer->pItemInfo, true);
        }
    }
}

void BaseItemSelector::setNotificationVisible(bool visible) {
    if (pShopButtonNotificationIcon) {
        pShopButtonNotificationIcon->setVisible(visible);
    }
}

// Tapping another entry does not select it here: blocks and prefabs send their game action, and
// pItemClick tells the listeners, who decide what follows. Tapping the selected entry just renews
// its mark.
void BaseItemSelector::onListTap(const Ref<ItemRenderer>& tapped) {
    const auto renderer = As<BaseItemSelectorItemRenderer>(tapped);
    if (!renderer) {
        return;
    }
    Ref<BaseItemSelector> self(this);
    const Ref<BaseItemSelectorItemData> entry = renderer->entry();
    if (entry && entry == mSelected) {
        if (const Ref<BaseItemSelectorItemRenderer> shown = VisibleRendererOf(mSelected)) {
            // Clearing comes before marking, so when both are the same cell it ends up selected.
            shown->setSelected(false);
        }
        renderer->setSelected(true);
        mSelected = entry;
    } else if (entry && As<BaseBlockCatalogItemValueObject>(entry->pData)) {
        GameAction::SELECT_BLOCK->Dispatch();
    } else if (entry && As<UserPrefabValueObject>(entry->pData)) {
        GameAction::SELECT_PREFAB->Dispatch();
    }
    if (pItemClick) {
        pItemClick->dispatch(renderer);
    }
}

Bytes BaseItemSelector::ToByteArray(const Ref<Object>& gameObject, const Ref<ChunkManager>& chunkManager) const {
    return ItemSelectorParser::ToByteArray(gameObject, chunkManager);
}

std::optional<std::vector<Ref<BaseItemSelectorItemData>>> BaseItemSelector::FromByteArray(const Bytes& bytes) {
    return ItemSelectorParser::FromByteArray(bytes);
}

void BaseItemSelector::OnUpdate(double time, double deltaTime) {
    if (pItemList) {
        pItemList->Update(time, deltaTime);
    }
}

// The signal members are cleared after their release because onListTap and AddOrSelect test them
// before dispatching.
void BaseItemSelector::OnDispose() {
    if (pItemClick) {
        CustomSignal<const Ref<BaseItemSelectorItemRenderer>&>::releaseSignal(pItemClick);
        pItemClick = nullptr;
    }
    if (pItemSelectedChanged) {
        CustomSignal<>::releaseSignal(pItemSelectedChanged);
        pItemSelectedChanged = nullptr;
    }
    mSelected = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl
