/*
 * Intersects a ray with one collider, choosing the method by its shape: slabs for a box, a
 * quadratic for a sphere, triangle by triangle for a mesh. All three expect a unit direction and
 * write the distance and normal only when they report a hit.
 */
#include "engine3d/physics/RayTests.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine3d/Collider.h"
#include "engine3d/physics/PhysicsMath.h"

namespace tl {

namespace {

// Rays parallel to a face within this are taken to miss it.
constexpr double RAY_PARALLEL_EPSILON = 1e-12;

/// Where a ray enters a box (slab test); the normal is that of the face entered, axis-aligned exactly.
bool RayIntoBox(const Vec3& origin, const Vec3& direction, const Collider& box, double& distance, Vec3& normal) {
    // Each axis narrows the stretch of the ray lying inside the box. From the origin along +X, a
    // box spanning 2 to 4 in X and 0 in Y and Z gives enter 2 and leave 4, with X as the face
    // entered.
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const double start = AxisComponent(origin, axis);
        const double along = AxisComponent(direction, axis);
        const double low = AxisComponent(box.boundsMin, axis);
        const double high = AxisComponent(box.boundsMax, axis);
        if (std::abs(along) < RAY_PARALLEL_EPSILON) {
            // A ray that runs along this pair of faces is either between them for its whole
            // length, and the axis sets no limit, or never. Dividing by such a small component is
            // avoided too.
            if (start < low || start > high) {
                return false;
            }
            continue;
        }
        double near = (low - start) / along;
        double far = (high - start) / along;
        // Going in the negative direction the high face is reached first.
        if (near > far) {
            std::swap(near, far);
        }
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    // The box lies wholly behind the start, or the direction had no usable component and no face
    // was chosen.
    if (leave < 0 || enterAxis < 0) {
        return false;
    }
    // A start inside the box has a negative `enter` and counts as distance 0; the normal is still
    // that of the face the line crossed behind the start.
    distance = std::max(enter, 0.0);
    normal.init();
    const double sign = AxisComponent(direction, enterAxis) > 0 ? -1 : 1;
    (enterAxis == 0 ? normal.x : (enterAxis == 1 ? normal.y : normal.z)) = sign;
    return true;
}

bool RayIntoSphere(const Vec3& origin, const Vec3& direction, const SphereCollider& sphere, double& distance,
                   Vec3& normal) {
    Vec3 toOrigin;
    toOrigin.sub(origin, sphere.position);
    // Points on the sphere satisfy t² + 2·half·t + rest = 0, which holds only for a unit
    // direction. Starting 5 from the centre of a sphere of radius 2 and aiming at it, half is -5,
    // rest 21 and the discriminant 4, so the ray enters at 3.
    const double half = toOrigin.dot(direction);
    const double rest = toOrigin.dot(toOrigin) - sphere.radius * sphere.radius;
    const double discriminant = half * half - rest;
    if (discriminant < 0) {
        return false;
    }
    double along = -half - std::sqrt(discriminant);
    if (along < 0) {
        // `rest` is at most 0 when the start is inside or on the sphere. Otherwise both roots have
        // the same sign, so the far one is negative as well and the next check reports a miss.
        along = rest <= 0 ? 0 : -half + std::sqrt(discriminant);
    }
    if (along < 0) {
        return false;
    }
    distance = along;
    Vec3 point;
    point.scale(direction, along).addEqual(origin);
    normal.normalize(point.subEqual(sphere.position));
    SnapNearZero(normal);
    return true;
}

/// The nearest triangle of a mesh that the ray crosses (both sides count).
bool RayIntoMesh(const Vec3& origin, const Vec3& direction, const MeshCollider& mesh, double& distance, Vec3& normal) {
    const std::vector<Vec3>& vertices = mesh.localVertices();
    const std::vector<int32_t>& indices = mesh.indices();
    bool found = false;
    Vec3 a;
    Vec3 edge1;
    Vec3 edge2;
    Vec3 pvec;
    Vec3 tvec;
    Vec3 qvec;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        // Only the position is added to the vertices, with no rotation or scale.
        a.add(mesh.position, vertices[indices[first]]);
        edge1.add(mesh.position, vertices[indices[first + 1]]).subEqual(a);
        edge2.add(mesh.position, vertices[indices[first + 2]]).subEqual(a);
        pvec.cross(direction, edge2);
        const double determinant = edge1.dot(pvec);
        // The ray runs parallel to the triangle's plane, or the triangle has no area.
        if (std::abs(determinant) < RAY_PARALLEL_EPSILON) {
            continue;
        }
        const double inverse = 1 / determinant;
        tvec.sub(origin, a);
        // `u` and `v` are the weights of the second and third corner; the hit is inside while
        // neither is negative and their sum is at most 1.
        const double u = tvec.dot(pvec) * inverse;
        if (u < 0 || u > 1) {
            continue;
        }
        qvec.cross(tvec, edge1);
        const double v = direction.dot(qvec) * inverse;
        if (v < 0 || u + v > 1) {
            continue;
        }
        const double along = edge2.dot(qvec) * inverse;
        if (along < 0 || (found && along >= distance)) {
            continue;
        }
        found = true;
        distance = along;
        normal.normalize(normal.cross(edge1, edge2));
        // Either winding can be hit, so the normal is turned to face against the ray.
        if (normal.dot(direction) > 0) {
            normal.scaleEqual(-1);
        }
        SnapNearZero(normal);
    }
    return found;
}

}  // namespace

bool RayIntoCollider(const Vec3& origin, const Vec3& direction, const Collider& collider, double& distance,
                     Vec3& normal) {
    // The casts below rely on `shape()` agreeing with the collider's real class.
    switch (collider.shape()) {
    case Collider::SHAPE_BOX:
        return RayIntoBox(origin, direction, collider, distance, normal);
    case Collider::SHAPE_SPHERE:
        return RayIntoSphere(origin, direction, static_cast<const SphereCollider&>(collider), distance, normal);
    case Collider::SHAPE_MESH:
        return RayIntoMesh(origin, direction, static_cast<const MeshCollider&>(collider), distance, normal);
    default:
        return false;
    }
}

}  // namespace tl
