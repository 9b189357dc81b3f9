#pragma once

#include <string>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

/// A node of the 3D scene graph.
class Pivot3D : public virtual Object {
public:
    std::string name;
    bool hasParent() const;
    void addChild(const Ref<Pivot3D>& child);
    void removeFromParent();
    virtual void dispose();

    double x() const;
    double y() const;
    double z() const;
    /// Moves the node, in its parent's space or, with `local` false, in world space.
    void setPosition(double x, double y, double z, bool local = true);
    Vec3& getPosition(Vec3& out, bool local = true) const;
    /// The node's forward axis (+z), in its parent's space or in world space.
    Vec3& getDir(Vec3& out, bool local = true) const;
    /// The node's rotation as Euler angles in degrees, in its parent's space.
    Vec3& getRotation(Vec3& out) const;
    /// Turns the node so that its forward axis points at a point of its parent's space, with the default up.
    void lookAt(double x, double y, double z);
    /// Turns the node so that its forward axis points along a direction, with the default up.
    void setOrientation(const Vec3& forward);
    /// Identity transform: at the origin, unturned, unscaled.
    void resetTransform();
    /// Turns the node about its own x or z axis by degrees.
    void rotateX(double degrees);
    void rotateZ(double degrees);
};

}  // namespace tl
