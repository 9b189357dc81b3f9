/*
 * Holds the state of one placement and lends it to the shared model for the length of one draw:
 * position, direction, scale and time. The record is the caller's handle and also what handler()
 * returns, so playback and area set there belong to this placement alone. Spawning enters it in
 * the alpha list and reset() takes it out. In between, the owning ParticleRendererSingleDraw moves
 * the clock through advance(), and draw() shows the model at that time.
 */
#include "client/managers/particles/ParticleRendererSingleDrawData.h"

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/GameObject.h"
#include "client/managers/particles/ParticleRendererSingleDraw.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

// Scratch vectors of every placement's draw: drawing allocates nothing.
Vec3 SINGLE_DRAW_POSITION;
// All placements write to the same vectors, so the contents hold only within one draw() and two
// draws must not overlap.
Vec3 SINGLE_DRAW_DIRECTION;
Vec3 SINGLE_DRAW_UP;
Vec3 SINGLE_DRAW_CURRENT;
const Vec3 SINGLE_DRAW_DEFAULT_UP(0, 1, 0);

bool SingleDrawHasNoZero(const Vec3& v) {
    return v.x != 0 && v.y != 0 && v.z != 0;
}

}  // namespace

void ParticleRendererSingleDrawData::spawn(const Ref<IParticleHandler>& handler, bool autoRemove) {
    mHandler = handler;
    mAutoRemove = autoRemove;
    // Without an original orientation the fields stay as they are, which is zero after reset();
    // draw() does not turn the model for a zero direction.
    if (const Vec3* orientation = handler ? handler->originalOrientation() : nullptr) {
        pOrientationX = orientation->x;
        pOrientationY = orientation->y;
        pOrientationZ = orientation->z;
    }
    pBounds = handler ? handler->bounds() : DEFAULT_BOUNDS;
    // The handler's original orientation does not count as a change, so a placement on a node
    // takes the node's direction until ChangeOrientation is called.
    pHasChangedOrientation = false;
    // Spawning again on a record that is still active must not enter it in the list twice, or it
    // would be drawn twice.
    if (!mInPass) {
        mInPass = true;
        KorvaneRendererAlphaList::GetInstance()->Add(Ref<Object>(this));
    }
}

Ref<IParticleRenderer> ParticleRendererSingleDrawData::SpawnOn(const Ref<Pivot3D>& node,
                                                               const Ref<IParticleHandler>& handler, bool autoRemove) {
    pAttachedPivot = Weak<Pivot3D>(node);
    // The weak pointer reads null both when there was no node and when the node is gone. This flag
    // tells the two cases apart for followsDestroyedNode().
    mFollowsNode = static_cast<bool>(node);
    spawn(handler, autoRemove);
    return Ref<IParticleRenderer>(this);
}

Ref<IParticleRenderer> ParticleRendererSingleDrawData::SpawnAt(const Ref<Pivot3D>& parent, int32_t x, int32_t y,
                                                               int32_t z, const Ref<IParticleHandler>& handler,
                                                               bool autoRemove) {
    pKorvaneView = Weak<Pivot3D>(parent);
    pPositionX = x;
    pPositionY = y;
    pPositionZ = z;
    spawn(handler, autoRemove);
    return Ref<IParticleRenderer>(this);
}

// The clock moves in advance() instead, called by the owning renderer, since the manager's list
// holds that renderer and not its placements.
void ParticleRendererSingleDrawData::Update(double /*time*/, double /*delta*/, bool /*draw*/) {}

void ParticleRendererSingleDrawData::setParticleManager(const Ref<ParticleManager>& /*manager*/) {}

bool ParticleRendererSingleDrawData::IsAttachedToPivot(const Ref<Pivot3D>& node) const {
    return node && pAttachedPivot.get() == node.get();
}

bool ParticleRendererSingleDrawData::IsInPosition(int32_t x, int32_t y, int32_t z) const {
    return pPositionX == x && pPositionY == y && pPositionZ == z;
}

