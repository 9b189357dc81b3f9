/*
 * Builds a gate's coloured field from four panels that share one material: left, right, above the
 * hole and the hole itself. The panels are made in OnConstructed; after that, colour, intensity
 * and hole only change the shared tint and the hole panel's visibility, with applyLook bringing
 * both in line with the stored state. Heights are measured from the field's origin at its bottom
 * centre.
 */
#include "client/game/components/worlditems/gates/GateForceField.h"

#include <algorithm>
#include <utility>

#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "engine3d/primitives/Primitives3D.h"

namespace tl {
namespace {

constexpr uint32_t FIELD_WHITE = 0xFFFFFF;
/// The hole is a robot's size: a cell wide, two cells high (at most the field's height less a band above it).
constexpr double FIELD_HOLE_CELLS_WIDE = 1;
constexpr double FIELD_HOLE_CELLS_HIGH = 2;
constexpr double FIELD_QUARTER_TURN = 90;

uint32_t FieldPackColor(double red, double green, double blue) {
    const auto part = [](double value) {
        // The added 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
        return static_cast<uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
    };
    return (part(red) << 16) | (part(green) << 8) | part(blue);
}

}  // namespace

GateForceField::GateForceField(int32_t width, int32_t height, int32_t, double gridSize, std::string viewId)
    : CustomPivot3D(false, "gate_force_field"), mWidth(std::max(1, width)), mHeight(std::max(1, height)),
      mGridSize(gridSize), mViewId(std::move(viewId)) {}

void GateForceField::OnConstructed() {
    CustomPivot3D::OnConstructed();
    mMaterial = Shader3D::SolidColor(FIELD_WHITE, LOCKED_ALPHA, mViewId);
    mMaterial->setCullFace(TriangleFace::None);
    // The see-through field writes no depth, so it does not hide what is drawn behind it
    // afterwards.
    mMaterial->setDepthWrite(false);
    const double fullWidth = mWidth * mGridSize;
    const double fullHeight = mHeight * mGridSize;
    const double holeWidth = std::min(fullWidth, FIELD_HOLE_CELLS_WIDE * mGridSize);
    // At least half a cell stays closed above the hole: a field two cells high gets a hole of 1.5
    // cells, one three cells high the full 2.
    const double holeHeight = std::min(fullHeight - mGridSize * 0.5, FIELD_HOLE_CELLS_HIGH * mGridSize);
    // The rest of the width is split evenly: 3 cells leave side panels of 1 cell, centred 1 cell
    // off the middle; a single cell leaves 0, where the 0.01 minimum below applies.
    const double side = (fullWidth - holeWidth) / 2;
    const auto panel = [&](std::string_view name, double width, double height, double x, double y) {
        auto plane =
            New<Plane3D>(name, std::max(width, 0.01), std::max(height, 0.01), 1, mMaterial, PlaneFacing::Front);
        plane->setPosition(x, y, 0);
        addChild(plane);
        return plane;
    };
    mLeft = panel("field_left", side, fullHeight, -(holeWidth + side) / 2, fullHeight / 2);
    mRight = panel("field_right", side, fullHeight, (holeWidth + side) / 2, fullHeight / 2);
    mTop = panel("field_top", holeWidth, fullHeight - holeHeight, 0, holeHeight + (fullHeight - holeHeight) / 2);
    mHolePanel = panel("field_hole", holeWidth, holeHeight, 0, holeHeight / 2);
    applyLook();
}

double GateForceField::alpha() const {
    // While locked, the alpha scales with the intensity: 4 gives 0.45 * 4 / 8 = 0.225. With the
    // hole open, the intensity no longer counts.
    return mHole ? OPEN_ALPHA : LOCKED_ALPHA * mIntensity / FULL_INTENSITY;
}

void GateForceField::SetColor(double red, double green, double blue, double intensity) {
    mIntensity = intensity;
    if (const Ref<ColorFilter> tint = mMaterial ? mMaterial->filter<ColorFilter>() : nullptr) {
        tint->setColor(FieldPackColor(red, green, blue));
    }
    applyLook();
}

void GateForceField::SetIsRotated(bool rotated) {
    setRotation(0, rotated ? FIELD_QUARTER_TURN : 0, 0);
}

void GateForceField::SetUserPosition(double, double, double) {
    // The field looks the same wherever the robot stands.
}

void GateForceField::SetCreateHole(bool hole) {
    mHole = hole;
    applyLook();
}

void GateForceField::applyLook() {
    if (const Ref<ColorFilter> tint = mMaterial ? mMaterial->filter<ColorFilter>() : nullptr) {
        tint->setAlpha(alpha());
    }
    if (mHolePanel && mHole) {
        mHolePanel->hide();
    } else if (mHolePanel) {
        mHolePanel->show();
    }
}

void GateForceField::Dispose() {
    // Each panel is detached and its reference cleared, so a second call finds nothing to do.
    for (Ref<Plane3D>* plane : {&mLeft, &mRight, &mTop, &mHolePanel}) {
        if (*plane) {
            (*plane)->removeFromParent();
            *plane = nullptr;
        }
    }
    mMaterial = nullptr;
}

}  // namespace tl
