#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

/// One holding of the player: a catalogue id with its amount and times.
class UserInventoryEntryValueObject final : public virtual Object {
public:
    std::string pCatalogId;
    /// Milliseconds UTC of when the entry was gotten.
    double pGottenOn = 0;
    /// Milliseconds UTC of the last use; 0 when never used.
    double pUsedOn = 0;
    int32_t pAmount = 1;
    int32_t pInventoryType = 0;
};

/// The player's holdings by catalogue text id: permanent ones and temporary ones of the round or the life.
class InventoryModel final : public virtual Object {
public:
    static constexpr int32_t TYPE_PERMANENT = 0;
    static constexpr int32_t TYPE_SESSION = 1;
    static constexpr int32_t TYPE_LIFE = 2;

    bool HasKey(std::string_view id) const;
    /// The permanent entry, else the temporary one, else null.
    Ref<UserInventoryEntryValueObject> GetEntryById(std::string_view id) const;
    int32_t GetAmount(std::string_view id) const;
    /// Adds to the entry of that id and type, making it when needed.
    void AddItem(std::string_view id, int32_t amount, int32_t type);
    /// Takes an amount from the entry of that id and type; an entry that reaches 0 goes.
    void Consume(std::string_view id, int32_t amount, int32_t type);
    /// Drops every temporary entry (of the round or of the life); the scene manager calls it at every change.
    void CleanTemporaryInventory();

private:
    std::map<std::string, Ref<UserInventoryEntryValueObject>, std::less<>>& partOf(int32_t type);
    const std::map<std::string, Ref<UserInventoryEntryValueObject>, std::less<>>& partOf(int32_t type) const;

    std::map<std::string, Ref<UserInventoryEntryValueObject>, std::less<>> mPermanent;
    std::map<std::string, Ref<UserInventoryEntryValueObject>, std::less<>> mTemporary;
};

}  // namespace tl