Ref<IParticleHandler> ParticleRendererSingleDrawData::handler() {
    // Returning the record itself, not mHandler, keeps start(), stop() and setArea() from reaching
    // the handler that other placements share.
    return Ref<IParticleHandler>(this);
}

// This shows only on a placement without a live node, because draw() and getPosition() otherwise
// read the node's position.
void ParticleRendererSingleDrawData::ChangePosition(double x, double y, double z) {
    pPositionX = x;
    pPositionY = y;
    pPositionZ = z;
}

void ParticleRendererSingleDrawData::ChangeOrientation(double x, double y, double z) {
    pOrientationX = x;
    pOrientationY = y;
    pOrientationZ = z;
    // From here on, draw() prefers this direction to the node's own.
    pHasChangedOrientation = true;
}

Ref<Pivot3D> ParticleRendererSingleDrawData::particlePivot() const {
    return mHandler ? mHandler->particlePivot() : nullptr;
}

Ref<Particles3D> ParticleRendererSingleDrawData::particleTimeHandler() const {
    return mHandler ? mHandler->particleTimeHandler() : nullptr;
}

double ParticleRendererSingleDrawData::duration() const {
    // Comparisons with NaN are false, so a test such as time >= duration() does not pass for a
    // record without a handler.
    return mHandler ? mHandler->duration() : std::numeric_limits<double>::quiet_NaN();
}

bool ParticleRendererSingleDrawData::worldPositions() const {
    return mHandler && mHandler->worldPositions();
}

void ParticleRendererSingleDrawData::setArea(double x, double y, double z) {
    mAreaX = x;
    mAreaY = y;
    mAreaZ = z;
}

bool ParticleRendererSingleDrawData::hasArea() const {
    // All three values are needed: if one is still NO_AREA, draw() does not pass the area on.
    return mAreaX != NO_AREA && mAreaY != NO_AREA && mAreaZ != NO_AREA;
}

void ParticleRendererSingleDrawData::start() {
    mElapsedTime = 0;
    pPlaying = true;
}

void ParticleRendererSingleDrawData::stop() {
    // More than a pause, since the time also goes back to 0. It then stays there, so a placement
    // with a positive duration does not complete until start() lets the clock run again.
    pPlaying = false;
    mElapsedTime = 0;
}

void ParticleRendererSingleDrawData::advance(double delta) {
    if (pPlaying) {
        // With a pTimeScale of 2, a delta of 0.016 adds 0.032, so a 1-second effect is complete
        // after half a second.
        mElapsedTime += delta * pTimeScale;
    }
}

bool ParticleRendererSingleDrawData::isComplete() const {
    return mHandler && mElapsedTime >= mHandler->duration();
}

bool ParticleRendererSingleDrawData::followsDestroyedNode() const {
    if (!mFollowsNode) {
        return false;
    }
    Pivot3D* node = pAttachedPivot.get();
    // A node can end in two ways: it was freed and the weak pointer reads null, or it was disposed
    // while someone still holds it.
    return !node || node->hasBeenDisposed;
}

Vec3& ParticleRendererSingleDrawData::getPosition(Vec3& out) {
    if (Pivot3D* node = pAttachedPivot.get()) {
        // A GameObject's place comes from its pPosition, the same choice as in draw(), so the
        // reported position matches the drawn one.
        if (auto* object = dynamic_cast<GameObject*>(node)) {
            out = object->pPosition;
            return out;
        }
        return node->getPosition(out, false);
    }
    return out.init(pPositionX, pPositionY, pPositionZ);
}

