/*
 * Hands out a fixed ring of particle handlers in turn, each given its own clone of one loaded
 * model. Init fills the ring and requests the model; handlers can be handed out before it arrives,
 * and the load callback then fills them all in place.
 */
#include "client/managers/particles/ParticleBuffer.h"

#include "client/managers/particles/ParticleHandler.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/valueobjects/catalog/ParticleCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {

void ParticleBuffer::Init(const Ref<ParticleCatalogItemValueObject>& entry) {
    mEntry = entry;
    mHandlers.clear();
    for (int32_t index = 0; index < BUFFER_SIZE; ++index) {
        mHandlers.push_back(New<ParticleHandler>(entry));
    }
    mCursor = 0;
    // Requested after the ring is filled, so the handlers exist however soon the listener is
    // called.
    mResource = ResourceManager::GetInstance()->GetResource(entry->ViewId());
    if (mResource) {
        mResource->LoadAndPointee(Ref<IResourceListener>(this));
    }
}

Ref<Pivot3D> ParticleBuffer::loadedModel() const {
    auto model = As<ResourceKorvanePivot3D>(mResource);
    return model ? model->rawContent() : nullptr;
}

Ref<IParticleHandler> ParticleBuffer::GetNext() {
    if (mHandlers.empty()) {
        return nullptr;
    }
    Ref<ParticleHandler> handler = mHandlers[mCursor];
    // Checked when the slot's turn comes round, so a destroyed copy stays in the ring until then.
    if (handler->modelDestroyed()) {
        // Its copy went down with a node it was attached to: the ring gets a fresh handler and copy in its place.
        handler->Dispose();
        handler = New<ParticleHandler>(mEntry);
        if (Ref<Pivot3D> model = loadedModel()) {
            handler->Init(model->clone());
        }
        mHandlers[mCursor] = handler;
    }
    // Wraps from 7 back to 0, whether or not the handler there is still in use.
    mCursor = (mCursor + 1) % BUFFER_SIZE;
    return handler;
}

// Nothing to do: a handler never leaves the ring, and its reuse depends on the cursor alone.
void ParticleBuffer::Release(const Ref<IParticleHandler>& /*handler*/) {}

void ParticleBuffer::onResourceLoaded(const Ref<Resource>& resource) {
    auto model = As<ResourceKorvanePivot3D>(resource);
    if (!model || !model->rawContent()) {
        return;
    }
    for (const Ref<ParticleHandler>& handler : mHandlers) {
        handler->Init(model->rawContent()->clone());
    }
}

// The handlers keep their empty placeholders, and GetNext goes on returning them.
void ParticleBuffer::onResourceError(const Ref<Resource>& /*resource*/) {}

void ParticleBuffer::Dispose() {
    for (const Ref<ParticleHandler>& handler : mHandlers) {
        handler->Dispose();
    }
    mHandlers.clear();
    if (Ref<Resource> resource = std::move(mResource)) {
        resource->Unload(Ref<IResourceListener>(this));
    }
    mEntry = nullptr;
}

}  // namespace tl
