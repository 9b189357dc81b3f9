#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine3d/physics/PhysicsContact.h"

namespace tl {

class Collider;

/// A narrow-phase test: appends the contacts of two colliders from `count` on and returns the new count.
using CollisionTest = int32_t (*)(Collider& first, Collider& second, std::vector<PhysicsContact>& contacts,
                                  int32_t count);

/// The narrow-phase tests by pair of shapes, indexed by the bitwise OR of the two shape codes. A test always gets
/// the collider with the lower shape code first.
class CollisionTests {
public:
    static constexpr int32_t TABLE_SIZE = 64;

    /// The built-in tests: box and box, sphere and box, sphere and sphere, box or sphere and convex mesh, and a ray
    /// against a box, a sphere or a mesh.
    CollisionTests();
    static const CollisionTests& Standard();

    /// The test for an OR of two shape codes, or null when that pair never collides.
    CollisionTest find(int32_t shapes) const;
    void set(int32_t shapes, CollisionTest test);
    /// Runs the pair's test, the lower shape code first (the given order when the codes are equal).
    int32_t run(Collider& a, Collider& b, std::vector<PhysicsContact>& contacts, int32_t count) const;

    /// Writes one contact at `count`, growing the list only when it is full, and returns count + 1.
    static int32_t Append(std::vector<PhysicsContact>& contacts, int32_t count, Collider& first, Collider& second,
                          const Vec3& point, const Vec3& normal, double depth);

private:
    std::array<CollisionTest, TABLE_SIZE> mTests{};
};

}  // namespace tl