void ParticleRendererSingleDrawData::draw() {
    Ref<Pivot3D> model = particlePivot();
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    // The model is null when there is no handler, so below this check mHandler is used without
    // another test.
    if (!model || !pVisible || !scene) {
        return;
    }
    bool useUpHint = false;
    if (Pivot3D* node = pAttachedPivot.get()) {
        auto* object = dynamic_cast<GameObject*>(node);
        if (object) {
            SINGLE_DRAW_POSITION = object->pPosition;
        } else {
            node->getPosition(SINGLE_DRAW_POSITION, false);
        }
        // The direction is chosen in order: one set by ChangeOrientation, then a GameObject's
        // pDir, then the node's own direction. Only the last case also reads an up vector.
        if (pHasChangedOrientation) {
            SINGLE_DRAW_DIRECTION.init(pOrientationX, pOrientationY, pOrientationZ);
        } else if (object) {
            SINGLE_DRAW_DIRECTION = object->pDir;
        } else {
            node->getDir(SINGLE_DRAW_DIRECTION, false);
            node->getUp(SINGLE_DRAW_UP, false);
            // The node's up vector counts only if no component is zero: (0.1, 0.9, 0.2) is used,
            // while (0, 0.9, 0.4) gives way to the default (0, 1, 0).
            useUpHint = SingleDrawHasNoZero(SINGLE_DRAW_UP);
        }
    } else {
        SINGLE_DRAW_POSITION.init(pPositionX, pPositionY, pPositionZ);
        SINGLE_DRAW_DIRECTION.init(pOrientationX, pOrientationY, pOrientationZ);
    }
    model->getDir(SINGLE_DRAW_CURRENT, true);
    model->setPosition(SINGLE_DRAW_POSITION.x, SINGLE_DRAW_POSITION.y, SINGLE_DRAW_POSITION.z);
    model->setScale(pScale, pScale, pScale);
    const bool turned = SINGLE_DRAW_CURRENT.x != SINGLE_DRAW_DIRECTION.x ||
                        SINGLE_DRAW_CURRENT.y != SINGLE_DRAW_DIRECTION.y ||
                        SINGLE_DRAW_CURRENT.z != SINGLE_DRAW_DIRECTION.z;
    // The turn is skipped when the model already faces exactly this way. A zero vector names no
    // direction, so the model then keeps the orientation it has.
    if (turned && (SINGLE_DRAW_DIRECTION.x != 0 || SINGLE_DRAW_DIRECTION.y != 0 || SINGLE_DRAW_DIRECTION.z != 0)) {
        model->setOrientation(SINGLE_DRAW_DIRECTION, useUpHint ? SINGLE_DRAW_UP : SINGLE_DRAW_DEFAULT_UP);
    }
    if (hasArea()) {
        mHandler->setArea(mAreaX, mAreaY, mAreaZ);
    }
    // The shared model still stands at the time of whichever placement was drawn last, so this
    // placement's own time has to be set before each draw.
    mHandler->setTime(mElapsedTime);
    // The model is visible only around its own draw call, and hiding it again keeps it from
    // showing between placements.
    model->show();
    scene->drawNode(model, true);
    model->hide();
}

void ParticleRendererSingleDrawData::reset() {
    if (mInPass) {
        // The flag goes down before the call, so a nested reset does not remove the record a
        // second time.
        mInPass = false;
        KorvaneRendererAlphaList::GetInstance()->Remove(Ref<Object>(this));
    }
    // The rest returns the placement's fields to their starting values. A new field that a caller
    // can change belongs here too, or its value would outlive the placement.
    pAttachedPivot = Weak<Pivot3D>();
    mFollowsNode = false;
    pKorvaneView = Weak<Pivot3D>();
    mHandler = nullptr;
    pPositionX = NO_POSITION;
    pPositionY = NO_POSITION;
    pPositionZ = NO_POSITION;
    pOrientationX = 0;
    pOrientationY = 0;
    pOrientationZ = 0;
    mAutoRemove = false;
    mElapsedTime = 0;
    pVisible = true;
    pTimeScale = 1;
    pScale = 1;
    pAlpha = 1;
    pBounds = DEFAULT_BOUNDS;
    pHasChangedOrientation = false;
    pPlaying = true;
    mAreaX = NO_AREA;
    mAreaY = NO_AREA;
    mAreaZ = NO_AREA;
}

void ParticleRendererSingleDrawData::Dispose() {
    reset();
}

}  // namespace tl
