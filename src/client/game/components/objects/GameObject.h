#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

/// A scene node that carries typed behaviours; game code keeps its logical position beside the node's own.
class GameObject : public CustomPivot3D {
public:
    explicit GameObject(std::string_view name = "GameObject") : CustomPivot3D(false, name) {}

    Vec3 pPosition;
};

}  // namespace tl
