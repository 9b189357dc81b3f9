#pragma once

#include <limits>
#include <vector>

#include "client/managers/particles/IParticleHandler.h"

namespace tl {

class ParticleCatalogItemValueObject;

/// One instance of a catalogue effect's particle model (the resource's own node, or a copy of its own), whose
/// emitters it starts, times, scales and pauses as one effect. Until the model arrives it stands for an empty
/// placeholder node, which may already be placed in the scene.
class ParticleHandler final : public IParticleHandler {
public:
    /// Until the model has arrived, emitters are driven on an empty list; the error for reads it never supports.
    static constexpr const char* UNSUPPORTED_OPERATION = "Why is this even here???";

    explicit ParticleHandler(const Ref<ParticleCatalogItemValueObject>& entry);

    /// Adopts the loaded model: it takes the placeholder's parent and placement, and its emitters start.
    void Init(const Ref<Pivot3D>& model);
    /// The model was destroyed together with a node it was attached to.
    bool modelDestroyed() const;
    const std::vector<Ref<Particles3D>>& emitters() const { return mEmitters; }

    /// The renderer that drives the handler now; a renderer whose effect the ring gave to a later spawn is not,
    /// and leaves the model alone.
    void setUser(const Ref<Object>& user) { mUser = Weak<Object>(user); }
    bool isUsedBy(const Object* user) const { return mUser.get() == user; }

    int32_t bounds() const override { return mBounds; }
    Ref<Pivot3D> particlePivot() const override { return mModel; }
    Ref<Particles3D> particleTimeHandler() const override { return mClockEmitter; }
    double duration() const override { return mDuration; }
    void setTimescale(double timescale) override;
    double time() const override;
    void setTime(double seconds) override;
    void setScale(double scale) override;
    void setVisible(bool visible) override;
    bool worldPositions() const override { return mWorldPositions; }
    const Vec3* originalOrientation() const override { return &mInitialDirection; }
    void setArea(double x, double y, double z) override;
    void start() override;
    void stop() override;
    void resume() override;
    void pause() override;
    void Dispose() override;

private:
    void collectEmitters();

    Ref<ParticleCatalogItemValueObject> mEntry;
    double mDuration = std::numeric_limits<double>::quiet_NaN();
    bool mWorldPositions = false;
    int32_t mBounds = 0;
    Ref<Pivot3D> mPlaceholder;
    Ref<Pivot3D> mModel;
    std::vector<Ref<Particles3D>> mEmitters;
    Vec3 mInitialDirection = Vec3(0, 0, 1);
    Ref<Particles3D> mClockEmitter;
    Weak<Object> mUser;
    bool mReady = false;
    bool mDisposed = false;
    // What was set while waiting, given to the model when it arrives.
    bool mVisible = true;
    double mScale = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tl
