/*
 * Turns an effect name into a provider, a handler and a renderer, and keeps the renderers in one
 * list for updates and removal. World-space effects add a renderer for each spawn, and that
 * renderer is the handle. Other effects share one renderer per handler, and their handle is a
 * placement record inside it. Update, removal and Clean work on the same list, and a renderer may
 * take itself out while Update is walking it.
 */
#include "client/managers/particles/ParticleManager.h"

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/managers/particles/IParticleHandler.h"
#include "client/managers/particles/ParticleBuffer.h"
#include "client/managers/particles/ParticleInstance.h"
#include "client/managers/particles/ParticleRenderer.h"
#include "client/managers/particles/ParticleRendererSingleDraw.h"
#include "client/managers/particles/ParticleRendererSingleDrawData.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

constexpr double PARTICLE_MS_TO_SECONDS = 0.001;
constexpr double PARTICLE_REPEAT_PREVIOUS = -1;

}  // namespace

const Ref<ParticleManager>& ParticleManager::GetInstance() {
    static auto* instance = new Ref<ParticleManager>(New<ParticleManager>());
    return *instance;
}

Ref<IParticleProvider> ParticleManager::providerFor(const std::string& name) {
    if (auto found = mProviders.find(name); found != mProviders.end()) {
        return found->second;
    }
    Ref<ParticleCatalogItemValueObject> entry = CatalogsModel::pParticlesCatalog->GetValueObject(name);
    // An unknown name is not stored, so the catalogue is asked again on the next request.
    if (!entry) {
        return nullptr;
    }
    Ref<IParticleProvider> provider;
    if (entry->WorldPositions) {
        provider = New<ParticleBuffer>();
    } else {
        provider = New<ParticleInstance>();
    }
    // Stored before Init, so a request for the same name made while Init runs finds this provider
    // instead of building a second one.
    mProviders.emplace(name, provider);
    provider->Init(entry);
    return provider;
}

Ref<IParticleRenderer> ParticleManager::rendererFor(const Ref<IParticleHandler>& handler) {
    if (handler->worldPositions()) {
        Ref<ParticleRenderer> renderer = ParticleRenderer::Get();
        mRenderers.push_back(renderer);
        return renderer;
    }
    // The key is the handler's address, which stays unique while the provider in mProviders keeps
    // the handler alive. The first lookup inserts an empty entry, and the reference lets the new
    // renderer be stored straight into it, so it joins mRenderers once.
    Ref<ParticleRendererSingleDraw>& renderer = mSingleDrawRenderers[handler.get()];
    if (!renderer) {
        renderer = New<ParticleRendererSingleDraw>();
        mRenderers.push_back(renderer);
    }
    return renderer;
}

Ref<IParticleRenderer> ParticleManager::SpawnParticleAt(double x, double y, double z, const std::string& name,
                                                        bool autoRemove) {
    Ref<IParticleProvider> provider = providerFor(name);
    Ref<IParticleHandler> handler = provider ? provider->GetNext() : nullptr;
    if (!handler) {
        return nullptr;
    }
    Ref<IParticleRenderer> renderer = rendererFor(handler);
    Ref<IParticleRenderer> handle = renderer->SpawnAt(GlobalData::GetInstance()->scene3D(), ToInt32(x), ToInt32(y),
                                                      ToInt32(z), handler, autoRemove);
    // A world-space renderer that finishes removes itself through this link. Without it, the
    // renderer would only dispose itself and its entry would stay in mRenderers.
    renderer->setParticleManager(Ref<ParticleManager>(this));
    return handle;
}

Ref<IParticleRenderer> ParticleManager::SpawnParticleOn(const Ref<Pivot3D>& node, const std::string& name,
                                                        bool autoRemove) {
    Ref<IParticleProvider> provider = providerFor(name);
    Ref<IParticleHandler> handler = provider ? provider->GetNext() : nullptr;
    if (!handler) {
        return nullptr;
    }
    Ref<IParticleRenderer> renderer = rendererFor(handler);
    Ref<IParticleRenderer> handle = renderer->SpawnOn(node, handler, autoRemove);
    renderer->setParticleManager(Ref<ParticleManager>(this));
    return handle;
}

