/*
 * A bounded list that appends until it is full and then overwrites its slots in turn; the
 * replacement index moves only on an overwrite, so it points at the oldest profile.
 */
#include "client/utils/FriendSizedStack.h"

#include "client/social/IFriend.h"

namespace tl {

void FriendSizedStack::Add(Ref<IFriend> profile) {
    if (mCapacity <= 0) {
        // A stack without room holds nothing; there is no slot to replace.
        return;
    }
    if (static_cast<int64_t>(mStack.size()) < mCapacity) {
        mStack.push_back(std::move(profile));
        return;
    }
    // With capacity 3 and A, B, C held, D takes slot 0, E slot 1, F slot 2 and G slot 0 again.
    // Slot order is therefore not age order once replacing has begun.
    mStack[static_cast<size_t>(mReplaceIndex)] = std::move(profile);
    mReplaceIndex = (mReplaceIndex + 1) % mCapacity;
}

bool FriendSizedStack::ItExists(std::string_view profileId) const {
    for (const Ref<IFriend>& profile : mStack) {
        // `Add` accepts a null profile, so the entry is tested before its id is read.
        if (profile && profile->profileId() == profileId) {
            return true;
        }
    }
    return false;
}

void FriendSizedStack::Dispose() {
    // The index goes back to 0 with the list, because after a refill slot 0 is again the oldest.
    mStack.clear();
    mReplaceIndex = 0;
}

}  // namespace tl
