#pragma once

#include <cstdint>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameObject;

/// A script step that switches a game object's behaviour of a type off or on, and goes on at once. It holds the
/// behaviour off by a reason bit of its own, so that switching it on again undoes only what a script did and
/// leaves other reasons holding it; a game object without that behaviour is left as it is.
class BattleTutorialProcessEnableBehaviorOn final : public BaseEnqueableProcess {
public:
    /// The reason bit of the scripts.
    static constexpr int32_t SCRIPT_REASON = 1 << 10;

    BattleTutorialProcessEnableBehaviorOn(const Ref<GameObject>& gameObject, int32_t type, bool enabled);

    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<GameObject> mGameObject;
    int32_t mType;
    bool mEnabled;
};

}  // namespace tl
