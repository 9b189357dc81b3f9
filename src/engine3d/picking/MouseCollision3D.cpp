/*
 * Finds the nearest mesh triangle under a screen point or along a ray. Meshes are registered from
 * a node tree and held weakly, so registration does not keep them alive. A test drops the entries
 * that are gone or out of the scene, takes the ray into each remaining mesh's local space, tries
 * every drawn triangle there, and compares the hits by world distance. The result stays in `mHit`
 * until the next ray test or disposal.
 */
#include "engine3d/picking/MouseCollision3D.h"

#include <algorithm>
#include <limits>

#include "engine3d/Camera3D.h"
#include "engine3d/Material3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/detail/GlmMath.h"

namespace tl {

using engine3d::ToGlm;

namespace {

constexpr double PICK_EPSILON = 1e-12;

/// Möller–Trumbore: the distance along the ray (in units of its direction) to the triangle, or a negative value.
double PickTriangle(const glm::dvec3& origin, const glm::dvec3& direction, const glm::dvec3& a, const glm::dvec3& b,
                    const glm::dvec3& c, bool twoSided, double& u, double& v) {
    const glm::dvec3 edge1 = b - a;
    const glm::dvec3 edge2 = c - a;
    // Front faces are clockwise as seen from their front: their cross(edge1, edge2) points at the viewer.
    const glm::dvec3 facing = glm::cross(edge1, edge2);
    // A one-sided triangle is dropped when its front direction does not point against the ray,
    // which also covers triangles seen edge-on.
    if (!twoSided && glm::dot(facing, direction) >= 0) {
        return -1;
    }
    const glm::dvec3 p = glm::cross(direction, edge2);
    const double determinant = glm::dot(edge1, p);
    if (std::abs(determinant) < PICK_EPSILON) {
        return -1;
    }
    const double inverse = 1 / determinant;
    const glm::dvec3 t = origin - a;
    // `u` weighs corner b, `v` corner c, and a gets 1 - u - v. Both are written even when the
    // triangle is then rejected, so they mean something only with a non-negative result.
    u = glm::dot(t, p) * inverse;
    if (u < 0 || u > 1) {
        return -1;
    }
    const glm::dvec3 q = glm::cross(t, edge1);
    v = glm::dot(direction, q) * inverse;
    if (v < 0 || u + v > 1) {
        return -1;
    }
    // Negative when the triangle lies behind the origin, which callers treat as a miss like the -1
    // above.
    return glm::dot(edge2, q) * inverse;
}

}  // namespace

MouseCollision3D::MouseCollision3D(const Ref<Camera3D>& camera) : mCamera(camera) {}

void MouseCollision3D::setCamera(const Ref<Camera3D>& camera) {
    mCamera = camera;
}

// Appends depth first, the node before its children. The pointers do not own their meshes and are
// meant for use while the tree is held.
void MouseCollision3D::collect(Pivot3D& node, bool includeChildren, std::vector<Mesh3D*>& out) const {
    if (auto* mesh = dynamic_cast<Mesh3D*>(&node)) {
        out.push_back(mesh);
    }
    if (includeChildren) {
        for (const Ref<Pivot3D>& child : node.children()) {
            collect(*child, true, out);
        }
    }
}

void MouseCollision3D::addCollisionWith(const Ref<Pivot3D>& pivot, bool includeChildren) {
    if (!pivot) {
        return;
    }
    std::vector<Mesh3D*> found;
    collect(*pivot, includeChildren, found);
    for (Mesh3D* mesh : found) {
        // Keeps each mesh listed once, even when overlapping trees are added. An entry whose mesh
        // is gone locks to null and matches nothing.
        const bool known = std::any_of(mMeshes.begin(), mMeshes.end(),
                                       [mesh](const Weak<Mesh3D>& each) { return each.lock().get() == mesh; });
        if (!known) {
            mMeshes.push_back(Weak<Mesh3D>(Ref<Mesh3D>(mesh)));
        }
    }
}

void MouseCollision3D::removeCollisionWith(const Ref<Pivot3D>& pivot, bool includeChildren) {
    if (!pivot) {
        return;
    }
    std::vector<Mesh3D*> found;
    collect(*pivot, includeChildren, found);
    std::erase_if(mMeshes, [&found](const Weak<Mesh3D>& each) {
        const Ref<Mesh3D> mesh = each.lock();
        // Entries whose mesh no longer exists are cleared along the way.
        return !mesh || std::find(found.begin(), found.end(), mesh.get()) != found.end();
    });
}

int32_t MouseCollision3D::meshCount() const {
    // Counts without pruning, since the method is const: a mesh outside the scene is left out of
    // the number but stays listed until the next ray test.
    return static_cast<int32_t>(std::count_if(mMeshes.begin(), mMeshes.end(), [](const Weak<Mesh3D>& each) {
        const Ref<Mesh3D> mesh = each.lock();
        return mesh && !mesh->hasBeenDisposed && mesh->inScene();
    }));
}

bool MouseCollision3D::test(double x, double y) {
    if (!mCamera) {
        return false;
    }
    Vec3 origin;
    Vec3 direction;
    mCamera->getPosition(origin, false);
    mCamera->getPointDir(x, y, direction);
    return testRay(origin, direction);
}

bool MouseCollision3D::testRay(const Vec3& origin, const Vec3& direction) {
    // Cleared first, so a miss leaves an empty hit instead of the previous one.
    mHit = PolygonHit();
    // A mesh found outside the scene is forgotten for good; it has to be added again after it
    // returns. The loop below relies on this pruning when it uses each locked mesh without a null
    // check.
    std::erase_if(mMeshes, [](const Weak<Mesh3D>& each) {
        const Ref<Mesh3D> mesh = each.lock();
        return !mesh || mesh->hasBeenDisposed || !mesh->inScene();
    });
    const glm::dvec3 worldOrigin = ToGlm(origin);
    const glm::dvec3 worldDirection = ToGlm(direction);
    const double directionLength = glm::length(worldDirection);
    if (directionLength < PICK_EPSILON) {
        return false;
    }
    double nearest = std::numeric_limits<double>::infinity();
    for (const Weak<Mesh3D>& weak : mMeshes) {
        const Ref<Mesh3D> mesh = weak.lock();
        const glm::dmat4 world = ToGlm(mesh->world());
        const glm::dmat4 toLocal = glm::inverse(world);
        // The 1 lets the matrix's translation move the origin, while the 0 keeps it from shifting
        // the direction.
        const glm::dvec3 localOrigin(toLocal * glm::dvec4(worldOrigin, 1));
        // Deliberately not normalized: a distance counted in units of the direction is then the
        // same in local and world space. For a mesh scaled by 2, a unit world direction becomes
        // 0.5 long, and a triangle 10 world units away still gives 10.
        const glm::dvec3 localDirection(toLocal * glm::dvec4(worldDirection, 0));
        for (size_t surfaceIndex = 0; surfaceIndex < mesh->surfaces.size(); ++surfaceIndex) {
            const Surface3D& surface = *mesh->surfaces[surfaceIndex];
            const VertexElement* position = surface.element(VertexAttribute::Position);
            // Stream 0 only stands in to have something to bind when there is no position element;
            // the check below then skips the surface.
            const auto& vertices = surface.vertexData(position ? position->stream : 0);
            const auto& indices = surface.indexData();
            if (!position || !vertices || !indices) {
                continue;
            }
            // A surface without a material is picked from its front only.
            const bool twoSided = surface.material && surface.material->cullFace() == TriangleFace::None;
            const int32_t stride = surface.sizePerVertex(position->stream);
            // The stride counts floats, not bytes, as does the element's offset in `corner`.
            const size_t vertexCount = vertices->size() / stride;
            auto corner = [&](uint16_t index) {
                const float* values = vertices->data() + static_cast<size_t>(index) * stride + position->offset;
                return glm::dvec3(values[0], values[1], values[2]);
            };
            const int32_t triangles = surface.drawnTriangles();
            for (int32_t triangle = 0; triangle < triangles; ++triangle) {
                // Drawing may start partway into the index list. The triangle number reported in
                // the hit counts from that start, not from the list's beginning.
                const size_t first = static_cast<size_t>(surface.firstIndex) + triangle * 3;
                const uint16_t ia = (*indices)[first];
                const uint16_t ib = (*indices)[first + 1];
                const uint16_t ic = (*indices)[first + 2];
                // Indices beyond the vertex data would read past its end, so such a triangle is
                // passed over.
                if (ia >= vertexCount || ib >= vertexCount || ic >= vertexCount) {
                    continue;
                }
                double u = 0;
                double v = 0;
                const glm::dvec3 a = corner(ia);
                const glm::dvec3 b = corner(ib);
                const glm::dvec3 c = corner(ic);
                const double along = PickTriangle(localOrigin, localDirection, a, b, c, twoSided, u, v);
                if (along < 0) {
                    continue;
                }
                const glm::dvec3 worldPoint(world * glm::dvec4(localOrigin + localDirection * along, 1));
                // Measured in world space, so that hits on meshes of different scale compare
                // fairly and the result does not depend on the length of `direction`.
                const double distance = glm::length(worldPoint - worldOrigin);
                // On a tie the earlier hit stays, in the order of meshes, surfaces and triangles.
                if (distance >= nearest) {
                    continue;
                }
                nearest = distance;
                mHit.mesh = mesh;
                mHit.distance = distance;
                mHit.surface = static_cast<int32_t>(surfaceIndex);
                mHit.triangle = triangle;
                mHit.u = u;
                mHit.v = v;
                engine3d::FromGlm(worldPoint, mHit.point);
                // The inverse transpose keeps the normal perpendicular under uneven scaling. With
                // X scaled by 2, the surface direction (1, -1, 0) becomes (2, -1, 0) and the
                // normal (1, 1, 0) becomes (0.5, 1, 0), whose dot product is still 0; the plain
                // matrix would give (2, 1, 0) and 3.
                const glm::dvec3 normal = glm::transpose(glm::inverse(glm::dmat3(world))) * glm::cross(b - a, c - a);
                // A zero normal is passed on as it is, because normalizing it would divide by
                // zero.
                engine3d::FromGlm(glm::length(normal) > 0 ? glm::normalize(normal) : normal, mHit.normal);
            }
        }
    }
    return static_cast<bool>(mHit.mesh);
}

void MouseCollision3D::dispose() {
    mMeshes.clear();
    // Without a camera `test` returns false, though `testRay` still works on meshes added later.
    mCamera = nullptr;
    mHit = PolygonHit();
}

}  // namespace tl
