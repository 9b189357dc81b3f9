/*
 * Finds the contact between two colliders, at most one a call, and writes it into a list that the
 * caller keeps. CollisionTests::run looks a test up by the OR of both shape codes and passes the
 * lower code first, which the tests rely on when they downcast. Box tests, and a sphere centred
 * inside a box, choose a face through NarrowContactFace; the others work from a nearest point, a
 * nearest face or a ray hit. The normal points from the second collider towards the first, depth
 * is measured along it, and a test that finds nothing returns the count unchanged.
 */
#include "engine3d/physics/CollisionTests.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine3d/Collider.h"
#include "engine3d/physics/Physics3D.h"
#include "engine3d/physics/PhysicsMath.h"
#include "engine3d/physics/RayTests.h"

namespace tl {

namespace {

// Normals whose |y| differ by less than this are equally steep when the contact face is chosen.
constexpr double NARROW_STEEPNESS_TIE = 1e-9;

/// Chooses the face through which a moving shape entered another, from the overlaps on candidate axes.
///
/// The axis of least overlap alone makes a box that slides over a row of boxes catch on every seam, because it
/// meets the next box's side by a sliver while it sinks into its top by the allowed overlap. So an axis on which
/// the shapes overlapped by no more than the allowed overlap (plus a skin) before the step's movement is preferred:
/// the steepest such axis (floors and ceilings before slopes, slopes before walls), then one that was already
/// resting in contact, then the least overlap. When no axis qualifies, the least overlap wins.
class NarrowContactFace {
public:
    // Starts without a candidate, so normal() and depth() mean something only after consider() has
    // returned true at least once.
    NarrowContactFace(const Vec3& relativeDisplacement, double tolerance)
        : mDisplacement(relativeDisplacement), mTolerance(tolerance) {}

    /// Projects both shapes on a unit axis; false when the axis separates them.
    bool consider(const Vec3& axis, double firstMin, double firstMax, double secondMin, double secondMax) {
        // How far the first shape must move along the axis, or against it, to come clear. With the
        // first at 0.9 to 1.9 and the second at 0 to 1, that is 0.1 along and 1.9 against, so the
        // normal is the axis itself and the depth 0.1.
        const double pushAlong = secondMax - firstMin;
        const double pushAgainst = firstMax - secondMin;
        // Shapes that merely touch have a push of zero and count as separated. One such axis
        // proves that there is no contact, so callers stop there and drop the face.
        if (pushAlong <= 0 || pushAgainst <= 0) {
            return false;
        }
        Trial trial;
        if (pushAlong <= pushAgainst) {
            trial.normal = axis;
            trial.depth = pushAlong;
        } else {
            trial.normal.scale(axis, -1);
            trial.depth = pushAgainst;
        }
        // Takes the step's movement back out of the overlap. A first shape that fell 0.3 and now
        // sinks 0.1 into a floor has a displacement of -0.3 along the upward normal, so the
        // previous depth is -0.2: it was 0.2 clear before the step.
        trial.previousDepth = trial.depth + mDisplacement.dot(trial.normal);
        // The least overlap of all axes is kept whether or not the axis qualifies as an entry, so
        // there is an answer even for shapes that were already deep in each other.
        if (!mFallback.valid || trial.depth < mFallback.depth) {
            mFallback = trial;
            mFallback.valid = true;
        }
        // Only an axis that was clear, or overlapped within the tolerance, before the movement can
        // be the face of entry.
        if (trial.previousDepth <= mTolerance && (!mEntry.valid || entersBefore(trial, mEntry))) {
            mEntry = trial;
            mEntry.valid = true;
        }
        return true;
    }

    const Vec3& normal() const { return chosen().normal; }
    double depth() const { return chosen().depth; }

private:
    struct Trial {
        Vec3 normal;
        double depth = 0;
        double previousDepth = 0;
        // Set only on the stored copies, so that an empty slot gives way to the first candidate
        // whatever its depth.
        bool valid = false;
    };

