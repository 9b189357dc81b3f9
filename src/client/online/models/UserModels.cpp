/*
 * Keeps the player's holdings and creation records in memory and answers queries on them. The
 * inventory splits its entries over a permanent and a temporary map by type; the reads by id look
 * in both, while adding and consuming touch just the map chosen by the type. Creations are held in
 * two independent ways, as records in the collections and as counts per content group, and
 * changing one does not update the other.
 */
#include <algorithm>

#include "client/online/models/GameModels.h"
#include "client/online/models/HalvaneModel.h"
#include "client/online/models/InventoryModel.h"
#include "client/online/models/MiningUserModel.h"
#include "client/online/models/UserContentModel.h"
#include "client/online/models/UserCurrencyModel.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/UserProgressionModel.h"
#include "client/online/models/UserSessionModel.h"
#include "client/online/models/VipModel.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

Ref<UserModel> GameModels::pUser;

UserModel::UserModel()
    : Halvane(New<HalvaneModel>()), Session(New<UserSessionModel>()), Currency(New<UserCurrencyModel>()),
      Inventory(New<InventoryModel>()), Progression(New<UserProgressionModel>()), Content(New<UserContentModel>()),
      Vip(New<VipModel>()), MiningData(New<MiningUserModel>()) {}

UserCurrencyModel::UserCurrencyModel() : Values(New<KeyValueCollection>()) {}

UserContentModel::UserContentModel() : Vehicles(New<UserContentCollection>()), Photos(New<UserContentCollection>()) {}

// A group without a count is left alone, so counts do not go negative here: 2 becomes 1, then 1
// becomes 0 and the entry is erased.
void UserContentModel::DecreaseContentCreated(int32_t group) {
    auto found = mCreatedCounts.find(group);
    if (found == mCreatedCounts.end()) {
        return;
    }
    if (--found->second <= 0) {
        mCreatedCounts.erase(found);
    }
}

Ref<UserContentValueObject> UserContentCollection::Get(int32_t contentId) const {
    for (const auto& record : mRecords) {
        if (record->ContentId == contentId) {
            return record;
        }
    }
    return nullptr;
}

void UserContentCollection::Add(const Ref<UserContentValueObject>& record) {
    // Null is refused because Get and Remove dereference each held record.
    if (!record) {
        return;
    }
    // Removing first keeps content ids unique; a replaced record moves to the end of the list, and
    // mTotal is not touched.
    Remove(record->ContentId);
    mRecords.push_back(record);
}

bool UserContentCollection::Remove(int32_t contentId) {
    return std::erase_if(mRecords, [contentId](const auto& record) { return record->ContentId == contentId; }) > 0;
}

int32_t UserContentModel::GetCreatedContentCountOf(int32_t group) const {
    const auto found = mCreatedCounts.find(group);
    return found == mCreatedCounts.end() ? 0 : found->second;
}

void UserContentModel::SetCreatedContentCountOf(int32_t group, int32_t count) {
    mCreatedCounts[group] = count;
}

// The depth can only grow: after 12, a report of 8 leaves 12, and a negative first report leaves
// 0.
void MiningUserModel::ReportDepth(int32_t depth) {
    mDeepestMined = std::max(mDeepestMined, depth);
}

// Types other than TYPE_PERMANENT share the temporary map, so an id has at most one temporary
// entry for round and life together.
std::map<std::string, Ref<UserInventoryEntryValueObject>, std::less<>>& InventoryModel::partOf(int32_t type) {
    return type == TYPE_PERMANENT ? mPermanent : mTemporary;
}

const std::map<std::string, Ref<UserInventoryEntryValueObject>, std::less<>>&
InventoryModel::partOf(int32_t type) const {
    return type == TYPE_PERMANENT ? mPermanent : mTemporary;
}

bool InventoryModel::HasKey(std::string_view id) const {
    // std::less<> lets the maps compare a string_view directly, so the lookups build no
    // std::string.
    return mPermanent.contains(id) || mTemporary.contains(id);
}

Ref<UserInventoryEntryValueObject> InventoryModel::GetEntryById(std::string_view id) const {
    if (const auto found = mPermanent.find(id); found != mPermanent.end()) {
        return found->second;
    }
    if (const auto found = mTemporary.find(id); found != mTemporary.end()) {
        return found->second;
    }
    return nullptr;
}

// Sums both parts, unlike GetEntryById, which stops at the permanent entry: 3 permanent and 2
// temporary give 5.
int32_t InventoryModel::GetAmount(std::string_view id) const {
    int32_t amount = 0;
    if (const auto found = mPermanent.find(id); found != mPermanent.end()) {
        amount += found->second->pAmount;
    }
    if (const auto found = mTemporary.find(id); found != mTemporary.end()) {
        amount += found->second->pAmount;
    }
    return amount;
}

void InventoryModel::AddItem(std::string_view id, int32_t amount, int32_t type) {
    auto& part = partOf(type);
    auto found = part.find(id);
    if (found != part.end()) {
        // An existing entry keeps its own times and type; just the amount changes.
        found->second->pAmount += amount;
        return;
    }
    auto entry = New<UserInventoryEntryValueObject>();
    entry->pCatalogId = std::string(id);
    entry->pAmount = amount;
    entry->pInventoryType = type;
    part.emplace(std::string(id), std::move(entry));
}

void InventoryModel::Consume(std::string_view id, int32_t amount, int32_t type) {
    auto& part = partOf(type);
    auto found = part.find(id);
    if (found == part.end()) {
        return;
    }
    found->second->pAmount -= amount;
    // Taking more than is held is not refused: 3 minus 5 gives -2 and the entry goes, with no rest
    // taken from the other part.
    if (found->second->pAmount <= 0) {
        part.erase(found);
    }
}

void InventoryModel::CleanTemporaryInventory() {
    mTemporary.clear();
}

}  // namespace tl
