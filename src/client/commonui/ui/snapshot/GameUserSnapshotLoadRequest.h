#pragma once

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class IFriend;

/// Fetches a profile's picture record (face and body addresses, the product that made them) from the service
/// platform into the profile, then answers with the profile; a disposed request never answers.
class GameUserSnapshotLoadRequest final : public virtual Object {
public:
    using Answer = Callback<void(const Ref<IFriend>&)>;

    void Load(const Ref<IFriend>& profile, const Answer& callback);
    void Dispose();

private:
    void answer(const Ref<IFriend>& profile);

    Answer mCallback;
    bool mDisposed = false;
};

}  // namespace tl
