#pragma once

#include "base/Object.h"

namespace tl {

class Mesh3D;

/// A scene object whose size the far-to-near pass takes from one mesh's bounds.
class IBoundsObject : public virtual Object {
public:
    /// The mesh whose bounds radius stands for the object's size; null while there is none.
    virtual Ref<Mesh3D> getBoundsObject() const = 0;
};

}  // namespace tl
