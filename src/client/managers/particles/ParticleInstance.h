#pragma once

#include "client/managers/particles/IParticleProvider.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class ParticleHandler;

/// The provider of a single-draw effect: one handler over the model resource's own node, shared by every spawn.
class ParticleInstance final : public IParticleProvider, public IResourceListener {
public:
    void Init(const Ref<ParticleCatalogItemValueObject>& entry) override;
    Ref<IParticleHandler> GetNext() override;
    void Release(const Ref<IParticleHandler>& handler) override;
    void Dispose() override;

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

private:
    Ref<ParticleCatalogItemValueObject> mEntry;
    Ref<ParticleHandler> mHandler;
    Ref<Resource> mResource;
};

}  // namespace tl
