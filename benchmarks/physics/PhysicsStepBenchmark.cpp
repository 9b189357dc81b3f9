#include <benchmark/benchmark.h>

#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "engine3d/Collider.h"
#include "engine3d/physics/Physics3D.h"

namespace tl {
namespace {

constexpr int PHYSICS_BENCH_TILES = 40;
constexpr double PHYSICS_BENCH_CELL = 10;
constexpr double PHYSICS_BENCH_FRAME = 1.0 / 60;
constexpr int PHYSICS_BENCH_SUB_STEPS = 5;

/// A floor of separate cell boxes with `bodies` small boxes resting on it in a grid, many of them across seams.
void PhysicsBenchFill(Physics3D& world, int bodies) {
    world.setGravity(0, -1000, 0);
    for (int x = 0; x < PHYSICS_BENCH_TILES; ++x) {
        for (int z = 0; z < PHYSICS_BENCH_TILES; ++z) {
            auto tile = New<BoxCollider>(PHYSICS_BENCH_CELL, PHYSICS_BENCH_CELL, PHYSICS_BENCH_CELL);
            tile->isStatic = true;
            tile->position.init((x + 0.5) * PHYSICS_BENCH_CELL, -PHYSICS_BENCH_CELL / 2,
                                (z + 0.5) * PHYSICS_BENCH_CELL);
            tile->update(0);
            world.addCollider(tile);
        }
    }
    const double spacing = PHYSICS_BENCH_TILES * PHYSICS_BENCH_CELL / 20;
    for (int index = 0; index < bodies; ++index) {
        auto body = New<BoxCollider>(6, 6, 6);
        body->rigidBody = true;
        body->collectContacts = true;
        body->friction = 0;
        body->position.init((index % 20 + 0.5) * spacing, 3, (index / 20 + 0.5) * spacing * 0.5);
        world.addCollider(body);
    }
}

// One frame of the engine's default world (every moving body against everything) in five sub-steps.
void PhysicsStepDefaultWorld(benchmark::State& state) {
    Physics3D::setAllowedOverlap(Physics3D::DEFAULT_ALLOWED_OVERLAP);
    auto world = New<Physics3D>();
    PhysicsBenchFill(*world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (int subStep = 0; subStep < PHYSICS_BENCH_SUB_STEPS; ++subStep) {
            world->step(Physics3D::DEFAULT_ITERATIONS, PHYSICS_BENCH_FRAME / PHYSICS_BENCH_SUB_STEPS, subStep == 0);
        }
    }
    state.counters["contacts"] = world->contactCount();
}
BENCHMARK(PhysicsStepDefaultWorld)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// One frame of the game's world: moving bodies against static ones only, statics refreshed once a frame. The game
// moves one body (its own robot); the larger counts show the double loop's growth.
void PhysicsStepGameWorld(benchmark::State& state) {
    auto world = New<CustomPhysics>();
    PhysicsBenchFill(*world, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world->customStep(0, PHYSICS_BENCH_SUB_STEPS, CustomPhysics::DEFAULT_ITERATIONS,
                          PHYSICS_BENCH_FRAME / PHYSICS_BENCH_SUB_STEPS);
    }
    state.counters["contacts"] = world->contactCount();
}
BENCHMARK(PhysicsStepGameWorld)->Arg(1)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tl
