#include "client/commonui/ui/snapshot/GameUserSnapshotLoadRequest.h"

#include <utility>

#include "base/NotBuiltYet.h"
#include "client/social/IFriend.h"

namespace tl {

void GameUserSnapshotLoadRequest::Load(const Ref<IFriend>& profile, const Answer& callback) {
    mCallback = callback;
    // Without the platform's profile requests the record stays unfetched, which the displayer shows as no picture.
    NotBuiltYet("profile pictures from the service platform");
    answer(profile);
}

void GameUserSnapshotLoadRequest::answer(const Ref<IFriend>& profile) {
    if (mDisposed) {
        return;
    }
    if (Answer callback = std::exchange(mCallback, nullptr)) {
        callback(profile);
    }
}

void GameUserSnapshotLoadRequest::Dispose() {
    mDisposed = true;
    mCallback = nullptr;
}

}  // namespace tl