void ParticleManager::removeRendererAt(size_t index) {
    // The local reference keeps the renderer alive after the erase. Dispose runs when the list no
    // longer contains it, so a nested removal cannot find it a second time.
    Ref<IParticleRenderer> renderer = mRenderers[index];
    mRenderers.erase(mRenderers.begin() + static_cast<std::ptrdiff_t>(index));
    renderer->Dispose();
}

void ParticleManager::RemoveParticle(const Ref<IParticleRenderer>& handle) {
    if (!handle) {
        return;
    }
    if (auto placement = As<ParticleRendererSingleDrawData>(handle)) {
        if (Ref<ParticleRendererSingleDraw> owner = placement->pParticleRendererSingleDraw.lock()) {
            owner->RemoveDrawData(placement);
        }
        return;
    }
    for (size_t index = 0; index < mRenderers.size(); ++index) {
        if (mRenderers[index].get() == handle.get()) {
            // A single-draw renderer is not a caller's handle; it stays until the scene changes.
            if (!As<ParticleRendererSingleDraw>(handle)) {
                removeRendererAt(index);
            }
            return;
        }
    }
}

void ParticleManager::RemoveParticleFromPivot(const Ref<Pivot3D>& node) {
    if (!node) {
        return;
    }
    // Walking down keeps the unchecked indexes valid: with four renderers, erasing index 2 moves
    // only the old index 3, which was already handled. The size test covers a removal that shrinks
    // the list by more than one.
    for (size_t index = mRenderers.size(); index-- > 0;) {
        if (index >= mRenderers.size()) {
            continue;
        }
        if (auto singleDraw = As<ParticleRendererSingleDraw>(mRenderers[index])) {
            singleDraw->RemoveDrawDataAttachedToPivot(node);
        } else if (mRenderers[index]->IsAttachedToPivot(node)) {
            removeRendererAt(index);
        }
    }
}

Ref<IParticleRenderer> ParticleManager::GetParticleOn(const Ref<Pivot3D>& node) const {
    for (const Ref<IParticleRenderer>& renderer : mRenderers) {
        if (renderer->IsAttachedToPivot(node)) {
            return renderer;
        }
    }
    return nullptr;
}

void ParticleManager::Update(double time, double deltaTime, bool draw) {
    // Keeps the manager alive for the whole walk, even if an update drops the last other reference
    // to it.
    Ref<ParticleManager> self(this);
    if (time == PARTICLE_REPEAT_PREVIOUS) {
        time = mLastTime;
    }
    if (deltaTime == PARTICLE_REPEAT_PREVIOUS) {
        deltaTime = mLastDelta;
    }
    // The resolved values are stored, not the -1, so several repeating calls in a row still use
    // the last real time and delta.
    mLastTime = time;
    mLastDelta = deltaTime;
    // Renderers count in seconds: a delta of 16 ms reaches them as 0.016.
    const double seconds = deltaTime * PARTICLE_MS_TO_SECONDS;
    for (size_t index = mRenderers.size(); index-- > 0;) {
        if (index >= mRenderers.size()) {
            continue;
        }
        // The update may end in RemoveParticle, which erases this entry, so a reference of our own
        // must outlast the call.
        Ref<IParticleRenderer> renderer = mRenderers[index];
        renderer->Update(time, seconds, draw);
    }
}

void ParticleManager::Clean() {
    // Renderers go before providers because their Dispose still pauses and detaches models through
    // the handlers. Moving the list out first means that a nested removal finds nothing to erase
    // under this loop.
    std::vector<Ref<IParticleRenderer>> renderers = std::move(mRenderers);
    mRenderers.clear();
    for (const Ref<IParticleRenderer>& renderer : renderers) {
        renderer->Dispose();
    }
    auto providers = std::move(mProviders);
    mProviders.clear();
    for (auto& [name, provider] : providers) {
        provider->Dispose();
    }
    // A leftover entry would tie a disposed renderer to an address that a new handler might
    // receive. rendererFor would then return it without adding it to mRenderers, and it would not
    // be updated.
    mSingleDrawRenderers.clear();
}

}  // namespace tl
