#pragma once

#include "base/math/Vec3.h"
#include "engine3d/Pivot3D.h"

namespace tl {

/// A scene node that carries typed behaviours; game code keeps its logical position beside the node's own.
class GameObject : public Pivot3D {
public:
    Vec3 pPosition;
};

}  // namespace tl
