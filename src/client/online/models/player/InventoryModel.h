#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/CustomSignal.h"

namespace tl {

class BaseCatalogItemValueObject;
class GameAction;
class Value;
class WireObject;

/// One holding of the player: a catalogue id with its amount, times and inventory type.
class UserInventoryEntryValueObject final : public virtual Object {
public:
    /// A permanent entry of that id and amount, gotten now.
    static Ref<UserInventoryEntryValueObject> CreateFrom(std::string_view id, int32_t amount = 1);

    std::string pCatalogId;
    /// Milliseconds UTC of when the entry was first gotten.
    double pGottenOn = 0;
    /// Milliseconds UTC of the last use; 0 when never used. Browsers sort owned items by it.
    double pUsedOn = 0;
    int32_t pAmount = 1;
    int32_t pInventoryType = 0;
};

/// What the player owns, by catalogue text id: the permanent holdings that the server keeps, and temporary ones
/// that last a game session or one life of the player's robot. A holding whose amount is spent is not owned.
class InventoryModel final : public virtual Object {
public:
    static constexpr int32_t TYPE_PERMANENT = 0;
    static constexpr int32_t TYPE_SESSION = 1;
    static constexpr int32_t TYPE_LIFE = 2;

    using Entries = std::map<std::string, Ref<UserInventoryEntryValueObject>, std::less<>>;

    InventoryModel();

    /// Permanent entries.
    Entries EntriesByCatalogId;
    /// Entries of the session and of the life.
    Entries TemporaryEntriesByCatalogId;
    /// Dispatched with the catalogue id of a change, or none after a bulk removal, while it has listeners.
    Ref<CustomSignal<const std::optional<std::string>&>> Changed;

    /// The permanent entry, else the temporary one, else null.
    Ref<UserInventoryEntryValueObject> GetEntryById(std::string_view id) const;
    /// The amount held over both parts; 0 when none.
    int32_t GetAmount(std::string_view id) const;
    /// Whether some amount of the id is held.
    bool HasKey(std::string_view id) const;
    /// Adds to the holding of the entry's id and inventory type, or stores a new holding.
    void AddValue(const Ref<UserInventoryEntryValueObject>& entry);
    /// Adds an amount of the item gotten now; a bundle then adds one of each of its entries.
    void AddItem(const Ref<BaseCatalogItemValueObject>& catalogItem, int32_t amount = 1,
                 int32_t inventoryType = TYPE_PERMANENT);
    /// Adds an amount of an id gotten now; for callers that have no catalogue item.
    void AddItem(std::string_view id, int32_t amount = 1, int32_t inventoryType = TYPE_PERMANENT);
    /// Adds the granted items of a buy or claim reply ("mi") as permanent holdings.
    void AddFromPurchase(const WireObject& reply);
    /// Adds the holdings of "i" of the user data reply with the given type.
    void FillWith(const WireObject& reply, int32_t inventoryType = TYPE_PERMANENT);
    /// Takes an amount from the holding of that type (else from the one held); a spent holding goes.
    void Consume(std::string_view catalogId, int32_t amount = 1, int32_t inventoryType = TYPE_PERMANENT);
    /// Sets the amount of a holding, making one of that type when none is held; 0 or less removes it.
    void SetAmountOf(std::string_view id, int32_t amount, int32_t inventoryType = TYPE_PERMANENT);
    /// The owned items of a catalogue, in catalogue order, appended to `out` (a new list when null) until `max`
    /// were taken.
    template <class Catalog, class Item = typename std::decay_t<
                                 decltype(std::declval<Catalog>().valueObjects())>::value_type::element_type>
    std::vector<Ref<Item>> GetValueObjectsByCatalog(const Catalog& catalogCollection,
                                                    std::vector<Ref<Item>>* out = nullptr,
                                                    int32_t max = INT32_MAX) const {
        std::vector<Ref<Item>> owned = out ? *out : std::vector<Ref<Item>>();
        int32_t taken = 0;
        for (const Ref<Item>& item : catalogCollection.valueObjects()) {
            if (taken >= max) {
                break;
            }
            if (item && HasKey(item->Id)) {
                owned.push_back(item);
                ++taken;
            }
        }
        if (out) {
            *out = owned;
        }
        return owned;
    }
    /// Marks an item (and the parent of a skin) as used now.
    void UpdateUsedOnTime(const Ref<BaseCatalogItemValueObject>& item);
    /// Drops every temporary holding; the scene manager calls it at every change.
    void CleanTemporaryInventory();
    /// The logout: both parts emptied, no signal.
    void Clean();

private:
    Entries& partOf(int32_t type);
    void dispatchChanged(const std::optional<std::string>& id);
    void onRoundEnd(const Ref<GameAction>& action, const Value& params);
    void onPlayerDeath(const Ref<GameAction>& action, const Value& params);
};

}  // namespace tl
