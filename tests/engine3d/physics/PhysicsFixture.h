#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/Physics3D.h"

namespace tl::test {

/// Strong enough that a body lands within a few frames, as the game's robots do.
inline constexpr double TEST_GRAVITY = -1000;
inline constexpr double TEST_CELL = 10;
/// A frame of the game: 60 a second, cut into the sub-steps that the game uses at walking speed.
inline constexpr int TEST_SUB_STEPS = 5;
inline constexpr double TEST_FRAME = 1.0 / 60;

/// A world with the test gravity and the default allowed overlap.
inline Ref<Physics3D> MakeTestWorld() {
    Physics3D::setAllowedOverlap(Physics3D::DEFAULT_ALLOWED_OVERLAP);
    auto world = New<Physics3D>();
    world->setGravity(0, TEST_GRAVITY, 0);
    return world;
}

/// A static box whose minimum corner is at (x, y, z).
inline Ref<BoxCollider> AddStaticBox(const Ref<Physics3D>& world, double x, double y, double z,
                                     double width = TEST_CELL, double height = TEST_CELL, double depth = TEST_CELL) {
    auto box = New<BoxCollider>(width, height, depth);
    box->isStatic = true;
    box->position.init(x + width / 2, y + height / 2, z + depth / 2);
    box->update(0);
    world->addCollider(box);
    return box;
}

/// A free rigid box that collects its contacts, with its bottom face's centre at (x, y, z).
inline Ref<BoxCollider> AddBody(const Ref<Physics3D>& world, double x, double y, double z, double size = TEST_CELL) {
    auto body = New<BoxCollider>(size, size, size);
    body->rigidBody = true;
    body->collectContacts = true;
    body->friction = 0;
    body->position.init(x, y + size / 2, z);
    body->update(0);
    world->addCollider(body);
    return body;
}

/// A cell-sized slope whose minimum corner is at (x, y, z), rising from its -X edge to full height at +X.
inline Ref<MeshCollider> AddSlope(const Ref<Physics3D>& world, double x, double y, double z) {
    const double c = TEST_CELL;
    std::vector<Vec3> vertices = {Vec3(0, 0, 0), Vec3(c, 0, 0), Vec3(c, 0, c),
                                  Vec3(0, 0, c), Vec3(c, c, 0), Vec3(c, c, c)};
    std::vector<int32_t> indices = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2, 0, 4, 1, 3, 2, 5, 0, 3, 5, 0, 5, 4};
    auto slope = New<MeshCollider>(std::move(vertices), std::move(indices));
    slope->isStatic = true;
    slope->position.init(x, y, z);
    slope->update(0);
    world->addCollider(slope);
    return slope;
}

/// One frame of sub-steps whose contacts add up, as the game steps its world.
inline void StepFrame(const Ref<Physics3D>& world, int subSteps = TEST_SUB_STEPS) {
    for (int index = 0; index < subSteps; ++index) {
        world->step(Physics3D::DEFAULT_ITERATIONS, TEST_FRAME / subSteps, index == 0);
    }
}

inline double Bottom(const Collider& body) {
    return body.boundsMin.y;
}

}  // namespace tl::test
