/*
 * Runs one spawn on a handler that may later be handed to another spawn, so work on the model copy
 * first asks ownsCopy(). Spawning claims the handler, rewinds it and waits for the 3D context, and
 * only then does the copy go under its parent. Update watches the run and ends it through
 * finish(), which reaches Dispose by way of the manager if there is one.
 */
#include "client/managers/particles/ParticleRenderer.h"

#include "base/Numbers.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/managers/particles/ParticleHandler.h"
#include "client/managers/particles/ParticleManager.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/particles/Particles3D.h"

namespace tl {

Ref<ParticleRenderer> ParticleRenderer::Get() {
    return New<ParticleRenderer>();
}

void ParticleRenderer::start(const Ref<IParticleHandler>& handler, bool autoRemove, const Ref<Pivot3D>& pendingParent) {
    mHandler = As<ParticleHandler>(handler);
    mAutoRemove = autoRemove;
    mElapsed = 0;
    if (!mHandler) {
        return;
    }
    // This claim is what ownsCopy() tests. When a later spawn claims the same handler, this
    // renderer stops touching the copy.
    mHandler->setUser(Ref<Object>(this));
    mHandler->setTime(0);
    mPendingParent = pendingParent;
    // Parent and flag are set before registering because the callback may come within that call.
    // Set afterwards, the flag would stay true with nothing left to wait for.
    mWaitingForContext = true;
    ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
}

Ref<IParticleRenderer> ParticleRenderer::SpawnOn(const Ref<Pivot3D>& node, const Ref<IParticleHandler>& handler,
                                                 bool autoRemove) {
    mAttachedPivot = Weak<Pivot3D>(node);
    start(handler, autoRemove, node);
    return Ref<IParticleRenderer>(this);
}

Ref<IParticleRenderer> ParticleRenderer::SpawnAt(const Ref<Pivot3D>& parent, int32_t x, int32_t y, int32_t z,
                                                 const Ref<IParticleHandler>& handler, bool autoRemove) {
    mX = x;
    mY = y;
    mZ = z;
    start(handler, autoRemove, parent);
    if (mHandler) {
        mHandler->particlePivot()->setPosition(x, y, z);
    }
    return Ref<IParticleRenderer>(this);
}

void ParticleRenderer::OnContext3DReady() {
    mWaitingForContext = false;
    // Moving the parent out means that a repeated callback does not attach the copy again.
    Ref<Pivot3D> parent = std::move(mPendingParent);
    if (parent && ownsCopy()) {
        mHandler->particlePivot()->setParent(parent);
    }
}

bool ParticleRenderer::ownsCopy() const {
    return mHandler && mHandler->isUsedBy(this);
}

double ParticleRenderer::runClock() const {
    // Once a later spawn has the copy, its clock shows that spawn's time, so this one falls back
    // to its own count.
    if (ownsCopy()) {
        if (Ref<Particles3D> clock = mHandler->particleTimeHandler()) {
            return clock->time();
        }
    }
    return mElapsed;
}

void ParticleRenderer::Update(double /*time*/, double delta, bool /*draw*/) {
    if (!mHandler) {
        return;
    }
    mElapsed += delta;
    // A destroyed copy ends the effect even without auto-removal. Otherwise a 2-second effect ends
    // at the first update whose clock reads 2 or more.
    const bool copyDestroyed = ownsCopy() && mHandler->modelDestroyed();
    const bool runFinished = mAutoRemove && runClock() >= mHandler->duration();
    if (copyDestroyed || runFinished) {
        mAutoRemove = false;
        finish();
    }
}

void ParticleRenderer::finish() {
    // RemoveParticle drops the manager's reference, which may be the last one, while this method
    // is still running.
    Ref<ParticleRenderer> self(this);
    if (ownsCopy()) {
        mHandler->pause();
        mHandler->particlePivot()->removeFromParent();
    }
    if (Ref<ParticleManager> manager = mManager.lock()) {
        manager->RemoveParticle(self);
    } else {
        Dispose();
    }
}

bool ParticleRenderer::IsAttachedToPivot(const Ref<Pivot3D>& node) const {
    // Without the null test, a null node would match renderers spawned at a point, whose
    // mAttachedPivot is empty.
    return node && mAttachedPivot.get() == node.get();
}

bool ParticleRenderer::IsInPosition(int32_t x, int32_t y, int32_t z) const {
    return mX == x && mY == y && mZ == z;
}

Ref<IParticleHandler> ParticleRenderer::handler() {
    return mHandler;
}

void ParticleRenderer::ChangePosition(double x, double y, double z) {
    // IsInPosition compares these whole numbers, while the pivot below gets the full values.
    mX = ToInt32(x);
    mY = ToInt32(y);
    mZ = ToInt32(z);
    if (ownsCopy()) {
        mHandler->particlePivot()->setPosition(x, y, z);
    }
}

void ParticleRenderer::ChangeOrientation(double x, double y, double z) {
    if (ownsCopy()) {
        mHandler->particlePivot()->setOrientation(Vec3(x, y, z));
    }
}

void ParticleRenderer::setVisible(bool visible) {
    if (ownsCopy()) {
        mHandler->setVisible(visible);
    }
}

void ParticleRenderer::Dispose() {
    // Disposing an old handle must not stop the spawn that has since taken over the copy. After
    // the first Dispose there is no handler, so a second one skips this block.
    if (ownsCopy()) {
        mHandler->pause();
        mHandler->particlePivot()->removeFromParent();
        mHandler->setUser(nullptr);
    }
    if (mWaitingForContext) {
        mWaitingForContext = false;
        ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
    mPendingParent = nullptr;
    mHandler = nullptr;
    mAttachedPivot = Weak<Pivot3D>();
    mX = NO_POSITION;
    mY = NO_POSITION;
    mZ = NO_POSITION;
    mAutoRemove = false;
}

}  // namespace tl
