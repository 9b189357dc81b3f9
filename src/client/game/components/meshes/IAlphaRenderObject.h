#pragma once

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

/// Something the far-to-near pass draws that is not a scene node of its own: it says where it is, how far it
/// reaches, and draws itself.
class IAlphaRenderObject : public virtual Object {
public:
    /// The world position the pass sorts by.
    virtual Vec3& getPosition(Vec3& out) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    /// Draws with the current camera into the current render target.
    virtual void drawInAlphaPass() = 0;
    /// Half of it is added along the view direction before the distance is taken.
    virtual double alphaSortRadius() = 0;
    /// The radius of the in-view test; negative when the object is always drawn.
    virtual double alphaViewRadius() = 0;
    /// True when the object is skipped this frame.
    virtual bool avoidAlphaRendering() { return false; }
};

}  // namespace tl
