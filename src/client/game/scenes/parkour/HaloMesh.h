#pragma once

#include <cstdint>

#include "client/game/components/meshes/DynamicMesh.h"

namespace tl {

class ColorFilter;

/// A double ring of light on the floor over an item: the rings pulse in height and, unless told not to, turn
/// opposite ways. Its owner loads a ring model into it, places it, adds it to the far-to-near pass, calls
/// `Update` every frame and disposes it; it has no parent.
class HaloMesh final : public DynamicMesh {
public:
    static constexpr const char* HALO_MESH_NAME = "HaloMesh";
    /// Degrees of turn and radians of pulse per millisecond.
    static constexpr double INNER_HALO_SPEED = 0.02;
    static constexpr double OUTER_HALO_SPEED = -0.03;
    static constexpr double HALO_SCALE_SPEED = 0.004;
    /// The rings stretch from 1 to 1 + 2 x this times their height; the outer one this many radians ahead.
    static constexpr double HALO_SCALE_MAGNITUDE = 0.2;
    static constexpr double OUTER_HALO_SCALE_OFFSET = 0.8;

    explicit HaloMesh(bool rotate = true);
    void OnConstructed() override;

    /// The rings' colour (0xRRGGBB), kept for a model that loads later.
    void SetColor(uint32_t color);
    uint32_t color() const { return mColor; }
    void Update(double time, double deltaTime);

    const Ref<Pivot3D>& innerRing() const { return mInner; }
    const Ref<Pivot3D>& outerRing() const { return mOuter; }
    double innerTurn() const { return mInnerTurn; }
    /// Draws the pulse from this offset instead of a random one, so that halos can be made to pulse in step.
    void setTimeOffset(double offset) { mTimeOffset = offset; }

protected:
    void OnMeshLoaded() override;
    void OnDispose() override;

private:
    void applyColor();

    bool mRotate;
    uint32_t mColor = 0xFFFFFF;
    Ref<ColorFilter> mTint;
    Ref<Pivot3D> mInner;
    Ref<Pivot3D> mOuter;
    double mInnerTurn = 0;
    double mOuterTurn = 0;
    double mTimeOffset = 0;
};

}  // namespace tl
