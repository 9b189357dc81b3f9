#pragma once

#include "base/Ref.h"

namespace tl {

/// A shader material of the 3D scene.
class Material3D : public virtual Object {
public:
    void dispose();
};

/// A vertex and index buffer pair of a mesh.
class Surface3D : public virtual Object {
public:
    void dispose();
};

}  // namespace tl
