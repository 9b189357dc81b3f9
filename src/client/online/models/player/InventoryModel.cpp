/*
 * Keeps the player's holdings in two maps keyed by catalogue id, one permanent and one temporary,
 * and tells listeners of `Changed` when they alter. Server replies, purchases and catalogue items
 * are turned into entries and meet in `AddValue`, which merges them by id. Reads look at both
 * maps, so a caller need not know where a holding sits. Round end empties the temporary map and
 * player death removes the entries of the life type from it. Since filling adds to what is there,
 * the model has to be emptied before a full reply is loaded again.
 */
#include "client/online/models/player/InventoryModel.h"

#include "base/Value.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

// The purchase reply and the user data reply name the same things differently: an amount is "co"
// in the first and "c" in the second, so the two sets of keys can't be swapped.
constexpr std::string_view KEY_PURCHASED_ITEMS = "mi";
constexpr std::string_view KEY_PURCHASED_ID = "id";
constexpr std::string_view KEY_PURCHASED_AMOUNT = "co";
constexpr std::string_view KEY_ITEMS = "i";
constexpr std::string_view KEY_ITEM_ID = "euid";
constexpr std::string_view KEY_ITEM_GOTTEN_ON = "go";
constexpr std::string_view KEY_ITEM_USED_ON = "uo";
constexpr std::string_view KEY_ITEM_AMOUNT = "c";

double NowUtc() {
    return SFSConnection::GetLocalUtcTime();
}

Ref<UserInventoryEntryValueObject> MakeEntry(std::string_view id, int32_t amount, int32_t type, double gottenOn,
                                             double usedOn) {
    auto entry = New<UserInventoryEntryValueObject>();
    entry->pCatalogId = std::string(id);
    entry->pAmount = amount;
    entry->pInventoryType = type;
    entry->pGottenOn = gottenOn;
    entry->pUsedOn = usedOn;
    return entry;
}

Ref<UserInventoryEntryValueObject> Find(const InventoryModel::Entries& entries, std::string_view id) {
    // The map's transparent comparator (`std::less<>`) lets a `string_view` be looked up without
    // building a `std::string`.
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : found->second;
}

}  // namespace

// The entry starts with a use time of 0, which means never used; the `AddItem` overload that takes
// an id stamps both times with the present instead.
Ref<UserInventoryEntryValueObject> UserInventoryEntryValueObject::CreateFrom(std::string_view id, int32_t amount) {
    return MakeEntry(id, amount, InventoryModel::TYPE_PERMANENT, NowUtc(), 0);
}

InventoryModel::InventoryModel() : Changed(CustomSignal<const std::optional<std::string>&>::getSignal()) {
    // The observers capture a weak reference, so registering them on the global actions doesn't
    // keep the model alive. Once the model is gone `lock` yields null and the action is ignored.
    const Weak<InventoryModel> weak(Ref<InventoryModel>(this));
    GameAction::ROUND_END->Register(GameAction::Observer([weak](const Ref<GameAction>& action, const Value& params) {
        if (Ref<InventoryModel> model = weak.lock()) {
            model->onRoundEnd(action, params);
        }
    }));
    GameAction::PLAYER_DEATH->Register(GameAction::Observer([weak](const Ref<GameAction>& action, const Value& params) {
        if (Ref<InventoryModel> model = weak.lock()) {
            model->onPlayerDeath(action, params);
        }
    }));
}

// Session and life entries share the temporary map, and any type other than `TYPE_PERMANENT` leads
// there. That is why `onPlayerDeath` has to check the type of each entry.
InventoryModel::Entries& InventoryModel::partOf(int32_t type) {
    return type == TYPE_PERMANENT ? EntriesByCatalogId : TemporaryEntriesByCatalogId;
}

void InventoryModel::dispatchChanged(const std::optional<std::string>& id) {
    if (!Changed->isEmpty()) {
        Changed->dispatch(id);
    }
}

