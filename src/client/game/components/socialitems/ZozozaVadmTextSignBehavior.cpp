/*
 * Moves a sign between two states as its reader comes and goes: floating at full size, or raised
 * and shrunk to almost nothing. Each change stops the running tweens before it starts a new pair,
 * so a rise and a descent never pull on the view together. Floating goes off for the rise and
 * returns once the sign has grown back. The read colour is applied at the first departure, and a
 * flag keeps that from happening twice.
 */
#include "client/game/components/socialitems/ZozozaVadmTextSignBehavior.h"

#include <utility>

#include "base/Log.h"
#include "base/math/Vec3.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* RANGE_PROPERTY = "range";

// Null when the owner is no voxel object or its mesh is not colourable, for instance before it has
// loaded; the callers then leave the view alone.
Ref<ColorizableMesh> ViewOf(const Ref<GameObject>& owner) {
    const auto item = As<VoxelMeshObject>(owner);
    return item ? As<ColorizableMesh>(item->GetDynamicMesh()) : nullptr;
}

}  // namespace

ZozozaVadmTextSignBehavior::ZozozaVadmTextSignBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : DistanceBasedObjectBehavior(BehaviorType::BEHAVIOR_SOCIAL_TEXT_SIGN) {
    setRange(catalogItem ? catalogItem->GetPropertyAsNumber(RANGE_PROPERTY) : 0);
}

void ZozozaVadmTextSignBehavior::OnInitialize() {
    paint(UNREAD_COLOUR);
}

// Paints again because the call in OnInitialize has no effect if the mesh was not there yet.
void ZozozaVadmTextSignBehavior::OnReady(const Ref<GameObject>&) {
    paint(UNREAD_COLOUR);
    setFloating(true);
}

bool ZozozaVadmTextSignBehavior::paint(uint32_t second) {
    const Ref<ColorizableMesh> view = ViewOf(gameObject());
    if (!view || view->totalColorizableSurfaces() != SIGN_COLOUR_SLOTS) {
        return false;
    }
    view->setColors(std::vector<uint32_t>{FIRST_COLOUR, second});
    return true;
}

void ZozozaVadmTextSignBehavior::setFloating(bool floating) {
    const Ref<GameObject> owner = gameObject();
    const Ref<Behavior> floats = owner ? owner->GetBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_FLOATING) : nullptr;
    if (!floats) {
        return;
    }
    if (floating) {
        floats->Activate();
    } else {
        floats->Deactivate();
    }
}

void ZozozaVadmTextSignBehavior::stopTweens() {
    // Each field is emptied before its tween is disposed, so no finished or stopped tween stays
    // behind and a second call finds nothing to do.
    for (Ref<ITweenable>* tween : {&mHeightTween, &mScaleTween}) {
        if (Ref<ITweenable> running = std::exchange(*tween, nullptr)) {
            running->Dispose();
        }
    }
}

void ZozozaVadmTextSignBehavior::OnTrigger() {
    stopTweens();
    setFloating(false);
    LogInfo("social items: a text sign rises for its reader");
    const Ref<ColorizableMesh> view = ViewOf(gameObject());
    if (!view) {
        return;
    }
    // The rise starts from the view's present height, so a reader who returns while the sign is
    // still sinking, say at 10, sees it climb from 10 to 25 without a jump to the ground.
    mHeightTween = TweenY::Create()->Tween(view, view->y(), RAISED_HEIGHT, TWEEN_MS, &EasingFunctionQuad::In);
    mScaleTween = TweenScale3D::Create()->Tween(view, 1, SHRUNK_SCALE, TWEEN_MS, &EasingFunctionQuad::In);
    mHeightTween->Start();
    mScaleTween->Start();
}

void ZozozaVadmTextSignBehavior::OnUntriggered() {
    stopTweens();
    // The read colour is taken once, at the first departure; a sign not yet loaded then keeps its own colours.
    if (!mRead) {
        mRead = true;
        paint(READ_COLOUR);
        LogInfo("social items: a text sign has been read");
    }
    const Ref<ColorizableMesh> view = ViewOf(gameObject());
    if (!view) {
        return;
    }
    mHeightTween = TweenY::Create()->Tween(view, view->y(), 0, TWEEN_MS, &EasingFunctionQuad::Out);
    Ref<TweenBase> grow = TweenScale3D::Create()->Tween(view, SHRUNK_SCALE, 1, TWEEN_MS, &EasingFunctionQuad::Out);
    // Floating waits for the growth to end, so that it does not move the sign during the tween.
    // The callback holds a strong reference, which keeps this behaviour alive until the tween lets
    // go of it; stopTweens drops this side of that mutual hold.
    grow->OnComplete(ITweenable::CompleteCallback(
        [self = Ref<ZozozaVadmTextSignBehavior>(this)](const Value&) { self->setFloating(true); }));
    mScaleTween = grow;
    mHeightTween->Start();
    grow->Start();
}

void ZozozaVadmTextSignBehavior::OnDispose() {
    stopTweens();
    DistanceBasedObjectBehavior::OnDispose();
}

}  // namespace tl
