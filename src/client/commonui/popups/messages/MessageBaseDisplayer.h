#pragma once

#include "base/Object.h"

namespace tl {

/// The base of the messages popup's three panes: each finds its components in the popup's layout, and the popup
/// enters, leaves, updates and disposes it.
class MessageBaseDisplayer : public virtual Object {
public:
    virtual void Enter() { mActive = true; }
    virtual void Exit() { mActive = false; }
    virtual void Update(double /*time*/, double /*deltaTime*/) {}
    virtual void Dispose() { mActive = false; }
    bool active() const { return mActive; }

protected:
    bool mActive = false;
};

}  // namespace tl
