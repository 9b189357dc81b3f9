#pragma once

#include <utility>

#include "base/Callback.h"

namespace tl {

class MingleronHandler;

/// One operation of the platform client's facade: it keeps its arguments and callbacks, runs against the
/// facade's parts, and lives until its last callback has run.
class MingleronBaseAction : public virtual Object {
public:
    /// Keeps the facade, then does the work.
    void Execute(const Ref<MingleronHandler>& handler);
    /// Stops listening to what the action subscribed to.
    void Dispose();

protected:
    virtual void OnExecute() {}
    virtual void OnDispose() {}

    /// The last step of each outcome: calls `callback`, when there is one, with `args`, then ends the action.
    template <class Signature, class... Args>
    void Finish(const Callback<Signature>& callback, Args&&... args) {
        if (callback) {
            callback(std::forward<Args>(args)...);
        }
        Dispose();
    }

    Ref<MingleronHandler> _handler;
};

}  // namespace tl
