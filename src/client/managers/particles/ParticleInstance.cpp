/*
 * Serves all requests for one effect from a single handler and fills that handler once the model
 * resource has loaded. Init creates the handler before it starts the load, so GetNext can hand it
 * out while the model is still missing. Dispose ends the handler first and then unloads the
 * resource.
 */
#include "client/managers/particles/ParticleInstance.h"

#include "client/managers/particles/ParticleHandler.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/valueobjects/catalog/ParticleCatalogItemValueObject.h"

namespace tl {

void ParticleInstance::Init(const Ref<ParticleCatalogItemValueObject>& entry) {
    mEntry = entry;
    mHandler = New<ParticleHandler>(entry);
    mResource = ResourceManager::GetInstance()->GetResource(entry->ViewId());
    if (mResource) {
        mResource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

Ref<IParticleHandler> ParticleInstance::GetNext() {
    return mHandler;
}

void ParticleInstance::Release(const Ref<IParticleHandler>& /*handler*/) {}

void ParticleInstance::onResourceLoaded(const Ref<Resource>& resource) {
    auto model = As<ResourceKorvanePivot3D>(resource);
    if (mHandler && model && model->rawContent()) {
        mHandler->Init(model->rawContent());
    }
}

void ParticleInstance::onResourceError(const Ref<Resource>& /*resource*/) {}

void ParticleInstance::Dispose() {
    if (mHandler) {
        mHandler->Dispose();
        mHandler = nullptr;
    }
    // The member is emptied before Unload runs, so a nested or repeated Dispose finds no resource
    // to unload again.
    if (Ref<Resource> resource = std::move(mResource)) {
        resource->Unload(Ref<IResourceListener>(this));
    }
    mEntry = nullptr;
}

}  // namespace tl