// Hands out the stored entry itself and not a copy, so a caller that writes to it changes the
// inventory without a signal.
Ref<UserInventoryEntryValueObject> InventoryModel::GetEntryById(std::string_view id) const {
    if (Ref<UserInventoryEntryValueObject> permanent = Find(EntriesByCatalogId, id)) {
        return permanent;
    }
    return Find(TemporaryEntriesByCatalogId, id);
}

int32_t InventoryModel::GetAmount(std::string_view id) const {
    int32_t amount = 0;
    for (const Entries* part : {&EntriesByCatalogId, &TemporaryEntriesByCatalogId}) {
        // Amounts of 0 or less are left out so that they can't reduce the other part: 2 permanent
        // and 3 temporary give 5, while 2 permanent and -1 temporary give 2.
        if (const Ref<UserInventoryEntryValueObject> entry = Find(*part, id); entry && entry->pAmount > 0) {
            amount += entry->pAmount;
        }
    }
    return amount;
}

bool InventoryModel::HasKey(std::string_view id) const {
    return GetAmount(id) > 0;
}

void InventoryModel::AddValue(const Ref<UserInventoryEntryValueObject>& entry) {
    if (!entry) {
        return;
    }
    // A holding joins only one of its own type: a permanent grant must outlive the round, a session gain must not.
    Entries& part = partOf(entry->pInventoryType);
    // A top-up sums the amounts and keeps the first `pGottenOn`, but moves `pUsedOn` to the time
    // of the new gain. Holding 2 and adding 3 leaves one entry of 5.
    if (Ref<UserInventoryEntryValueObject> held = Find(part, entry->pCatalogId)) {
        held->pAmount += entry->pAmount;
        held->pUsedOn = entry->pGottenOn;
    } else {
        // A new entry is built from the given one, so later changes to the caller's object don't
        // reach the inventory.
        part.emplace(entry->pCatalogId, MakeEntry(entry->pCatalogId, entry->pAmount, entry->pInventoryType,
                                                  entry->pGottenOn, entry->pUsedOn));
    }
    dispatchChanged(entry->pCatalogId);
}

void InventoryModel::AddItem(std::string_view id, int32_t amount, int32_t inventoryType) {
    // One clock reading serves for both times, so a new entry has equal gotten and used times.
    const double now = NowUtc();
    AddValue(MakeEntry(id, amount, inventoryType, now, now));
}

void InventoryModel::AddItem(const Ref<BaseCatalogItemValueObject>& catalogItem, int32_t amount,
                             int32_t inventoryType) {
    if (!catalogItem) {
        return;
    }
    // The bundle is itself recorded as a holding with the full amount, before its contents. The
    // contents get 1 each whatever the amount: adding 3 of a bundle with two different entries
    // gives 3 of the bundle and 1 of each entry. They go in by id, so a bundle inside a bundle is
    // not opened, and each call sends its own signal.
    AddItem(catalogItem->Id, amount, inventoryType);
    if (const auto bundle = As<BundleCatalogItemValueObject>(catalogItem)) {
        for (const Ref<BundleCatalogItemEntry>& content : bundle->pEntries) {
            AddItem(content->Id, 1, inventoryType);
        }
    }
}

void InventoryModel::AddFromPurchase(const WireObject& reply) {
    if (!reply.containsKey(KEY_PURCHASED_ITEMS)) {
        return;
    }
    for (const WireValue& element : reply.getArray(KEY_PURCHASED_ITEMS)) {
        const WireObject& granted = element.asObject();
        const std::string& id = granted.getText(KEY_PURCHASED_ID);
        if (!id.empty()) {
            AddValue(UserInventoryEntryValueObject::CreateFrom(id, granted.getInt(KEY_PURCHASED_AMOUNT)));
        }
    }
}

