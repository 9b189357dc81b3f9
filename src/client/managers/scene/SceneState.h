#pragma once

#include "base/Ref.h"

namespace tl {

/// One phase of a scene (a round state, a horde wave, an editor mode), switched by a `SceneStateManager`.
/// Subclasses keep a reference to their owner and do their work in these operations.
class SceneState : public virtual Object {
public:
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update(double /*time*/, double /*deltaTime*/) {}
    virtual void LateUpdate(double /*time*/, double /*deltaTime*/) {}
    virtual void Dispose() {}
};

}  // namespace tl