    // Compares two trials that have both passed the tolerance: steepness first, then resting
    // contact, then depth.
    static bool entersBefore(const Trial& trial, const Trial& best) {
        const double steepness = std::abs(trial.normal.y);
        const double bestSteepness = std::abs(best.normal.y);
        // The absolute value treats floors and ceilings alike. The tie margin keeps rounding noise
        // between two walls from deciding before the resting and depth rules are asked.
        if (std::abs(steepness - bestSteepness) > NARROW_STEEPNESS_TIE) {
            return steepness > bestSteepness;
        }
        // A positive previous depth means the shapes already overlapped here before the step;
        // since the trial qualified, that overlap was within the tolerance.
        const bool resting = trial.previousDepth > 0;
        const bool bestResting = best.previousDepth > 0;
        if (resting != bestResting) {
            return resting;
        }
        return trial.depth < best.depth;
    }

    const Trial& chosen() const { return mEntry.valid ? mEntry : mFallback; }

    Vec3 mDisplacement;
    double mTolerance;
    Trial mEntry;
    Trial mFallback;
};

// The skin is added to the overlap allowed at rest, so that a shape resting at that overlap still
// qualifies in spite of small errors.
double NarrowEntryTolerance() {
    return Physics3D::allowedOverlap() + Physics3D::CONTACT_SKIN;
}

// Movement of the first as seen from the second, so two colliders that move together give zero and
// their previous depth equals their present one.
Vec3 NarrowRelativeDisplacement(const Collider& first, const Collider& second) {
    Vec3 relative;
    return relative.sub(first.displacement, second.displacement);
}

/// The middle of the first box's face that meets the second, kept inside both boxes' bounds.
Vec3 NarrowFacePoint(const Collider& first, const Collider& second, const Vec3& normal) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) {
        const double low = std::max(AxisComponent(first.boundsMin, axis), AxisComponent(second.boundsMin, axis));
        const double high = std::min(AxisComponent(first.boundsMax, axis), AxisComponent(second.boundsMax, axis));
        const double direction = AxisComponent(normal, axis);
        // An axis on which the normal has no real component takes the middle of the shared range,
        // which centres the point on the overlapping part of the face.
        double value = (low + high) / 2;
        // The normal points away from the second box, so the face that meets it is on the opposite
        // side: an upward normal picks the first box's bottom.
        if (direction > PHYSICS_NORMAL_NOISE) {
            value = AxisComponent(first.boundsMin, axis);
        } else if (direction < -PHYSICS_NORMAL_NOISE) {
            value = AxisComponent(first.boundsMax, axis);
        }
        // The limits are put in order first because std::clamp requires it, and low exceeds high
        // on an axis where the bounds do not overlap.
        value = std::clamp(value, std::min(low, high), std::max(low, high));
        (axis == 0 ? point.x : (axis == 1 ? point.y : point.z)) = value;
    }
    return point;
}

