#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Quat.h"
#include "base/math/Vec3.h"

namespace tl {

class Pivot3D;

/// A collision shape of the physics world, attached to a scene node.
class Collider : public virtual Object {
public:
    void dispose();

    Weak<Collider> parent;
    Vec3 angularVelocity;
    Vec3 linearVelocity;
    Vec3 displacement;
    Vec3 gravity;
    Vec3 offset;
    Quat orientation;
    Vec3 position;
    Weak<Pivot3D> node;
    /// The colliders touched in the last physics step.
    std::vector<Ref<Collider>> contacts;
    /// A trigger reports contacts and pushes nothing; a static one never moves.
    bool isTrigger = false;
    bool isStatic = false;
    bool collectContacts = false;
};

/// A box of the physics world.
class BoxCollider : public Collider {
public:
    BoxCollider(double width = 1, double height = 1, double depth = 1) : size(width, height, depth) {}

    Vec3 size;
    std::vector<Vec3> vertices;
    Vec3 axisX;
    Vec3 axisY;
    Vec3 axisZ;
};

}  // namespace tl
