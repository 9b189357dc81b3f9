#pragma once

#include <vector>

#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameAction;

/// A script step that waits for the player to do something: it ends on the first dispatch of its action, or of any
/// of its alternatives, after it started. Build it in one expression:
/// `New<BaseProcessContinueOnGameAction>(GameAction::MINING_FOUND_AREA)->OrAction(GameAction::MINING_MINED_BLOCK)`.
class BaseProcessContinueOnGameAction final : public BaseEnqueableProcess {
public:
    explicit BaseProcessContinueOnGameAction(const Ref<GameAction>& action);

    /// Adds an alternative that ends the wait as well.
    Ref<BaseProcessContinueOnGameAction> OrAction(const Ref<GameAction>& action);

    /// Stops listening to every action; later dispatches reach nothing.
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onAction(const Ref<GameAction>& action, const Value& params);
    void stopListening();

    Ref<GameAction> mAction;
    std::vector<Ref<GameAction>> mAlternatives;
    bool mListening = false;
};

}  // namespace tl