/// Overlap of two axis-aligned boxes, judged face by face.
bool NarrowBoundsFace(const Collider& first, const Collider& second, NarrowContactFace& face) {
    // The world axes are enough here because both shapes are judged by their axis-aligned bounds.
    const Vec3 axes[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
    for (int axis = 0; axis < 3; ++axis) {
        if (!face.consider(axes[axis], AxisComponent(first.boundsMin, axis), AxisComponent(first.boundsMax, axis),
                           AxisComponent(second.boundsMin, axis), AxisComponent(second.boundsMax, axis))) {
            return false;
        }
    }
    return true;
}

int32_t BoxBoxTest(Collider& first, Collider& second, std::vector<PhysicsContact>& contacts, int32_t count) {
    NarrowContactFace face(NarrowRelativeDisplacement(first, second), NarrowEntryTolerance());
    if (!NarrowBoundsFace(first, second, face)) {
        return count;
    }
    return CollisionTests::Append(contacts, count, first, second, NarrowFacePoint(first, second, face.normal()),
                                  face.normal(), face.depth());
}

int32_t SphereBoxTest(Collider& first, Collider& second, std::vector<PhysicsContact>& contacts, int32_t count) {
    const auto& sphere = static_cast<const SphereCollider&>(first);
    const Vec3& centre = sphere.position;
    // Clamping the centre to the bounds gives the nearest point of the box, or the centre itself
    // when it lies inside.
    const Vec3 closest(std::clamp(centre.x, second.boundsMin.x, second.boundsMax.x),
                       std::clamp(centre.y, second.boundsMin.y, second.boundsMax.y),
                       std::clamp(centre.z, second.boundsMin.z, second.boundsMax.z));
    Vec3 away;
    away.sub(centre, closest);
    const double distance = away.length();
    if (distance >= sphere.radius) {
        return count;
    }
    // Only a centre off the box gives a direction to push along. With radius 1 and the centre 0.75
    // above the top, the normal is up and the depth 0.25.
    if (distance > 0) {
        Vec3 normal;
        normal.normalize(away);
        SnapNearZero(normal);
        return CollisionTests::Append(contacts, count, first, second, closest, normal, sphere.radius - distance);
    }
    // The centre is inside the box: push out through the face it entered, as a box would.
    NarrowContactFace face(NarrowRelativeDisplacement(first, second), NarrowEntryTolerance());
    if (!NarrowBoundsFace(first, second, face)) {
        return count;
    }
    return CollisionTests::Append(contacts, count, first, second, centre, face.normal(), face.depth());
}

int32_t SphereSphereTest(Collider& first, Collider& second, std::vector<PhysicsContact>& contacts, int32_t count) {
    const double reach =
        static_cast<const SphereCollider&>(first).radius + static_cast<const SphereCollider&>(second).radius;
    Vec3 away;
    away.sub(first.position, second.position);
    const double distance = away.length();
    if (distance >= reach) {
        return count;
    }
    // Coinciding centres have no direction between them, so the first sphere is pushed straight up
    // by the full sum of the radii.
    Vec3 normal(0, 1, 0);
    if (distance > 0) {
        normal.normalize(away);
        SnapNearZero(normal);
    }
    Vec3 point;
    // The point of the first sphere's surface that reaches furthest into the second.
    point.scale(normal, -static_cast<const SphereCollider&>(first).radius).addEqual(first.position);
    return CollisionTests::Append(contacts, count, first, second, point, normal, reach - distance);
}

int32_t BoxMeshTest(Collider& first, Collider& second, std::vector<PhysicsContact>& contacts, int32_t count) {
    const auto& mesh = static_cast<const MeshCollider&>(second);
    Vec3 centre;
    centre.add(first.boundsMin, first.boundsMax).scaleEqual(0.5);
    Vec3 half;
    half.sub(first.boundsMax, first.boundsMin).scaleEqual(0.5);
    NarrowContactFace face(NarrowRelativeDisplacement(first, second), NarrowEntryTolerance());
    // The axes need unit length, since consider() takes the projected overlap as a distance. The
    // first axis that separates the shapes ends the test.
    for (const Vec3& axis : mesh.separatingAxes()) {
        const double boxCentre = centre.dot(axis);
        // Half the box's extent along the axis. Half sizes of 1 and the axis (0.6, 0.8, 0) give
        // 1.4.
        const double boxReach = half.x * std::abs(axis.x) + half.y * std::abs(axis.y) + half.z * std::abs(axis.z);
        double meshMin = std::numeric_limits<double>::infinity();
        double meshMax = -meshMin;
        // The vertices are relative to the mesh's position, so its projection is taken once for
        // each axis and added to every vertex.
        const double meshCentre = mesh.position.dot(axis);
        for (const Vec3& vertex : mesh.localVertices()) {
            const double projected = meshCentre + vertex.dot(axis);
            meshMin = std::min(meshMin, projected);
            meshMax = std::max(meshMax, projected);
        }
        if (!face.consider(axis, boxCentre - boxReach, boxCentre + boxReach, meshMin, meshMax)) {
            return count;
        }
    }
    return CollisionTests::Append(contacts, count, first, second, NarrowFacePoint(first, second, face.normal()),
                                  face.normal(), face.depth());
}

/// The point of triangle abc nearest to p, by the triangle's Voronoi regions.
Vec3 NarrowClosestOnTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 ab;
    Vec3 ac;
    Vec3 ap;
    ab.sub(b, a);
    ac.sub(c, a);
    ap.sub(p, a);
    const double d1 = ab.dot(ap);
    const double d2 = ac.dot(ap);
    // Behind a along both edges, so the corner itself is nearest. The corner and edge checks must
    // stay in this order, as later ones build on the products already taken.
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    Vec3 bp;
    bp.sub(p, b);
    const double d3 = ab.dot(bp);
    const double d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    Vec3 point;
    // Not positive when p lies on or beyond edge ab. For a (0,0,0), b (4,0,0), c (0,4,0) and p
    // (1,-1,0), d1 is 4, d3 is -12 and vc is -64, so the fraction along ab is 4/16 and the point
    // (1,0,0).
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        return point.scale(ab, d1 / (d1 - d3)).addEqual(a);
    }
    Vec3 cp;
    cp.sub(p, c);
    const double d5 = ab.dot(cp);
    const double d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return point.scale(ac, d2 / (d2 - d6)).addEqual(a);
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        Vec3 bc;
        bc.sub(c, b);
        return point.scale(bc, (d4 - d3) / ((d4 - d3) + (d5 - d6))).addEqual(b);
    }
    // The projection falls inside the triangle, and va, vb and vc are the unscaled weights of a, b
    // and c. With the same corners and p (1,1,5) they are 128, 64 and 64, which gives (1,1,0).
    const double denominator = 1 / (va + vb + vc);
    Vec3 along;
    point.scale(ab, vb * denominator).addEqual(along.scale(ac, vc * denominator)).addEqual(a);
    return point;
}

