/*
 * Holds the placement, motion and world bounds of the physics shapes. `update` places a collider
 * from its node or velocity and then calls the virtual `updateShape`, through which each shape
 * rebuilds its bounds from `position`. Whatever changes `position` or a shape's dimensions
 * directly leaves the bounds stale until that refresh. Contacts live in a list whose slots are
 * reused, with `contactCount` marking the current ones.
 */
#include "engine3d/Collider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine3d/Pivot3D.h"
#include "engine3d/physics/PhysicsMath.h"

namespace tl {

namespace {

constexpr int32_t COLLIDER_BOX_CORNERS = 8;
// Two directions closer than this (as 1 - |cos|) are the same separating axis.
constexpr double COLLIDER_SAME_AXIS_TOLERANCE = 1e-9;

void ColliderAddDistinctAxis(std::vector<Vec3>& axes, const Vec3& direction) {
    Vec3 axis;
    axis.normalize(direction);
    // Crossing parallel edges, or the edges of a flat triangle, gives no direction to test.
    if (axis.length() == 0) {
        return;
    }
    SnapNearZero(axis);
    for (const Vec3& known : axes) {
        // Unit vectors along one line have a dot product of 1 or -1, so (0, -1, 0) is dropped when
        // (0, 1, 0) is known.
        if (1 - std::abs(known.dot(axis)) < COLLIDER_SAME_AXIS_TOLERANCE) {
            return;
        }
    }
    axes.push_back(axis);
}

}  // namespace

Ref<Collider> Collider::clone() const {
    auto copy = New<Collider>(mShape);
    copySettingsInto(*copy);
    return copy;
}

void Collider::copySettingsInto(Collider& target) const {
    target.angularVelocity = angularVelocity;
    target.linearVelocity = linearVelocity;
    target.gravity = gravity;
    target.offset = offset;
    target.orientation = orientation;
    target.position = position;
    target.groups = groups;
    target.friction = friction;
    target.restitution = restitution;
    target.isTrigger = isTrigger;
    target.isStatic = isStatic;
    target.collectContacts = collectContacts;
    target.rigidBody = rigidBody;
    target.enabled = enabled;
    target.sleeping = sleeping;
    target.mMass = mMass;
    // Comes last because the bounds depend on the position copied above; the target's own override
    // runs.
    target.updateShape();
}

void Collider::dispose() {
    parent = nullptr;
    node = nullptr;
    clearContacts();
    // The count is reset along with the list, as `addContact` uses it as an index into the list.
    contacts.clear();
}

void Collider::update(double timeStep) {
    // Taken before following the node, so `displacement` covers both the node's movement and the
    // body's own step.
    const Vec3 before = position;
    if (Ref<Pivot3D> attached = node.lock()) {
        Vec3 nodePosition;
        attached->getPosition(nodePosition, false);
        // An attached body starts from its node each time, not from where its last step ended.
        // When the node is gone, the position stays as it was.
        position.add(nodePosition, offset);
    }
    if (rigidBody && !isStatic && !sleeping && timeStep > 0) {
        Vec3 step;
        // Velocity changes before position, so gravity acts within the same step: from rest, with
        // gravity -10 and a step of 0.1, the velocity becomes -1 and the body moves -0.1.
        linearVelocity.addEqual(step.scale(gravity, timeStep));
        position.addEqual(step.scale(linearVelocity, timeStep));
    }
    displacement.sub(position, before);
    // The push-out of the previous step must not count again in this one.
    correction.init();
    updateShape();
}

void Collider::applyImpulse(double x, double y, double z) {
    const double weight = inverseMass();
    if (weight == 0) {
        return;
    }
    // The change is the impulse divided by the mass: an impulse of 4 on a mass of 2 adds 2. A
    // sleeping body gains the velocity too, but `update` does not move it.
    linearVelocity.addEqual(Vec3(x * weight, y * weight, z * weight));
}

void Collider::moveBy(const Vec3& delta) {
    // For an attached collider the shift lasts only until the next `update`, which places it from
    // the node again, so the node has to move as well.
    position.addEqual(delta);
    updateShape();
}

double Collider::inverseMass() const {
    if (isStatic || !rigidBody || mMass <= 0) {
        return 0;
    }
    return 1 / mMass;
}

bool Collider::boundsOverlap(const Collider& other) const {
    return !(boundsMax.x < other.boundsMin.x || other.boundsMax.x < boundsMin.x || boundsMax.y < other.boundsMin.y ||
             other.boundsMax.y < boundsMin.y || boundsMax.z < other.boundsMin.z || other.boundsMax.z < boundsMin.z);
}

void Collider::addContact(Collider& other, const Vec3& point, const Vec3& normal, double depth) {
    // Grows only when no old slot is left to overwrite. Slots from `contactCount` onwards may hold
    // earlier touches.
    if (contactCount == static_cast<int32_t>(contacts.size())) {
        contacts.emplace_back();
    }
    ColliderContact& contact = contacts[contactCount];
    // A slot that already refers to this collider keeps its weak reference instead of making a new
    // one.
    if (contact.collider.get() != &other) {
        contact.collider = Weak<Collider>(&other);
    }
    contact.point = point;
    contact.normal = normal;
    contact.depth = depth;
    ++contactCount;
}

void Collider::clearContacts() {
    contactCount = 0;
}

void Collider::updateShape() {
    boundsMin = position;
    boundsMax = position;
}

BoxCollider::BoxCollider(double width, double height, double depth)
    : Collider(SHAPE_BOX), size(width, height, depth), vertices(COLLIDER_BOX_CORNERS), axisX(1, 0, 0), axisY(0, 1, 0),
      axisZ(0, 0, 1) {
    // A virtual call in a constructor stops at the class being built, so each shape calls its own
    // `updateShape` here.
    updateShape();
}

Ref<Collider> BoxCollider::clone() const {
    auto copy = New<BoxCollider>(size.x, size.y, size.z);
    copySettingsInto(*copy);
    return copy;
}

void BoxCollider::updateShape() {
    Vec3 half;
    half.scale(size, 0.5);
    boundsMin.sub(position, half);
    boundsMax.add(position, half);
    vertices.resize(COLLIDER_BOX_CORNERS);
    for (int32_t corner = 0; corner < COLLIDER_BOX_CORNERS; ++corner) {
        // With size (2, 4, 6) around the origin, corner 5 has bits 0 and 2 set and lies at (1, -2,
        // 3).
        vertices[corner].init((corner & 1) != 0 ? boundsMax.x : boundsMin.x,
                              (corner & 2) != 0 ? boundsMax.y : boundsMin.y,
                              (corner & 4) != 0 ? boundsMax.z : boundsMin.z);
    }
}

SphereCollider::SphereCollider(double radius) : Collider(SHAPE_SPHERE), radius(radius) {
    updateShape();
}

Ref<Collider> SphereCollider::clone() const {
    auto copy = New<SphereCollider>(radius);
    copySettingsInto(*copy);
    return copy;
}

void SphereCollider::updateShape() {
    const Vec3 extent(radius, radius, radius);
    boundsMin.sub(position, extent);
    boundsMax.add(position, extent);
}

MeshCollider::MeshCollider(std::vector<Vec3> localVertices, std::vector<int32_t> indices)
    : Collider(SHAPE_MESH), mLocalVertices(std::move(localVertices)), mIndices(std::move(indices)) {
    // Has to precede `collectSeparatingAxes`, which looks up vertices without checking the index.
    std::erase_if(mIndices,
                  [this](int32_t index) { return index < 0 || index >= static_cast<int32_t>(mLocalVertices.size()); });
    mIndices.resize(mIndices.size() - mIndices.size() % 3);
    if (!mLocalVertices.empty()) {
        // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away
        // from it.
        mLocalMin = mLocalVertices.front();
        mLocalMax = mLocalVertices.front();
    }
    for (const Vec3& vertex : mLocalVertices) {
        mLocalMin.init(std::min(mLocalMin.x, vertex.x), std::min(mLocalMin.y, vertex.y),
                       std::min(mLocalMin.z, vertex.z));
        mLocalMax.init(std::max(mLocalMax.x, vertex.x), std::max(mLocalMax.y, vertex.y),
                       std::max(mLocalMax.z, vertex.z));
    }
    // Done once, since the axes depend only on the local geometry and colliders move without
    // turning.
    collectSeparatingAxes();
    updateShape();
}

Ref<Collider> MeshCollider::clone() const {
    auto copy = New<MeshCollider>(mLocalVertices, mIndices);
    copySettingsInto(*copy);
    return copy;
}

void MeshCollider::collectSeparatingAxes() {
    const Vec3 worldAxes[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    for (const Vec3& axis : worldAxes) {
        ColliderAddDistinctAxis(mSeparatingAxes, axis);
    }
    Vec3 edges[3];
    Vec3 crossing;
    // Written as an addition because the size is unsigned: subtracting 2 from an empty list's size
    // would wrap around.
    for (size_t first = 0; first + 2 < mIndices.size(); first += 3) {
        const Vec3& a = mLocalVertices[mIndices[first]];
        const Vec3& b = mLocalVertices[mIndices[first + 1]];
        const Vec3& c = mLocalVertices[mIndices[first + 2]];
        edges[0].sub(b, a);
        edges[1].sub(c, b);
        edges[2].sub(a, c);
        ColliderAddDistinctAxis(mSeparatingAxes, crossing.cross(edges[0], edges[1]));
        for (const Vec3& edge : edges) {
            for (const Vec3& axis : worldAxes) {
                ColliderAddDistinctAxis(mSeparatingAxes, crossing.cross(axis, edge));
            }
        }
    }
}

void MeshCollider::updateShape() {
    boundsMin.add(position, mLocalMin);
    boundsMax.add(position, mLocalMax);
}

RayCollider::RayCollider(double length, const Vec3& direction)
    : Collider(SHAPE_RAY), mLength(std::max(length, 0.0)), mDirection(0, -1, 0) {
    setDirection(direction);
}

Ref<Collider> RayCollider::clone() const {
    auto copy = New<RayCollider>(mLength, mDirection);
    copySettingsInto(*copy);
    return copy;
}

void RayCollider::setLength(double length) {
    mLength = std::max(length, 0.0);
    updateShape();
}

void RayCollider::setDirection(const Vec3& direction) {
    Vec3 unit;
    unit.normalize(direction);
    // A zero vector has no direction, so the previous one stays; the constructor sets straight
    // down beforehand for this case.
    if (unit.length() > 0) {
        mDirection = unit;
    }
    updateShape();
}

Vec3 RayCollider::end() const {
    Vec3 far;
    far.scale(mDirection, mLength).addEqual(position);
    return far;
}

void RayCollider::updateShape() {
    const Vec3 far = end();
    // The direction may be negative on an axis, so the far end can be the minimum. A ray along one
    // axis has bounds without thickness, which `boundsOverlap` still accepts because touching
    // counts.
    boundsMin.init(std::min(position.x, far.x), std::min(position.y, far.y), std::min(position.z, far.z));
    boundsMax.init(std::max(position.x, far.x), std::max(position.y, far.y), std::max(position.z, far.z));
}

}  // namespace tl
