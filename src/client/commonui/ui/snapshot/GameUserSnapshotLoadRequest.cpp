#include "client/commonui/ui/snapshot/GameUserSnapshotLoadRequest.h"

#include <utility>

#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"

namespace tl {

void GameUserSnapshotLoadRequest::Load(const Ref<IFriend>& profile, const Answer& callback) {
    mCallback = callback;
    const Ref<MingleronHandler> platform = MingleronHandler::Current();
    if (!platform || !profile) {
        // Without the platform the record stays unfetched, which the displayer shows as no picture.
        answer(profile);
        return;
    }
    // The platform answers with the profile also when the request fails; its record then holds no picture.
    Ref<GameUserSnapshotLoadRequest> self(this);
    platform->LoadSnapshotForUser(
        profile, platform->GetGameId(),
        MingleronHandler::ProfileCallback([self, profile](const Ref<IFriend>&) { self->answer(profile); }));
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
