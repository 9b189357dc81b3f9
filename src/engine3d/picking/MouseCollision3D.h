#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Camera3D;
class Mesh3D;
class Pivot3D;

/// The nearest polygon under a screen point.
struct PolygonHit {
    Ref<Mesh3D> mesh;
    /// Where the ray meets the polygon, in world space, and the polygon's facing there.
    Vec3 point;
    Vec3 normal;
    /// From the camera's position, in world units.
    double distance = 0;
    int32_t surface = -1;
    int32_t triangle = -1;
    /// Barycentric weights of the polygon's second and third corner at the point.
    double u = 0;
    double v = 0;
};

/// The pointer test: which polygon of its meshes lies nearest under a screen point of a camera.
///
/// Hidden meshes count; back faces do not, unless their material culls no face. A mesh that left the scene or was
/// disposed drops out by itself. Skinned meshes are tested in their bind pose.
class MouseCollision3D final : public virtual Object {
public:
    explicit MouseCollision3D(const Ref<Camera3D>& camera);

    void setCamera(const Ref<Camera3D>& camera);
    const Ref<Camera3D>& camera() const { return mCamera; }
    /// Adds a node's meshes: the node itself when it is one, and with `includeChildren` those below it.
    void addCollisionWith(const Ref<Pivot3D>& pivot, bool includeChildren = true);
    void removeCollisionWith(const Ref<Pivot3D>& pivot, bool includeChildren = true);
    int32_t meshCount() const;

    /// Casts the ray through a screen point (pixels of the camera's view, y down); true on a hit, kept in `data`.
    bool test(double x, double y);
    /// The same with a ray of world space: an origin and a direction (of any length).
    bool testRay(const Vec3& origin, const Vec3& direction);
    const PolygonHit& data() const { return mHit; }

    void dispose();

private:
    void collect(Pivot3D& node, bool includeChildren, std::vector<Mesh3D*>& out) const;

    Ref<Camera3D> mCamera;
    std::vector<Weak<Mesh3D>> mMeshes;
    PolygonHit mHit;
};

}  // namespace tl
