#pragma once

#include "base/Object.h"

namespace tl {

/// A per-frame listener of the 3D scene: drawn in the render phase, then updated. The hooks read the frame clock.
class IScene3DListener : public virtual Object {
public:
    /// In the update phase of every step, while updating is on.
    virtual void onUpdate() = 0;
    /// In the render phase of every step, while a GPU context exists and rendering is on.
    virtual void onRender() = 0;
};

/// The game's frame clock as the 3D scene's step advances it. The application hands its clock in from above.
class IFrameClock : public virtual Object {
public:
    /// Advances the clock by one frame.
    virtual void advance() = 0;
    /// The time of the last step and the milliseconds since the step before it.
    virtual double lastTime() const = 0;
    virtual double lastDeltaTime() const = 0;
};

}  // namespace tl
