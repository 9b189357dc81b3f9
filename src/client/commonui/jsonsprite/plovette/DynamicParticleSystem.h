#pragma once

#include <string>

#include "base/CustomSignal.h"
#include "base/GenericPool.h"
#include "client/game/components/objects/IUpdateable.h"
#include "client/managers/resources/IResourceListener.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/display/particles/ParticleSystemOptions.h"

namespace tl {

class ParticleSystem;
class Resource;

/// A 2D particle effect of a layout, from a particle configuration resource and a texture resource: hidden until
/// the configuration has arrived, then running until stopped. Stopping without clearing lets the live particles
/// live out.
class DynamicParticleSystem final : public Sprite, public IDisposable, public IUpdateable, public IResourceListener {
public:
    static constexpr double UNSET_VARIANCE = -1;

    DynamicParticleSystem();

    /// Dispatched with the component when the effect has completed; set by an owner, released on disposal.
    Ref<CustomSignal<Ref<DynamicParticleSystem>>> pParticleDone;

    /// Chooses the effect; the same configuration id again does nothing.
    void Load(const std::string& configXMLId, const std::string& textureId);
    /// Emission-area overrides in pixels, taking effect at the next load; -1 keeps the configuration's.
    void setVarianceX(double value) { mVarianceX = value; }
    void setVarianceY(double value) { mVarianceY = value; }

    void Start();
    void Stop(bool clear = false);
    void Update(double time, double deltaTime) override;
    void Dispose() override;

    bool running() const { return mRunning; }
    /// Whether the effect has emitted all it will and its last particle has lived out.
    bool completed() const;
    /// A step over the live particles after each simulation step, kept across loads.
    void setCustomParticleFunction(const ParticleSystemOptions::CustomFunction& function);
    bool loaded() const { return mLoaded; }
    /// The running system, or null before the configuration has arrived.
    const Ref<ParticleSystem>& particleSystem() const { return mParticleSystem; }

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

private:
    static constexpr double MS_TO_SECONDS = 0.001;

    void releaseConfiguration();
    void buildSystem(const ParticleSystemOptions& sharedOptions);
    void disposeSystem();
    void onSystemCompleted(const Ref<ParticleSystem>& system);

    std::string mConfigId;
    Ref<Resource> mConfigResource;
    Ref<Resource> mTextureResource;
    Ref<ParticleSystem> mParticleSystem;
    Ref<ParticleSystemOptions> mOptions;
    double mVarianceX = UNSET_VARIANCE;
    double mVarianceY = UNSET_VARIANCE;
    ParticleSystemOptions::CustomFunction mCustomFunction;
    bool mRunning = false;
    bool mLivingOut = false;
    bool mLoaded = false;
    bool mDisposed = false;
};

}  // namespace tl
