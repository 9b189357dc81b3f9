/*
 * Builds one particle effect from a configuration and a texture and steps it while it has
 * something to show. `Load` subscribes to the configuration; its arrival in `onResourceLoaded`
 * builds a system from a private copy of the options and starts it. `mRunning` and `mLivingOut`
 * together decide whether `Update` does any work, and the completion of the system is passed on
 * through `pParticleDone`. `Dispose` gives up the subscription, the system and the signal, once.
 */
#include "client/commonui/jsonsprite/plovette/DynamicParticleSystem.h"

#include <utility>

#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "plovettecustom/display/particles/ParticleSystem.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

constexpr const char* DYNAMIC_PARTICLE_CONFIG_TYPE = "particle-2d";

}  // namespace

DynamicParticleSystem::DynamicParticleSystem() {
    touchable = false;
}

void DynamicParticleSystem::Load(const std::string& configXMLId, const std::string& textureId) {
    if (configXMLId == mConfigId) {
        return;
    }
    setVisible(false);
    mConfigId = configXMLId;
    mTextureResource = textureId.empty() ? nullptr : ResourceManager::GetInstance()->GetResource(textureId);
    // The old subscription must go before the new resource is taken, or `releaseConfiguration`
    // would unload the wrong one.
    releaseConfiguration();
    mLoaded = false;
    if (mConfigId.empty()) {
        return;
    }
    mConfigResource = ResourceManager::GetInstance()->GetResource(mConfigId, DYNAMIC_PARTICLE_CONFIG_TYPE);
    if (mConfigResource) {
        // `mConfigResource` is set before loading because an already loaded resource can answer
        // inside the call, and `onResourceLoaded` accepts no other resource than that one.
        Ref<Resource> resource = mConfigResource;
        resource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

void DynamicParticleSystem::releaseConfiguration() {
    if (Ref<Resource> resource = std::exchange(mConfigResource, nullptr)) {
        resource->Unload(Ref<IResourceListener>(this));
    }
}

void DynamicParticleSystem::onResourceLoaded(const Ref<Resource>& resource) {
    // A late answer for a configuration since replaced, or after disposal, is dropped here.
    if (mDisposed || !resource || resource != mConfigResource) {
        return;
    }
    Ref<ParticleSystemOptions> shared = resource->content().asObjectOf<ParticleSystemOptions>();
    if (!shared) {
        return;
    }
    mLoaded = true;
    setVisible(true);
    buildSystem(*shared);
    // `Start` returns at once while `mRunning` is set, so a reload during a running effect would
    // leave the new system unstarted.
    mRunning = false;
    Start();
}

void DynamicParticleSystem::onResourceError(const Ref<Resource>& /*resource*/) {
    // A configuration that cannot load leaves the component hidden.
}

void DynamicParticleSystem::buildSystem(const ParticleSystemOptions& sharedOptions) {
    // The options belong to the resource and may serve other components, so the overrides go into
    // a copy.
    mOptions = sharedOptions.clone();
    mOptions->customFunction = mCustomFunction;
    if (mVarianceX != UNSET_VARIANCE) {
        mOptions->sourceVarianceX = mVarianceX;
    }
    if (mVarianceY != UNSET_VARIANCE) {
        mOptions->sourceVarianceY = mVarianceY;
    }
    Ref<Texture> texture = mTextureResource ? mTextureResource->content().asObjectOf<Texture>() : nullptr;
    // The texture is read once, here; one that has not arrived by now leaves the effect with the
    // empty texture.
    mOptions->texture = texture ? texture : Texture::GLOBAL_EMPTY_TEXTURE;
    mOptions->updateFrameLUT();
    disposeSystem();
    mParticleSystem = New<ParticleSystem>(mOptions);
    mParticleSystem->completedSignal()->add(Bind(this, &DynamicParticleSystem::onSystemCompleted));
    addChild(mParticleSystem);
}

void DynamicParticleSystem::disposeSystem() {
    if (Ref<ParticleSystem> system = std::exchange(mParticleSystem, nullptr)) {
        system->completedSignal()->remove(Bind(this, &DynamicParticleSystem::onSystemCompleted));
        system->removeFromParent(true);
    }
}

void DynamicParticleSystem::onSystemCompleted(const Ref<ParticleSystem>& /*system*/) {
    if (pParticleDone && !pParticleDone->isEmpty()) {
        Ref<DynamicParticleSystem> keepAlive(this);
        pParticleDone->dispatchOne(keepAlive);
    }
}

bool DynamicParticleSystem::completed() const {
    return mParticleSystem && mParticleSystem->completed();
}

void DynamicParticleSystem::setCustomParticleFunction(const ParticleSystemOptions::CustomFunction& function) {
    mCustomFunction = function;
    if (mOptions) {
        mOptions->customFunction = function;
    }
    if (mParticleSystem) {
        mParticleSystem->customFunction = function;
    }
}

void DynamicParticleSystem::Start() {
    if (mRunning) {
        return;
    }
    mRunning = true;
    mLivingOut = false;
    if (mParticleSystem && !mParticleSystem->playing()) {
        mParticleSystem->reset();
        mParticleSystem->start();
    }
}

void DynamicParticleSystem::Stop(bool clear) {
    if (!mRunning) {
        return;
    }
    mRunning = false;
    if (!mParticleSystem) {
        return;
    }
    mParticleSystem->stop(clear);
    // Stopped particles that are not cleared fly on until their lifespans end; only then does the effect rest.
    mLivingOut = !clear;
}

void DynamicParticleSystem::Update(double time, double deltaTime) {
    if (!mParticleSystem || (!mRunning && !mLivingOut)) {
        return;
    }
    // A handler run during the step may drop the component's system; the local reference keeps it
    // valid for the check below. A deltaTime of 16 becomes 0.016 seconds.
    Ref<ParticleSystem> system = mParticleSystem;
    system->update(time, deltaTime * MS_TO_SECONDS);
    if (mLivingOut && (system->numParticles() == 0 || system->completed())) {
        mLivingOut = false;
    }
}

void DynamicParticleSystem::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that a second call or a late resource notice does nothing.
    mDisposed = true;
    Ref<DynamicParticleSystem> keepAlive(this);
    releaseConfiguration();
    disposeSystem();
    mOptions = nullptr;
    if (Ref<CustomSignal<Ref<DynamicParticleSystem>>> signal = std::exchange(pParticleDone, nullptr)) {
        CustomSignal<Ref<DynamicParticleSystem>>::releaseSignal(signal);
    }
    removeFromParent();
    dispose();
    mCustomFunction = nullptr;
    mTextureResource = nullptr;
}

}  // namespace tl
