#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "base/GenericPool.h"
#include "client/game/components/meshes/IAlphaRenderObject.h"
#include "client/managers/particles/IParticleHandler.h"
#include "client/managers/particles/IParticleRenderer.h"

namespace tl {

class ParticleRendererSingleDraw;

/// One placement of a single-draw effect: a pooled record of point, direction, scale and clock, which the
/// far-to-near pass draws by posing the effect's one shared model there. It is the handle its caller keeps, and its
/// handler, so that the caller's controls reach this placement alone.
class ParticleRendererSingleDrawData final : public IParticleRenderer,
                                             public IParticleHandler,
                                             public IPoolable,
                                             public IAlphaRenderObject {
public:
    static constexpr double NO_POSITION = std::numeric_limits<int32_t>::max();
    static constexpr int32_t DEFAULT_BOUNDS = 64;
    static constexpr double NO_AREA = -1;

    // The handle.
    Ref<IParticleRenderer> SpawnOn(const Ref<Pivot3D>& node, const Ref<IParticleHandler>& handler,
                                   bool autoRemove) override;
    Ref<IParticleRenderer> SpawnAt(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z,
                                   const Ref<IParticleHandler>& handler, bool autoRemove) override;
    void Update(double time, double delta, bool draw) override;
    void setParticleManager(const Ref<ParticleManager>& manager) override;
    bool IsAttachedToPivot(const Ref<Pivot3D>& node) const override;
    bool IsInPosition(int32_t x, int32_t y, int32_t z) const override;
    Ref<IParticleHandler> handler() override;
    void ChangePosition(double x, double y, double z) override;
    void ChangeOrientation(double x, double y, double z) override;
    void setVisible(bool visible) override { pVisible = visible; }
    void Dispose() override;

    // The controls of this placement.
    int32_t bounds() const override { return pBounds; }
    Ref<Pivot3D> particlePivot() const override;
    Ref<Particles3D> particleTimeHandler() const override;
    double duration() const override;
    void setTimescale(double timescale) override { pTimeScale = timescale; }
    double time() const override { return mElapsedTime; }
    void setTime(double seconds) override { mElapsedTime = seconds; }
    void setScale(double scale) override { pScale = scale; }
    bool worldPositions() const override;
    const Vec3* originalOrientation() const override { return nullptr; }
    void setArea(double x, double y, double z) override;
    void start() override;
    void stop() override;
    void resume() override { pPlaying = true; }
    void pause() override { pPlaying = false; }
    void alpha(double value) { pAlpha = value; }

    // What the far-to-near pass asks.
    /// The placement's world position: a followed game object's cached one, another node's, or the point.
    Vec3& getPosition(Vec3& out) override;
    /// The pass shows and hides it around its draw; the placement shows and hides the shared model itself.
    void show() override {}
    void hide() override {}
    /// Poses the shared model at this placement, with this placement's clock, and draws it.
    void draw();
    void drawInAlphaPass() override { draw(); }
    double alphaSortRadius() override { return pBounds; }
    double alphaViewRadius() override { return pBounds; }
    /// The placement's clock has reached its effect's duration.
    bool isComplete() const;
    bool autoRemove() const { return mAutoRemove; }
    /// The followed node was destroyed.
    bool followsDestroyedNode() const;
    /// Adds the frame's delta to the clock; a paused placement's clock stands still.
    void advance(double delta);

    void initialize() override {}
    void release() override { reset(); }
    std::string_view getClass() const override { return "ParticleRendererSingleDrawData"; }

    Weak<Pivot3D> pAttachedPivot;
    Weak<Pivot3D> pKorvaneView;
    double pPositionX = std::numeric_limits<double>::quiet_NaN();
    double pPositionY = std::numeric_limits<double>::quiet_NaN();
    double pPositionZ = std::numeric_limits<double>::quiet_NaN();
    double pOrientationX = 0;
    double pOrientationY = 0;
    double pOrientationZ = 0;
    Weak<ParticleRendererSingleDraw> pParticleRendererSingleDraw;
    bool pPlaying = true;
    bool pVisible = true;
    double pScale = 1;
    double pAlpha = 1;
    int32_t pBounds = DEFAULT_BOUNDS;
    double pTimeScale = 1;
    bool pHasChangedOrientation = false;

private:
    void spawn(const Ref<IParticleHandler>& handler, bool autoRemove);
    void reset();
    bool hasArea() const;

    double mAreaX = NO_AREA;
    double mAreaY = NO_AREA;
    double mAreaZ = NO_AREA;
    bool mAutoRemove = false;
    double mElapsedTime = 0;
    Ref<IParticleHandler> mHandler;
    bool mFollowsNode = false;
    bool mInPass = false;
};

}  // namespace tl
