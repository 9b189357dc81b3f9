#pragma once

#include "base/Ref.h"

namespace tl {

/// The running scene's policy object: what shared screens ask the scene and how it wants shared actions done.
class BaseSceneContext : public virtual Object {
public:
    /// Fog on or off, by the game parameter of the fog feature.
    virtual bool showFog() const;
    /// The activity bar shows in this scene.
    virtual bool UseActivityBar() const { return false; }
    /// Ends a running social-item use; called by the scene's disposal.
    virtual void Dispose();
};

}  // namespace tl
