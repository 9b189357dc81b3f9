#pragma once

#include <cstdint>

#include "client/game/components/meshes/DynamicMesh.h"

namespace tl {

class ColorFilter;

/// A glowing halo on the ground: two low rings of light that turn opposite ways and stretch upwards in turn. Its
/// owner places it, adds it to the far-to-near pass, calls `Update` every frame and disposes it; it has no parent.
class CollectibleHalo final : public DynamicMesh {
public:
    static constexpr const char* MODEL_ID = "mesh.collectible_halo";
    static constexpr const char* INNER_RING = "inner_mesh";
    static constexpr const char* OUTER_RING = "outer_mesh";
    /// Degrees of turn and radians of pulse per millisecond.
    static constexpr double INNER_HALO_SPEED = 0.02;
    static constexpr double OUTER_HALO_SPEED = -0.03;
    static constexpr double HALO_SCALE_SPEED = 0.004;
    /// The rings stretch from 1 to 1 + 2 x this times their height; the outer one this many radians ahead.
    static constexpr double HALO_SCALE_MAGNITUDE = 0.2;
    static constexpr double OUTER_HALO_SCALE_OFFSET = 0.8;

    /// A halo of a colour (0xRRGGBB), which the rings add onto what lies behind them.
    explicit CollectibleHalo(uint32_t color);
    void OnConstructed() override;

    uint32_t color() const { return mColor; }
    void Update(double time, double deltaTime);
    const Ref<Pivot3D>& innerRing() const { return mInner; }
    const Ref<Pivot3D>& outerRing() const { return mOuter; }

protected:
    void OnMeshLoaded() override;
    void OnDispose() override;

private:
    uint32_t mColor;
    Ref<Pivot3D> mInner;
    Ref<Pivot3D> mOuter;
    double mInnerTurn = 0;
    double mOuterTurn = 0;
    double mTimeOffset = 0;
};

}  // namespace tl
