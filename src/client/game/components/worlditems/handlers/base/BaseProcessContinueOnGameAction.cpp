/*
 * Ends a script step on the first dispatch of one of several actions. Alternatives are collected
 * beforehand; executing registers one observer with the main action and each alternative, and
 * disposal takes it off again. The listening flag ties this together: a callback counts only while
 * it is set, and unregistering happens only if registration took place.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessContinueOnGameAction.h"

#include "client/utils/actions/GameAction.h"

namespace tl {

BaseProcessContinueOnGameAction::BaseProcessContinueOnGameAction(const Ref<GameAction>& action) : mAction(action) {}

// Call this before the step runs: registration happens once, in onExecute, so a later alternative
// would not be heard. A null action is ignored.
Ref<BaseProcessContinueOnGameAction> BaseProcessContinueOnGameAction::OrAction(const Ref<GameAction>& action) {
    if (action) {
        mAlternatives.push_back(action);
    }
    return Ref<BaseProcessContinueOnGameAction>(this);
}

void BaseProcessContinueOnGameAction::onExecute() {
    mListening = true;
    const GameAction::Observer observer = Bind(this, &BaseProcessContinueOnGameAction::onAction);
    // An action's signal holds a callback once, so an alternative equal to the main action adds nothing.
    if (mAction) {
        mAction->Register(observer);
    }
    for (const Ref<GameAction>& alternative : mAlternatives) {
        alternative->Register(observer);
    }
}

void BaseProcessContinueOnGameAction::onAction(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    if (!mListening) {
        return;
    }
    Finish();
}

void BaseProcessContinueOnGameAction::stopListening() {
    const GameAction::Observer observer = Bind(this, &BaseProcessContinueOnGameAction::onAction);
    if (mListening) {
        if (mAction) {
            mAction->Unregister(observer);
        }
        for (const Ref<GameAction>& alternative : mAlternatives) {
            alternative->Unregister(observer);
        }
    }
    mListening = false;
    mAlternatives.clear();
}

void BaseProcessContinueOnGameAction::dispose() {
    // Has to come before mAction is cleared, which is still needed for unregistering.
    stopListening();
    mAction = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
