/*
 * Draws a node from its surfaces, directly or through a skin, and decides whether it is worth
 * drawing. Bounds are measured lazily from the surfaces, turned into a world sphere and tested
 * against the camera. That sphere is cached twice, in the mesh and in the record a scene layer
 * keeps, and both copies are checked against the world revision. Changes to surfaces, skin or
 * bounds raise the draw revision, which makes a layer read its record again.
 */
#include "engine3d/Mesh3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine3d/Camera3D.h"
#include "engine3d/Material3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/detail/GlmMath.h"
#include "engine3d/skin/SkinModifier.h"

namespace tl {

namespace {

/// The nearest single at or above a real.
float SingleAtLeast(double value) {
    // The cast may round down: 16777217 becomes 16777216, and the step up then gives 16777218.
    const auto single = static_cast<float>(value);
    return single >= value ? single : std::nextafter(single, std::numeric_limits<float>::infinity());
}

/// Keeps a sphere in a record's singles: the centre rounded, the radius grown by what the rounding moved the centre,
/// so that the kept sphere holds the measured one.
void KeepSphereInSingles(const Vec3& center, double radius, MeshViewRecord& record) {
    const double kept[3] = {center.x, center.y, center.z};
    double moved = 0;
    for (int axis = 0; axis < 3; ++axis) {
        record.worldCenter[axis] = static_cast<float>(kept[axis]);
        const double offset = kept[axis] - record.worldCenter[axis];
        moved += offset * offset;
    }
    // A centre at x = 16777217 with radius 1 is kept at 16777216. The centre moved by 1, so the
    // radius becomes 2 and still reaches the old far edge at 16777218.
    record.worldRadius = SingleAtLeast(radius + SingleAtLeast(std::sqrt(moved)));
}

}  // namespace

Mesh3D::Mesh3D(std::string_view name) : Pivot3D(name) {}

void Mesh3D::addSurface(const Ref<Surface3D>& surface) {
    if (surface) {
        surfaces.push_back(surface);
        noteDrawChange();
        mBoundsDirty = true;
        mWorldSphere.valid = false;
        ForgetViewAnswers();
    }
}

void Mesh3D::releaseGpu() {
    for (const Ref<Surface3D>& surface : surfaces) {
        surface->download();
    }
}

const Bounds3D& Mesh3D::bounds() {
    // Geometry is built first, since it may add the surfaces that are about to be measured.
    prepareGeometry();
    if (mBoundsDirty) {
        updateBounds();
    }
    return mBounds;
}

void Mesh3D::setBounds(const Bounds3D& bounds) {
    mBounds = bounds;
    mBoundsDirty = false;
    noteDrawChange();
    mWorldSphere.valid = false;
    ForgetViewAnswers();
}

void Mesh3D::updateBounds() {
    mBounds.reset();
    for (const Ref<Surface3D>& surface : surfaces) {
        surface->updateBounds();
        mBounds.addBounds(surface->bounds());
    }
    mBounds.finish();
    mBoundsDirty = false;
    noteDrawChange();
    mWorldSphere.valid = false;
    ForgetViewAnswers();
}

void Mesh3D::setSkin(const Ref<SkinModifier>& skin) {
    mSkin = skin;
    noteDrawChange();
    blendBonePoses.clear();
}

int32_t Mesh3D::frameCount() const {
    return mSkin ? mSkin->totalFrames() : Pivot3D::frameCount();
}

void Mesh3D::AddOnSkinChanged(const Ref<ISkinChangedListener>& listener) {
    mSkinChangedListeners.push_back(listener);
    ++pSkinListenerCount;
}

void Mesh3D::RemoveOnSkinChanged(const Ref<ISkinChangedListener>& listener) {
    const auto found = std::find(mSkinChangedListeners.begin(), mSkinChangedListeners.end(), listener);
    if (found != mSkinChangedListeners.end()) {
        mSkinChangedListeners.erase(found);
    }
    // The count is taken from the list, so it stays right when the listener was not found.
    pSkinListenerCount = static_cast<int32_t>(mSkinChangedListeners.size());
}

// Listeners run foreign code that may change the list or drop the mesh. The loop therefore goes by
// index, holds its own reference to the current listener and keeps the mesh alive until the end. A
// listener appended during the round is told in the same round.
void Mesh3D::NotifySkinListeners() {
    Ref<Mesh3D> self(this);
    for (size_t index = 0; index < mSkinChangedListeners.size(); ++index) {
        const Ref<ISkinChangedListener> listener = mSkinChangedListeners[index];
        listener->OnSkinChanged();
    }
}

void Mesh3D::PoseSkin() {
    if (!mSkin || !mSkin->isPrepared()) {
        return;
    }
    Ref<Mesh3D> self(this);
    mSkin->poseFor(*this);
    if (pSkinListenerCount > 0) {
        NotifySkinListeners();
    }
}

Ref<Pivot3D> Mesh3D::getChildByName(std::string_view wanted, int32_t startIndex, bool includeChildren,
                                    bool exactMatch) {
    Ref<Pivot3D> found = Pivot3D::getChildByName(wanted, startIndex, includeChildren, exactMatch);
    // The node's own tree wins over a bone of the same name, and the bones are searched only when
    // it has no match.
    if (!found && includeChildren && mSkin && mSkin->root()) {
        found = mSkin->root()->Pivot3D::getChildByName(wanted, startIndex, includeChildren, exactMatch);
    }
    return found;
}

bool Mesh3D::inView() {
    if (forceInView()) {
        return true;
    }
    if (!Pivot3D::inView()) {
        return false;
    }
    const Ref<Scene3D> scene = this->scene();
    // Without a scene there is no camera, and boundsInView then answers true.
    return boundsInView(scene ? scene->drawingCamera() : nullptr);
}

bool Mesh3D::boundsInView(const Camera3D* camera) {
    const Bounds3D& box = bounds();
    if (!camera || box.empty) {
        return true;
    }
    const WorldSphere& sphere = worldSphere(box);
    return camera->isSphereInView(sphere.center, sphere.radius);
}

bool Mesh3D::boundsInView(const MeshViewSlot& slot, const Camera3D& camera) {
    MeshViewRecord& record = *slot.view;
    if (record.boundsEmpty) {
        return true;
    }
    // Called before the comparison and for its effect alone, so that a pending move shows in the
    // world revision.
    world();
    if (!record.worldMeasured || record.worldRevision != mWorldRevision) {
        Vec3 center;
        double radius = 0;
        measureInWorld(slot.sphere->center, slot.sphere->radius, center, radius);
        KeepSphereInSingles(center, radius, record);
        record.worldRevision = mWorldRevision;
        record.worldMeasured = true;
    }
    return camera.isSphereInView(Vec3(record.worldCenter[0], record.worldCenter[1], record.worldCenter[2]),
                                 record.worldRadius);
}

bool Mesh3D::hasNothingToDraw() {
    // A skinned mesh has work to do even without visible surfaces, because its draw poses bones
    // and tells listeners.
    if (mSkin) {
        return false;
    }
    prepareGeometry();
    for (const Ref<Surface3D>& surface : surfaces) {
        if (surface->visible) {
            return false;
        }
    }
    return true;
}

bool Mesh3D::answersByItsBounds() const {
    // Compares the exact type: a subclass may override drawing or geometry, so it answers false
    // unless it overrides this.
    return typeid(*this) == typeid(Mesh3D);
}

void Mesh3D::readViewRecord(const MeshViewSlot& slot) {
    MeshViewRecord& record = *slot.view;
    const Bounds3D& box = bounds();
    slot.sphere->center = box.center;
    slot.sphere->radius = box.radius;
    record.boundsEmpty = box.empty;
    record.worldMeasured = false;
    record.nothingToDraw = Mesh3D::hasNothingToDraw();
    // Read only after bounds and hasNothingToDraw, as measuring the bounds raises the revision
    // itself. Taken earlier, the number would be out of date at once and the record would be read
    // again at the next check.
    record.drawRevision = mDrawRevision;
    record.surfaceChanges = SurfaceVisibility::Changes();
    record.read = true;
}

const Mesh3D::WorldSphere& Mesh3D::worldSphere(const Bounds3D& box) {
    world();
    if (mWorldSphere.valid && mWorldSphere.worldRevision == mWorldRevision) {
        return mWorldSphere;
    }
    measureInWorld(box.center, box.radius, mWorldSphere.center, mWorldSphere.radius);
    mWorldSphere.worldRevision = mWorldRevision;
    mWorldSphere.valid = true;
    return mWorldSphere;
}

void Mesh3D::measureInWorld(const Vec3& center, double radius, Vec3& worldCenter, double& worldRadius) const {
    localToGlobal(center, worldCenter);
    Vec3 scale;
    getScale(scale, false);
    // The largest axis keeps the sphere big enough under uneven scale, and the absolute values
    // allow for mirroring: radius 2 with scale (1, -3, 0.5) gives 6.
    const double largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    worldRadius = radius * largest;
}

void Mesh3D::addedToScene(const Ref<Scene3D>& scene) {
    Pivot3D::addedToScene(scene);
    scene->addToRenderList(Ref<Mesh3D>(this));
}

void Mesh3D::removedFromScene(const Ref<Scene3D>& scene) {
    scene->removeFromRenderList(Ref<Mesh3D>(this));
    Pivot3D::removedFromScene(scene);
}

void Mesh3D::drawSelf(Scene3D& scene, Material3D* material) {
    prepareGeometry();
    if (mSkin) {
        // A skin that is not prepared draws nothing; the surfaces are not drawn undeformed in its
        // place.
        if (mSkin->isPrepared()) {
            mSkin->draw(*this, scene, material);
        }
        return;
    }
    drawSurfaces(scene, material);
}

void Mesh3D::drawSurfaces(Scene3D& scene, Material3D* material) {
    scene.drawMeshSurfaces(*this, material, mSkin && mSkin->isPrepared() ? mSkin.get() : nullptr);
}

void Mesh3D::captureBlendPose() {
    Pivot3D::captureBlendPose();
    if (mSkin && mSkin->isPrepared()) {
        mSkin->capturePoseFor(*this);
    }
}

void Mesh3D::copyInto(Pivot3D& target) const {
    Pivot3D::copyInto(target);
    // The target may be a plain node, which takes only the node's part. Surfaces and skin are
    // shared with the copy, not duplicated, and dispose relies on their reference counts for that
    // reason.
    if (auto* mesh = dynamic_cast<Mesh3D*>(&target)) {
        mesh->surfaces = surfaces;
        mesh->mSkin = mSkin;
        mesh->noteDrawChange();
        mesh->mBounds = mBounds;
        mesh->mBoundsDirty = mBoundsDirty;
        mesh->pDrawnBySurface = pDrawnBySurface;
        mesh->pDrawOwner = pDrawOwner;
    }
}

Ref<Pivot3D> Mesh3D::clone() {
    auto copy = New<Mesh3D>(name);
    copyInto(*copy);
    cloneSubtreeInto(*copy);
    return copy;
}

void Mesh3D::dispose() {
    if (hasBeenDisposed) {
        return;
    }
    // Clones share surfaces and materials: only what this mesh alone holds is released.
    for (Ref<Surface3D>& surface : surfaces) {
        // Both counts matter: a material held by one surface alone is still in use if a clone
        // shares that surface. With one clone a surface counts 2, so the first mesh disposed only
        // drops its reference and the second releases the surface.
        if (surface->material && surface->material->refCount() == 1 && surface->refCount() == 1) {
            surface->material->dispose();
        }
        if (surface->refCount() == 1) {
            surface->dispose();
        }
    }
    surfaces.clear();
    noteDrawChange();
    mSkinChangedListeners.clear();
    mSkin = nullptr;
    blendBonePoses.clear();
    Pivot3D::dispose();
}

}  // namespace tl
