/*
 * Builds a small two-coloured arrow and swings it between its resting point and a point ahead of
 * it. `setArrowDirection` and `place` set the facing and the resting point, from which `Update`
 * computes each position afresh, so the swing never drifts.
 */
#include "client/game/arena/renderers/CustomMovingArrow.h"

#include <cmath>

#include "client/game/arena/renderers/ShadedMeshBuilder.h"
#include "engine3d/Mesh3D.h"

namespace tl {
namespace {

constexpr uint32_t ARROW_COLOR = 0xFFD54A;
constexpr uint32_t ARROW_EDGE_COLOR = 0xF29A1F;
constexpr double ARROW_LENGTH = 12;
constexpr double ARROW_HALF_WIDTH = 6;
constexpr double ARROW_SHAFT_HALF_WIDTH = 2.2;
/// How far the arrow glides, in units, and how long one glide takes, in milliseconds.
constexpr double ARROW_GLIDE = 4;
constexpr double ARROW_GLIDE_PERIOD = 900;
constexpr int32_t ARROW_LAYER = 11;

/// A flat arrow along +z in the y = 0 plane, seen from above.
Ref<Mesh3D> MakeArrowShape() {
    ShadedMeshBuilder builder;
    const uint16_t tip = builder.AddVertex(Vec3(0, 0, ARROW_LENGTH / 2), ARROW_COLOR);
    const uint16_t left = builder.AddVertex(Vec3(-ARROW_HALF_WIDTH, 0, 0), ARROW_EDGE_COLOR);
    const uint16_t right = builder.AddVertex(Vec3(ARROW_HALF_WIDTH, 0, 0), ARROW_EDGE_COLOR);
    // Tip, right, left is the order whose cross product points up (+y), which makes the front face
    // the one seen from above.
    builder.AddTriangle(tip, right, left);
    const uint16_t a = builder.AddVertex(Vec3(-ARROW_SHAFT_HALF_WIDTH, 0, 0), ARROW_COLOR);
    const uint16_t b = builder.AddVertex(Vec3(ARROW_SHAFT_HALF_WIDTH, 0, 0), ARROW_COLOR);
    const uint16_t c = builder.AddVertex(Vec3(ARROW_SHAFT_HALF_WIDTH, 0, -ARROW_LENGTH / 2), ARROW_EDGE_COLOR);
    const uint16_t d = builder.AddVertex(Vec3(-ARROW_SHAFT_HALF_WIDTH, 0, -ARROW_LENGTH / 2), ARROW_EDGE_COLOR);
    builder.AddQuad(a, b, c, d);
    return builder.Build("moving_arrow");
}

}  // namespace

CustomMovingArrow::CustomMovingArrow() : CustomPivot3D(false, "CustomMovingArrow"), mShape(MakeArrowShape()) {
    addChild(mShape);
    setLayer(ARROW_LAYER);
}

void CustomMovingArrow::setArrowDirection(const Vec3& direction) {
    const double length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // Height is dropped before normalising: (3, 5, 4) becomes (0.6, 0, 0.8). A vertical or zero
    // direction has no length left and falls back to +z, avoiding a division by zero.
    mDirection = length > 0 ? Vec3(direction.x / length, 0, direction.z / length) : Vec3(0, 0, 1);
    setOrientation(mDirection);
}

void CustomMovingArrow::place(double x, double y, double z) {
    mRest = Vec3(x, y, z);
    setPosition(x, y, z);
}

void CustomMovingArrow::Update(double time, double delta) {
    mClock += delta;
    // A cosine eases both ends of the swing: 0 units at 0 ms, 2 at 225, the full 4 at 450, and
    // back to 0 at 900.
    const double glide = (0.5 - 0.5 * std::cos(mClock / ARROW_GLIDE_PERIOD * 2 * 3.141592653589793)) * ARROW_GLIDE;
    setPosition(mRest.x + mDirection.x * glide, mRest.y, mRest.z + mDirection.z * glide);
}

void CustomMovingArrow::initialize() {
    // A reused arrow starts its swing at the resting point. Direction and resting point survive
    // from the last use until they are set again.
    mClock = 0;
    show();
}

void CustomMovingArrow::release() {
    removeFromParent();
}

}  // namespace tl
