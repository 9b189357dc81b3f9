/*
 * Keeps the state of one active quest and tells listeners when its progress or its catalogue item
 * changes. The item is resolved lazily from the id and cached; changing either the item or the id
 * resets the record. State is written before the signal goes out, so listeners read the new
 * values.
 */
#include "client/managers/quest/UserQuestValueObject.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/QuestsCatalogItemCollection.h"

namespace tl {

bool UserQuestValueObject::IsComplete() {
    const Ref<QuestsCatalogItemValueObject>& item = catalogItem();
    return item && mProgress >= item->ConditionValue;
}

void UserQuestValueObject::AddProgress(int32_t amount) {
    mProgress += amount;
    signalChange(ACTION_PROGRESS_CHANGE);
}

void UserQuestValueObject::SetProgress(int32_t value) {
    mProgress = value;
    signalChange(ACTION_PROGRESS_CHANGE);
}

const Ref<QuestsCatalogItemValueObject>& UserQuestValueObject::catalogItem() {
    if (!mCatalogItem) {
        // A failed lookup leaves the cache null, so the next call asks the catalogue again.
        mCatalogItem = CatalogsModel::pQuestsCatalog->GetValueObject(pUniqueId);
    }
    return mCatalogItem;
}

void UserQuestValueObject::setCatalogItem(const Ref<QuestsCatalogItemValueObject>& item) {
    if (item == mCatalogItem) {
        return;
    }
    mCatalogItem = item;
    pIsNew = true;
    mProgress = 0;
    pClaimed = false;
    pBeingProcessed = false;
    // A null item leaves the id alone; SetAs relies on this to keep the id it has just stored.
    if (item) {
        pUniqueId = item->UniqueId;
    }
    signalChange(ACTION_CATALOG_CHANGE);
}

void UserQuestValueObject::SetAs(int32_t uniqueId) {
    pUniqueId = uniqueId;
    // With no cached item, setCatalogItem(nullptr) would see no difference and return early, so
    // the reset and the signal are done here.
    if (!mCatalogItem) {
        // Reset as a change of item does, though none was resolved yet.
        pIsNew = true;
        mProgress = 0;
        pClaimed = false;
        pBeingProcessed = false;
        signalChange(ACTION_CATALOG_CHANGE);
        return;
    }
    setCatalogItem(nullptr);
}

const Ref<UserQuestValueObject::ChangeSignal>& UserQuestValueObject::changeSignal() {
    if (!mChangeSignal) {
        mChangeSignal = ChangeSignal::getSignal();
    }
    return mChangeSignal;
}

void UserQuestValueObject::Dispose() {
    if (mChangeSignal) {
        ChangeSignal::releaseSignal(mChangeSignal);
        mChangeSignal = nullptr;
    }
}

void UserQuestValueObject::signalChange(int32_t reason) {
    if (mChangeSignal && !mChangeSignal->isEmpty()) {
        // Holds a reference to this record until the dispatch ends, even if a listener drops its
        // own.
        Ref<UserQuestValueObject> self(this);
        mChangeSignal->dispatch(self, reason);
    }
}

}  // namespace tl
