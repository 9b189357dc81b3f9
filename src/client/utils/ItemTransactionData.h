#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class UserContentValueObject;
class UserPrefabValueObject;

/// The verdict of what the player can do with one catalogue item (or one player prefab) right now: in use, owned,
/// for sale, locked, craftable or upgradeable, and why not. Each item keeps one and processes it again at every
/// query, so a holder sees it change.
class ItemTransactionData final : public virtual Object {
public:
    static constexpr int32_t TYPE_IN_USE = -2;
    static constexpr int32_t TYPE_OWNED = -1;
    static constexpr int32_t TYPE_AVAILABLE_TO_BUY = 0;
    static constexpr int32_t TYPE_LOCKED = 2;
    static constexpr int32_t TYPE_AVAILABLE_TO_CRAFT = 3;
    static constexpr int32_t TYPE_AVAILABLE_TO_UPGRADE = 4;

    static constexpr int32_t SUB_TYPE_ENOUGH_MONEY = 0;
    static constexpr int32_t SUB_TYPE_NOT_ENOUGH_MONEY = 1;
    static constexpr int32_t SUB_TYPE_LOCKED_BY_LEVEL = 2;
    static constexpr int32_t SUB_TYPE_LOCKED_BY_VIP = 3;
    static constexpr int32_t SUB_TYPE_NOT_ENOUGH_HARD_CURRENCY = 4;
    static constexpr int32_t SUB_TYPE_LOCKED_BY_CONTENT_QUANTITY = 5;
    static constexpr int32_t SUB_TYPE_ENOUGH_MATERIALS = 6;
    static constexpr int32_t SUB_TYPE_NOT_ENOUGH_MATERIALS = 7;
    static constexpr int32_t SUB_TYPE_NOT_ENOUGH_MINING_TOKENS = 8;
    static constexpr int32_t SUB_TYPE_ENOUGH_WHEEL_TICKETS = 9;
    static constexpr int32_t SUB_TYPE_NOT_ENOUGH_WHEEL_TICKETS = 10;
    static constexpr int32_t SUB_TYPE_LOCKED_BY_PLATFORM = 11;

    /// The item judged last; the item owns its verdict, so this points up.
    Weak<BaseCatalogItemValueObject> pItem;
    Weak<UserPrefabValueObject> pPrefab;
    int32_t pType = TYPE_AVAILABLE_TO_BUY;
    int32_t pSubType = SUB_TYPE_ENOUGH_MONEY;
    bool pIsVip = false;

    /// Judges a catalogue item; `extraData` is the robot or world being edited, or null.
    void Process(const Ref<BaseCatalogItemValueObject>& item, const Ref<UserContentValueObject>& extraData = nullptr);
    /// Judges a player prefab: owned when it is the player's own, else in use.
    void ProcessPrefab(const Ref<UserPrefabValueObject>& prefab);

    /// The shared records of a shortfall with no item: coins, diamonds, wheel tickets.
    static const Ref<ItemTransactionData>& GetGenericNoMoney();
    static const Ref<ItemTransactionData>& GetGenericNoHard();
    static const Ref<ItemTransactionData>& GetGenericNoWheelTicket();

    /// The localised text that explains a refusal, or none.
    std::optional<std::string> GetLockedReason() const;
    /// Opens the popup that explains a refusal; nothing for the combinations that need none.
    void ShowFeedback() const;

private:
    static bool IsInUse(const Ref<BaseCatalogItemValueObject>& item, const Ref<UserContentValueObject>& extraData);
    static bool IsOwned(const Ref<BaseCatalogItemValueObject>& item);
    void processForSale(const Ref<BaseCatalogItemValueObject>& item);
    void processLocked(const Ref<BaseCatalogItemValueObject>& item);
};

}  // namespace tl
