#pragma once

#include "base/Ref.h"
#include <string>

namespace tl {

/// A node of the 2D display list.
class DisplayObject : public virtual Object {
public:
    /// The node's name, for debugging.
    std::string name;
    /// Leaves its parent; with `dispose` it is disposed with its children.
    virtual void removeFromParent(bool dispose = false);
    virtual void dispose();
};

}  // namespace tl
