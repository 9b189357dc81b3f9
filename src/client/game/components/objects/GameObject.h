#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/meshes/CustomPivot3D.h"

namespace tl {

/// A scene node that carries typed behaviours; game code keeps its logical position beside the node's own.
class GameObject : public CustomPivot3D {
public:
    explicit GameObject(std::string_view name = "GameObject") : CustomPivot3D(false, name) {}
    /// The position that the server is told of.
    virtual Vec3 GetOnlinePosition() const { return pPosition; }
    /// The direction that the server is told the object looks along: its forward axis.
    virtual Vec3 GetOnlineDirection() const {
        Vec3 direction;
        return getDir(direction, false);
    }

    Vec3 pPosition;
};

}  // namespace tl
