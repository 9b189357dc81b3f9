#pragma once

#include <string>

#include "client/game/components/particles/MeshParticleBillboardBase.h"

namespace tl {

class MeshBatchesCollection;

/// A dust puff kicked up at the ground: it swells, drifts outwards along the ground and fades, then gives itself
/// back under "mesh.cloud".
class FloorDustMesh final : public MeshParticleBillboardBase {
public:
    static constexpr const char* VIEW_ID = "mesh.cloud";
    static constexpr double LIFETIME = 650;

    /// At the point, drifting along the horizontal unit direction, at the given size.
    void Start(double x, double y, double z, double directionX, double directionZ, double scale);
    std::string_view getClass() const override { return "FloorDustMesh"; }

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    double mDirectionX = 0;
    double mDirectionZ = 0;
    double mScale = 1;
    double mElapsed = 0;
};

/// A ripple on the water: a ring that widens and fades, in the play scene's transparent batches, which it leaves
/// by itself at its end. Made directly, not pooled.
class WaterRippleMesh final : public BillboardMesh {
public:
    static constexpr double LIFETIME = 900;
    static constexpr double GROWTH = 6;

    void Start(double x, double y, double z, double scale, const std::string& viewId);
    std::string_view getClass() const override { return "WaterRippleMesh"; }

protected:
    void OnUpdate(double time, double deltaTime) override;

private:
    std::string mViewId;
    double mScale = 1;
    double mElapsed = 0;
    bool mEnded = false;
};

/// A wisp of air blown up a fan's column: each of a set rises from the fan to the column's top in turn, again and
/// again, until its spawner cleans it.
class FanWindMesh final : public MeshParticleBillboardBase {
public:
    static constexpr double RISE_TIME = 1200;
    static constexpr double DEFAULT_HEIGHT = 64;

    void StartOn(const Ref<Pivot3D>& node, double param = 0) override;
    /// The air column's height in units, and the cell size that spreads the wisps across the fan.
    void UpdateHeight(double height, double gridSize);
    std::string_view getClass() const override { return "FanWindMesh"; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnRelease() override;

private:
    Weak<Pivot3D> mNode;
    double mHeight = DEFAULT_HEIGHT;
    double mSpread = 8;
    double mOffsetX = 0;
    double mOffsetZ = 0;
    double mElapsed = 0;
};

/// Dark smoke over a badly damaged robot: each of a set rises and swells from the robot in its own rhythm.
class SmokeMesh final : public MeshParticleBillboardBase {
public:
    static constexpr double RISE_TIME = 1400;

    void StartOn(const Ref<Pivot3D>& node, double param = 0) override;
    std::string_view getClass() const override { return "SmokeMesh"; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnRelease() override;

private:
    Weak<Pivot3D> mNode;
    double mElapsed = 0;
    double mDriftX = 0;
    double mDriftZ = 0;
};

/// The smoke behind a flying projectile: each of a set leaves the projectile in turn and shrinks where it was left.
class SmokeTrailMesh final : public MeshParticleBillboardBase {
public:
    static constexpr double LIFETIME = 400;

    /// `param` is the trail's width: puffs leave up to a tenth of it beside the projectile's path.
    void StartOnMesh(const Ref<EntityMesh>& instance, double param = 0) override;
    std::string_view getClass() const override { return "SmokeTrailMesh"; }

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnRelease() override;

private:
    Weak<EntityMesh> mSource;
    double mElapsed = 0;
    double mScatter = 0;
    double mAnchorX = 0;
    double mAnchorY = 0;
    double mAnchorZ = 0;
};

}  // namespace tl
