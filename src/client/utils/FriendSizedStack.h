#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

class IFriend;

/// A bounded list of platform profiles: once full, each new profile replaces the oldest slot in turn. The social
/// model keeps the players recently met in a game room this way.
class FriendSizedStack final : public IDisposable {
public:
    explicit FriendSizedStack(int32_t capacity) : mCapacity(capacity) {}

    /// Appends while there is room, else puts the profile in the slot at the replacement index and advances it.
    /// No duplicate check: the owner asks `ItExists` first.
    void Add(Ref<IFriend> profile);
    /// Whether a held profile has this profile id.
    bool ItExists(std::string_view profileId) const;
    /// The list itself, not a copy.
    std::vector<Ref<IFriend>>& GetStack() noexcept { return mStack; }
    /// Empties the list and resets the replacement index; the stack stays usable.
    void Dispose() override;

    int32_t capacity() const noexcept { return mCapacity; }

private:
    std::vector<Ref<IFriend>> mStack;
    int32_t mCapacity;
    int32_t mReplaceIndex = 0;
};

}  // namespace tl