/// A sphere against a convex mesh: out through the nearest surface point, or, with the centre inside, through the
/// nearest face.
int32_t SphereMeshTest(Collider& first, Collider& second, std::vector<PhysicsContact>& contacts, int32_t count) {
    const auto& sphere = static_cast<const SphereCollider&>(first);
    const auto& mesh = static_cast<const MeshCollider&>(second);
    const std::vector<Vec3>& vertices = mesh.localVertices();
    const std::vector<int32_t>& indices = mesh.indices();
    // Without triangles there is no surface to meet, and the averaging below would have no
    // vertices to count on.
    if (indices.empty()) {
        return count;
    }
    Vec3 centroid;
    for (const Vec3& vertex : vertices) {
        centroid.addEqual(vertex);
    }
    // The mean of the vertices lies inside a convex mesh, which makes it a reference for telling
    // outward from inward.
    centroid.scaleEqual(1.0 / static_cast<double>(vertices.size())).addEqual(mesh.position);
    const Vec3& centre = sphere.position;
    double nearest = std::numeric_limits<double>::infinity();
    Vec3 nearestPoint;
    double shallowest = -std::numeric_limits<double>::infinity();
    Vec3 shallowestNormal;
    Vec3 a;
    Vec3 b;
    Vec3 c;
    Vec3 normal;
    Vec3 edge;
    Vec3 away;
    for (size_t index = 0; index + 2 < indices.size(); index += 3) {
        a.add(mesh.position, vertices[indices[index]]);
        b.add(mesh.position, vertices[indices[index + 1]]);
        c.add(mesh.position, vertices[indices[index + 2]]);
        const Vec3 closest = NarrowClosestOnTriangle(centre, a, b, c);
        const double distance = away.sub(centre, closest).length();
        if (distance < nearest) {
            nearest = distance;
            nearestPoint = closest;
        }
        normal.cross(edge.sub(b, a), away.sub(c, a));
        normal.normalize(normal);
        // Turns the normal away from the centroid, so the result does not depend on the winding of
        // the triangles. This holds only for convex meshes.
        if (normal.dot(away.sub(a, centroid)) < 0) {
            normal.scaleEqual(-1);
        }
        // Signed height of the centre over the face's plane. The greatest one belongs to the
        // nearest face when the centre is inside, and is positive as soon as the centre is outside
        // any face.
        const double height = normal.dot(away.sub(centre, a));
        if (height > shallowest) {
            shallowest = height;
            shallowestNormal = normal;
        }
    }
    // The centre is behind every face. At 0.25 below the nearest one, with radius 1, the sphere
    // must move 1.25 to come clear, and the point is the centre lifted by 0.25 onto the plane.
    if (shallowest <= 0) {
        SnapNearZero(shallowestNormal);
        Vec3 point;
        point.scale(shallowestNormal, -shallowest).addEqual(centre);
        return CollisionTests::Append(contacts, count, first, second, point, shallowestNormal,
                                      sphere.radius - shallowest);
    }
    // A distance of zero leaves no direction to normalise, so it gives no contact.
    if (nearest >= sphere.radius || nearest == 0) {
        return count;
    }
    normal.normalize(away.sub(centre, nearestPoint));
    SnapNearZero(normal);
    return CollisionTests::Append(contacts, count, first, second, nearestPoint, normal, sphere.radius - nearest);
}

}  // namespace

