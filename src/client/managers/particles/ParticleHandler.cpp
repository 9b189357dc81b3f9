/*
 * Drives all particle emitters of one effect's model as a unit, standing in with an empty
 * placeholder node until Init brings the model. Init moves the model into the placeholder's
 * position, gathers its emitters, starts them and then applies the visibility and scale set in the
 * meantime. The control methods loop over the gathered emitters, so before Init they reach none.
 * Dispose is final: a model that arrives later is ignored.
 */
#include "client/managers/particles/ParticleHandler.h"

#include <cmath>
#include <stdexcept>

#include "client/constants/RendererConstants.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/ParticleCatalogItemValueObject.h"
#include "engine3d/particles/Particles3D.h"

namespace tl {

// Duration, bounds and the world-position flag are copied, so they stay readable after Dispose has
// dropped the entry. The model starts as the placeholder, so callers have a node to place from the
// beginning.
ParticleHandler::ParticleHandler(const Ref<ParticleCatalogItemValueObject>& entry)
    : mEntry(entry), mDuration(entry->Duration), mWorldPositions(entry->WorldPositions), mBounds(entry->Bounds),
      mPlaceholder(New<Pivot3D>("particle_placeholder")), mModel(mPlaceholder) {}

void ParticleHandler::Init(const Ref<Pivot3D>& model) {
    if (mDisposed || !model) {
        return;
    }
    // The parent is taken and the transform copied before the old node leaves the tree. Without a
    // parent nothing has been placed yet, and the model keeps its own transform.
    if (Ref<Pivot3D> parent = mModel->parent()) {
        // A spawn made before the model arrived keeps its place in the tree and in its parent's space.
        model->setTransform(mModel->transform());
        Ref<Pivot3D> previous = mModel;
        previous->removeFromParent();
        model->setParent(parent);
    }
    mModel = model;
    mModel->getDir(mInitialDirection, true);
    mModel->setLayer(RendererConstants::KORVANE_LAYER_PARTICLES, true);
    collectEmitters();
    mReady = true;
    start();
    if (!mVisible) {
        setVisible(false);
    }
    // Not a number means that no scale was ever set, so the model keeps the emitters' own.
    if (!std::isnan(mScale)) {
        setScale(mScale);
    }
}

void ParticleHandler::collectEmitters() {
    // A scratch list shared by all handlers to spare an allocation per call; it is cleared again
    // below so that it keeps no nodes alive.
    static std::vector<Ref<Pivot3D>> found;
    found.clear();
    Utils::GetKorvaneChildrenByClass(mModel, &Utils::IsNodeOf<Particles3D>, found);
    mEmitters.clear();
    mEmitters.reserve(found.size());
    for (const Ref<Pivot3D>& node : found) {
        Ref<Particles3D> emitter = As<Particles3D>(node);
        mEmitters.push_back(emitter);
        emitter->setTime(0);
        if (!mEntry->AreaType.empty()) {
            emitter->configAreaType(mEntry->AreaType, mEntry->RandomizeArea);
        }
    }
    found.clear();
    // Every emitter of an effect starts, runs and pauses together; the first one found carries the clock.
    mClockEmitter = mEmitters.empty() ? nullptr : mEmitters.front();
}

// The ready flag limits the answer to an adopted model; a handler still waiting for one never
// counts as destroyed.
bool ParticleHandler::modelDestroyed() const {
    return mReady && mModel && mModel->hasBeenDisposed;
}

void ParticleHandler::setTimescale(double /*timescale*/) {
    throw std::logic_error(UNSUPPORTED_OPERATION);
}

// Reading the time here throws; the effect's clock is reached through particleTimeHandler instead.
double ParticleHandler::time() const {
    throw std::logic_error(UNSUPPORTED_OPERATION);
}

void ParticleHandler::setTime(double seconds) {
    for (const Ref<Particles3D>& emitter : mEmitters) {
        emitter->setTime(seconds);
    }
}

// The value is remembered as well as applied, so a scale set before the model arrives is not lost.
// It goes to each emitter, not to the model node.
void ParticleHandler::setScale(double scale) {
    mScale = scale;
    for (const Ref<Particles3D>& emitter : mEmitters) {
        emitter->setScale(scale, scale, scale);
    }
}

void ParticleHandler::setVisible(bool visible) {
    mVisible = visible;
    for (const Ref<Particles3D>& emitter : mEmitters) {
        if (visible) {
            emitter->show();
        } else {
            emitter->hide();
        }
    }
}

// Rewrites the area inside each emitter's settings in place.
void ParticleHandler::setArea(double x, double y, double z) {
    for (const Ref<Particles3D>& emitter : mEmitters) {
        emitter->settings.area.init(x, y, z);
    }
}

void ParticleHandler::start() {
    for (const Ref<Particles3D>& emitter : mEmitters) {
        emitter->start();
    }
}

void ParticleHandler::stop() {
    for (const Ref<Particles3D>& emitter : mEmitters) {
        emitter->stop();
    }
}

void ParticleHandler::resume() {
    for (const Ref<Particles3D>& emitter : mEmitters) {
        emitter->resume();
    }
}

void ParticleHandler::pause() {
    for (const Ref<Particles3D>& emitter : mEmitters) {
        emitter->pause();
    }
}

void ParticleHandler::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set first, so that a repeated call returns at once and a late Init adopts nothing.
    mDisposed = true;
    // The emitters are paused and give up their GPU resources while the list still holds them;
    // clearing it first would leave none to reach.
    for (const Ref<Particles3D>& emitter : mEmitters) {
        emitter->pause();
        emitter->releaseGpu();
    }
    mEmitters.clear();
    mClockEmitter = nullptr;
    if (mModel) {
        mModel->removeFromParent();
    }
    // The same node as the model when none ever arrived, otherwise the one Init replaced.
    mPlaceholder->removeFromParent();
    mEntry = nullptr;
    mUser = Weak<Object>();
}

}  // namespace tl
