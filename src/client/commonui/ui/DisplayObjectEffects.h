#pragma once

#include "base/Ref.h"

namespace tl {

class DisplayObject;

/// Short animations on one 2D object (shine band, shake, press shrink, jump, fade-out); every layout button and list
/// cell owns one.
class DisplayObjectEffects final : public virtual Object {
public:
    explicit DisplayObjectEffects(const Ref<DisplayObject>& target);

    /// Stops the running shake, shine and jump.
    void StopAll();
    void Update(double time, double deltaTime);
    /// The target's forced size, about whose centre the shrink runs.
    void setForceWidth(double value);
    void setForceHeight(double value);
    void Dispose();

private:
    Weak<DisplayObject> mTarget;
};

}  // namespace tl
