#pragma once

#include <cstdint>
#include <vector>

#include "client/managers/particles/IParticleProvider.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class ParticleHandler;
class Pivot3D;

/// The provider of a world-space effect: a ring of eight handlers over copies of their own; every spawn takes the
/// next one, so a ninth live spawn takes over the first copy wherever it is.
class ParticleBuffer final : public IParticleProvider, public IResourceListener {
public:
    static constexpr int32_t BUFFER_SIZE = 8;

    void Init(const Ref<ParticleCatalogItemValueObject>& entry) override;
    Ref<IParticleHandler> GetNext() override;
    void Release(const Ref<IParticleHandler>& handler) override;
    void Dispose() override;

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

private:
    Ref<Pivot3D> loadedModel() const;

    Ref<ParticleCatalogItemValueObject> mEntry;
    std::vector<Ref<ParticleHandler>> mHandlers;
    int32_t mCursor = 0;
    Ref<Resource> mResource;
};

}  // namespace tl
