#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class QuadBatch;
class RenderSupport;

/// A multi-pass GPU filter through which a display object is drawn, "replace", "above" or "below" the object.
class FragmentFilter : public virtual Object {
public:
    std::string mode = "replace";

    /// Draws the object through the filter's passes into the current render target.
    virtual void render(const Ref<DisplayObject>& object, RenderSupport& support, double parentAlpha);
    /// A batch that shows the filtered picture of the object, for flattening; null until filters exist.
    virtual Ref<QuadBatch> compile(const Ref<DisplayObject>& object);
    virtual void dispose();
};

}  // namespace tl
