/*
 * Looks up one behaviour of a game object by type, then activates or deactivates it. Both
 * directions must pass the same reason, or a later step could not undo an earlier one.
 */
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableBehaviorOn.h"

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/GameObject.h"

namespace tl {

BattleTutorialProcessEnableBehaviorOn::BattleTutorialProcessEnableBehaviorOn(const Ref<GameObject>& gameObject,
                                                                             int32_t type, bool enabled)
    : mGameObject(gameObject), mType(type), mEnabled(enabled) {}

void BattleTutorialProcessEnableBehaviorOn::onExecute() {
    if (const Ref<Behavior> behavior = mGameObject ? mGameObject->GetBehaviorByType(mType) : nullptr) {
        if (mEnabled) {
            behavior->Activate(SCRIPT_REASON);
        } else {
            behavior->Deactivate(SCRIPT_REASON);
        }
    }
    // Reached on every path, so a missing object or behaviour does not hold the script up.
    Finish();
}

void BattleTutorialProcessEnableBehaviorOn::dispose() {
    mGameObject = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