// Amounts are added to what is already held, not put in its place. Loading a reply with 3 of an id
// twice without `Clean` in between gives 6.
void InventoryModel::FillWith(const WireObject& reply, int32_t inventoryType) {
    if (!reply.containsKey(KEY_ITEMS)) {
        return;
    }
    for (const WireValue& element : reply.getArray(KEY_ITEMS)) {
        const WireObject& held = element.asObject();
        const std::string& id = held.getText(KEY_ITEM_ID);
        // An element without an id has no key to be stored under, so it is passed over and the
        // rest of the reply still counts.
        if (id.empty()) {
            continue;
        }
        AddValue(MakeEntry(id, held.getInt(KEY_ITEM_AMOUNT), inventoryType,
                           static_cast<double>(held.getLong(KEY_ITEM_GOTTEN_ON)),
                           static_cast<double>(held.getLong(KEY_ITEM_USED_ON))));
    }
}

void InventoryModel::Consume(std::string_view catalogId, int32_t amount, int32_t inventoryType) {
    // `part` is a pointer because it may be switched to the other map below; the erase must act on
    // the map where the entry was found.
    Entries* part = &partOf(inventoryType);
    Ref<UserInventoryEntryValueObject> entry = Find(*part, catalogId);
    if (!entry) {
        // The caller named the other part: take it from where the holding is, so that nothing spent stays owned.
        part = &partOf(inventoryType == TYPE_PERMANENT ? TYPE_SESSION : TYPE_PERMANENT);
        entry = Find(*part, catalogId);
    }
    if (!entry) {
        return;
    }
    entry->pAmount -= amount;
    // An entry at 0 or below is removed, not kept: taking 2 from a holding of 2 erases it, taking
    // 1 leaves 1. The signal follows the removal, so listeners see the final state.
    if (entry->pAmount <= 0) {
        part->erase(part->find(catalogId));
    }
    dispatchChanged(std::string(catalogId));
}

void InventoryModel::SetAmountOf(std::string_view id, int32_t amount, int32_t inventoryType) {
    Ref<UserInventoryEntryValueObject> entry = GetEntryById(id);
    if (!entry) {
        // With nothing held, the entry is stored first even for an amount of 0 or less; the
        // removal step below then takes it out again, and the signal is still sent.
        entry = MakeEntry(id, amount, inventoryType, NowUtc(), 0);
        partOf(inventoryType).emplace(std::string(id), entry);
    }
    entry->pAmount = amount;
    if (amount <= 0) {
        Entries& part = partOf(inventoryType);
        if (const auto found = part.find(id); found != part.end()) {
            part.erase(found);
        }
    }
    dispatchChanged(std::string(id));
}

void InventoryModel::UpdateUsedOnTime(const Ref<BaseCatalogItemValueObject>& item) {
    if (!item) {
        return;
    }
    const double now = NowUtc();
    if (Ref<UserInventoryEntryValueObject> entry = GetEntryById(item->Id)) {
        entry->pUsedOn = now;
    }
    // A skin also stamps the item it belongs to, with the same time. The parent is stamped even
    // when the skin itself has no entry. No signal is sent for use times.
    if (const auto skin = As<MeshSkinCatalogItemValueObject>(item); skin && skin->ParentSkinneableItem) {
        if (Ref<UserInventoryEntryValueObject> parent = GetEntryById(skin->ParentSkinneableItem->Id)) {
            parent->pUsedOn = now;
        }
    }
}

void InventoryModel::CleanTemporaryInventory() {
    // Removes session and life entries alike; the empty id tells listeners that no single item is
    // meant and they should look at everything again.
    TemporaryEntriesByCatalogId = Entries();
    dispatchChanged(std::nullopt);
}

void InventoryModel::Clean() {
    EntriesByCatalogId = Entries();
    TemporaryEntriesByCatalogId = Entries();
}

void InventoryModel::onRoundEnd(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    CleanTemporaryInventory();
}

void InventoryModel::onPlayerDeath(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    // Session entries survive a death and stay until the temporary map is emptied. The signal goes
    // out even if nothing was removed.
    std::erase_if(TemporaryEntriesByCatalogId,
                  [](const auto& held) { return held.second->pInventoryType == TYPE_LIFE; });
    dispatchChanged(std::nullopt);
}

}  // namespace tl
