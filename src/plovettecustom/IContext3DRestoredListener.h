#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class GpuContext;

/// Something of the 2D layer that holds GPU objects and makes them again after the GPU context was recreated.
class IContext3DRestoredListener : public virtual Object {
public:
    /// Called with the new context once the 2D layer has taken it; in no fixed order among listeners.
    virtual void onContextRestored(const Ref<GpuContext>& context) = 0;
    /// The listener's key in the 2D layer's registry, fixed for its life.
    virtual const std::string& getContextUniqueId() = 0;
};

}  // namespace tl
