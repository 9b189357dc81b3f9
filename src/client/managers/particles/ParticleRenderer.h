#pragma once

#include <cstdint>
#include <limits>

#include "client/app/state/Context3DHandler.h"
#include "client/managers/particles/IParticleRenderer.h"

namespace tl {

class ParticleHandler;

/// The handle of one spawn of a world-space effect: it puts its ring handler's own model copy into the 3D scene, at
/// a point or under a node, and removes the effect when its run has finished or its copy was destroyed.
class ParticleRenderer final : public IParticleRenderer, public IContext3DListener {
public:
    static constexpr int32_t NO_POSITION = std::numeric_limits<int32_t>::max();

    /// A new renderer for one spawn; removed renderers are disposed, never reused.
    static Ref<ParticleRenderer> Get();

    Ref<IParticleRenderer> SpawnOn(const Ref<Pivot3D>& node, const Ref<IParticleHandler>& handler,
                                   bool autoRemove) override;
    Ref<IParticleRenderer> SpawnAt(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z,
                                   const Ref<IParticleHandler>& handler, bool autoRemove) override;
    void Update(double time, double delta, bool draw) override;
    void setParticleManager(const Ref<ParticleManager>& manager) override { mManager = Weak<ParticleManager>(manager); }
    bool IsAttachedToPivot(const Ref<Pivot3D>& node) const override;
    bool IsInPosition(int32_t x, int32_t y, int32_t z) const override;
    Ref<IParticleHandler> handler() override;
    void ChangePosition(double x, double y, double z) override;
    void ChangeOrientation(double x, double y, double z) override;
    void setVisible(bool visible) override;
    void Dispose() override;
    void OnContext3DReady() override;

    /// Seconds since the spawn, counted by the renderer itself for effects whose model brings no clock.
    double elapsed() const { return mElapsed; }

private:
    void start(const Ref<IParticleHandler>& handler, bool autoRemove, const Ref<Pivot3D>& pendingParent);
    /// Whether the handler still drives this spawn's copy: the ring hands it to a later spawn after eight.
    bool ownsCopy() const;
    double runClock() const;
    void finish();

    Ref<ParticleHandler> mHandler;
    Weak<Pivot3D> mAttachedPivot;
    int32_t mX = NO_POSITION;
    int32_t mY = NO_POSITION;
    int32_t mZ = NO_POSITION;
    bool mAutoRemove = false;
    double mElapsed = 0;
    Weak<ParticleManager> mManager;
    Ref<Pivot3D> mPendingParent;
    bool mWaitingForContext = false;
};

}  // namespace tl