/// A ray against a box, sphere or mesh: it touches where it first crosses within its length, and is pushed back
/// along the surface's normal by the part of its length that reaches past that point.
int32_t RayShapeTest(Collider& first, Collider& second, std::vector<PhysicsContact>& contacts, int32_t count) {
    const auto& ray = static_cast<const RayCollider&>(first);
    double distance = 0;
    Vec3 normal;
    // The distance is compared only after a hit has been reported. A ray of length 2 that hits at
    // 1.5 gets a depth of 0.5.
    if (!RayIntoCollider(ray.position, ray.direction(), second, distance, normal) || distance > ray.length()) {
        return count;
    }
    Vec3 point;
    point.scale(ray.direction(), distance).addEqual(ray.position);
    return CollisionTests::Append(contacts, count, first, second, point, normal, ray.length() - distance);
}

// Two colliders of the same shape are filed under their own code, since OR leaves it unchanged.
// Pairs not set here, such as mesh and mesh, stay null and never collide.
CollisionTests::CollisionTests() {
    set(Collider::SHAPE_BOX, &BoxBoxTest);
    set(Collider::SHAPE_SPHERE | Collider::SHAPE_BOX, &SphereBoxTest);
    set(Collider::SHAPE_SPHERE, &SphereSphereTest);
    set(Collider::SHAPE_BOX | Collider::SHAPE_MESH, &BoxMeshTest);
    set(Collider::SHAPE_SPHERE | Collider::SHAPE_MESH, &SphereMeshTest);
    set(Collider::SHAPE_RAY | Collider::SHAPE_BOX, &RayShapeTest);
    set(Collider::SHAPE_RAY | Collider::SHAPE_SPHERE, &RayShapeTest);
    set(Collider::SHAPE_RAY | Collider::SHAPE_MESH, &RayShapeTest);
}

// Built on the first call and shared from then on. It is const, so different tests need a table of
// their own.
const CollisionTests& CollisionTests::Standard() {
    static const CollisionTests standard;
    return standard;
}

CollisionTest CollisionTests::find(int32_t shapes) const {
    if (shapes < 0 || shapes >= TABLE_SIZE) {
        return nullptr;
    }
    return mTests[shapes];
}

// A null test switches a pair off; a code outside the table is ignored without a sign.
void CollisionTests::set(int32_t shapes, CollisionTest test) {
    if (shapes >= 0 && shapes < TABLE_SIZE) {
        mTests[shapes] = test;
    }
}

// After a swap the contact's first collider is b, so callers must read the colliders from the
// contact and not assume the order they passed.
int32_t CollisionTests::run(Collider& a, Collider& b, std::vector<PhysicsContact>& contacts, int32_t count) const {
    const CollisionTest test = find(a.shape() | b.shape());
    if (test == nullptr) {
        return count;
    }
    if (b.shape() < a.shape()) {
        return test(b, a, contacts, count);
    }
    return test(a, b, contacts, count);
}

int32_t CollisionTests::Append(std::vector<PhysicsContact>& contacts, int32_t count, Collider& first, Collider& second,
                               const Vec3& point, const Vec3& normal, double depth) {
    // The list's size is room and not the number of contacts: only entries below count are
    // current, and older ones are overwritten. Taking at least count + 1 lets an empty list grow,
    // from 0 to 1, 2 and 4.
    if (count >= static_cast<int32_t>(contacts.size())) {
        contacts.resize(std::max<size_t>(contacts.size() * 2, count + 1));
    }
    PhysicsContact& contact = contacts[count];
    // The contact holds plain pointers and does not keep the colliders alive.
    contact.first = &first;
    contact.second = &second;
    contact.point = point;
    contact.normal = normal;
    contact.depth = depth;
    return count + 1;
}

}  // namespace tl
