#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "base/math/Quat.h"
#include "base/math/Vec3.h"

namespace tl {

class Collider;
class Pivot3D;

/// One touch recorded on a collider that collects its contacts: what it touched, where, and the direction that
/// pushes this collider out of the other.
struct ColliderContact {
    Weak<Collider> collider;
    Vec3 point;
    Vec3 normal;
    double depth = 0;
};

/// A collision shape of the physics world, attached to a scene node. Colliders never rotate: every shape is
/// axis-aligned in the world, and a slope's turn is baked into its mesh.
class Collider : public virtual Object {
public:
    // Shape codes; the narrow-phase test of a pair is found by OR-ing the two codes.
    static constexpr int32_t SHAPE_NULL = 1;
    static constexpr int32_t SHAPE_RAY = 2;
    static constexpr int32_t SHAPE_SPHERE = 4;
    static constexpr int32_t SHAPE_BOX = 8;
    static constexpr int32_t SHAPE_MESH = 32;
    static constexpr uint32_t ALL_GROUPS = 0xFFFFFFFFu;
    static constexpr double DEFAULT_FRICTION = 0.5;

    explicit Collider(int32_t shape = SHAPE_NULL) : mShape(shape) {}

    /// A new collider of the same shape and settings, outside any world, with no node and no contacts.
    virtual Ref<Collider> clone() const;

    /// Forgets the node, the parent and the contacts. The world is left to whoever added the collider.
    void dispose();

    int32_t shape() const { return mShape; }
    /// Takes the position from the node when attached, moves a free rigid body by its velocity (gravity added
    /// first), then refreshes the bounds. A time step of 0 only follows the node.
    void update(double timeStep);
    /// Changes the velocity of a free rigid body by an impulse per unit of mass.
    void applyImpulse(double x, double y, double z);
    /// Shifts the collider without counting it as movement of the step, as the solver's push-out does.
    void moveBy(const Vec3& delta);
    double mass() const { return mMass; }
    /// A mass of 0 or less makes a body that nothing pushes.
    void setMass(double mass) { mMass = mass; }
    /// How strongly the solver moves this collider: 0 for static, kinematic and massless ones.
    double inverseMass() const;
    /// Whether it overlaps the other's bounds (touching counts).
    bool boundsOverlap(const Collider& other) const;

    /// Appends a touch to the contact list, reusing the list's storage.
    void addContact(Collider& other, const Vec3& point, const Vec3& normal, double depth);
    /// Forgets the touches gathered since the last clearing; the storage stays for the next frame.
    void clearContacts();

    Weak<Collider> parent;
    Vec3 angularVelocity;
    Vec3 linearVelocity;
    /// How far the last update moved the collider; the narrow phase reads it to tell which face was reached.
    Vec3 displacement;
    Vec3 gravity;
    /// The collider's centre relative to its node's world position.
    Vec3 offset;
    Quat orientation;
    /// The centre in world space.
    Vec3 position;
    Weak<Pivot3D> node;
    /// The touches gathered since the contacts were last cleared; only the first `contactCount` are current.
    std::vector<ColliderContact> contacts;
    int32_t contactCount = 0;
    /// The push-out gathered by the solver during the current step.
    Vec3 correction;
    /// World-space bounds, refreshed by `update`.
    Vec3 boundsMin;
    Vec3 boundsMax;
    /// Colliders meet only when their masks share a bit.
    uint32_t groups = 1;
    double friction = DEFAULT_FRICTION;
    double restitution = 0;
    /// A trigger reports contacts and pushes nothing; a static one never moves.
    bool isTrigger = false;
    bool isStatic = false;
    bool collectContacts = false;
    /// A rigid body moves by its velocity and is pushed by the solver; a collider that is neither static nor rigid
    /// follows its node and pushes others.
    bool rigidBody = false;
    bool enabled = true;
    bool sleeping = false;
    /// Whether a sight line stops at it; bounds that only keep bodies in let sight through.
    bool blocksSight = true;

protected:
    /// Refreshes the bounds and the shape's derived data from `position`.
    virtual void updateShape();
    /// Copies what a clone keeps: placement, motion and settings.
    void copySettingsInto(Collider& target) const;

private:
    int32_t mShape;
    double mMass = 1;
};

/// A box of the physics world.
class BoxCollider : public Collider {
public:
    BoxCollider(double width = 1, double height = 1, double depth = 1);
    Ref<Collider> clone() const override;

    /// Full extents on X, Y and Z.
    Vec3 size;
    /// The eight corners in world space; corner i lies on the maximum X side when bit 0 is set, maximum Y with
    /// bit 1, maximum Z with bit 2.
    std::vector<Vec3> vertices;
    Vec3 axisX;
    Vec3 axisY;
    Vec3 axisZ;

protected:
    void updateShape() override;
};

/// A sphere of the physics world.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(double radius = 1);
    Ref<Collider> clone() const override;

    double radius;

protected:
    void updateShape() override;
};

/// A ray of the physics world: it starts at its place and reaches `length` along `direction` (a unit vector,
/// straight down unless set), touching whatever it crosses, as a wheel's or a foot's probe of the ground does.
class RayCollider : public Collider {
public:
    explicit RayCollider(double length = 1, const Vec3& direction = Vec3(0, -1, 0));
    Ref<Collider> clone() const override;

    double length() const { return mLength; }
    void setLength(double length);
    const Vec3& direction() const { return mDirection; }
    /// Any vector but zero; it is made unit length.
    void setDirection(const Vec3& direction);
    /// The far end of the ray in world space.
    Vec3 end() const;

protected:
    void updateShape() override;

private:
    double mLength;
    Vec3 mDirection;
};

/// A convex mesh of the physics world, such as the slope of a voxel cell, given in its own space around
/// `position`.
class MeshCollider : public Collider {
public:
    /// Triangles as index triples into the vertices.
    MeshCollider(std::vector<Vec3> localVertices, std::vector<int32_t> indices);
    Ref<Collider> clone() const override;

    const std::vector<Vec3>& localVertices() const { return mLocalVertices; }
    const std::vector<int32_t>& indices() const { return mIndices; }
    /// Unit directions that can separate a box from the mesh: the mesh's face normals, the world axes and the
    /// crossings of the axes with the mesh's edges, without repeats (a direction and its opposite count once).
    const std::vector<Vec3>& separatingAxes() const { return mSeparatingAxes; }

protected:
    void updateShape() override;

private:
    void collectSeparatingAxes();

    std::vector<Vec3> mLocalVertices;
    std::vector<int32_t> mIndices;
    std::vector<Vec3> mSeparatingAxes;
    Vec3 mLocalMin;
    Vec3 mLocalMax;
};

}  // namespace tl
