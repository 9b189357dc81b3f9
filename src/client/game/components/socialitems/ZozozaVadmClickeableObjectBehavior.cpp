/*
 * Makes a placed social item answer taps by standing between the scene's mouse collision and the
 * item's tooltip. Initialization fetches the collision object, the ready step registers this
 * behavior with it as a clickable, and disposal takes the registration back. A press starts a
 * short shrinking tween, the end of a press sets the normal scale again, and a successful tap is
 * passed on to the tooltip's click handler if that tooltip is on screen.
 */
#include "client/game/components/socialitems/ZozozaVadmClickeableObjectBehavior.h"

#include <utility>

#include "base/math/Vec3.h"
#include "client/game/components/camera/CustomMouseMeshCollision.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/socialitems/ZozozaVadmTooltipBehavior.h"
#include "client/game/components/socialitems/tooltips/ZozozaVadmTooltips.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"

namespace tl {
namespace {

void ScaleUniformly(Pivot3D& node, double scale) {
    node.setScale(scale, scale, scale);
}

}  // namespace

ZozozaVadmClickeableObjectBehavior::ZozozaVadmClickeableObjectBehavior(
    const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_CLICKEABLE_MESH, catalogItem) {}

void ZozozaVadmClickeableObjectBehavior::OnInnerInitialize() {
    if (const Ref<GameScene> scene = GameScene::current()) {
        mMouseCollision = scene->pMouseCollision;
    }
}

void ZozozaVadmClickeableObjectBehavior::OnInnerReady(const Ref<GameObject>&) {
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock()) {
        // The flag is set together with the registration, so that OnDispose unregisters only what
        // was really registered, even if the item goes before it was ready.
        collision->Register(Ref<IClickeable>(this));
        mRegistered = true;
    }
}

Ref<Pivot3D> ZozozaVadmClickeableObjectBehavior::GetMesh() {
    return mPlacedItem.lock();
}

bool ZozozaVadmClickeableObjectBehavior::IsGridPartOfMesh(int32_t, int32_t, int32_t) {
    // A world voxel in front of the tapped point hides the item from the tap.
    return false;
}

void ZozozaVadmClickeableObjectBehavior::stopPress() {
    // The field is emptied before the tween is disposed, so a repeated call finds null and does
    // nothing.
    if (Ref<ITweenable> press = std::exchange(mPress, nullptr)) {
        press->Dispose();
    }
}

void ZozozaVadmClickeableObjectBehavior::TapStart() {
    stopPress();
    const Ref<VoxelMeshObject> item = mPlacedItem.lock();
    if (!item) {
        return;
    }
    Vec3 scale;
    item->getScale(scale);
    // The callback holds the item weakly, so a running press does not keep a removed item alive.
    const Weak<Pivot3D> pressed{Ref<Pivot3D>(item)};
    // The tween starts from the scale the item has now, not from NORMAL_SCALE, so it begins
    // without a jump. Reading x alone is enough because this class scales all three axes alike.
    Ref<TweenBase> press =
        TweenScale3D::Create()->Tween(item, scale.x, PRESSED_SCALE, PRESS_MS, &EasingFunctionLinear::Lerp);
    press->OnComplete(ITweenable::CompleteCallback([pressed](const Value&) {
        if (const Ref<Pivot3D> node = pressed.lock()) {
            ScaleUniformly(*node, PRESSED_SCALE);
        }
    }));
    press->Start();
    mPress = press;
}

void ZozozaVadmClickeableObjectBehavior::TapEnd() {
    stopPress();
    const Ref<VoxelMeshObject> item = mPlacedItem.lock();
    if (item && !item->disposed()) {
        ScaleUniformly(*item, NORMAL_SCALE);
    }
}

void ZozozaVadmClickeableObjectBehavior::TapSuccess() {
    // Keeps this behavior alive until the method returns, in case the tooltip's click leads to the
    // item's removal.
    Ref<ZozozaVadmClickeableObjectBehavior> self(this);
    // The press ends before the tooltip is looked at, so the item springs back on the early return
    // too.
    TapEnd();
    const Ref<GameObject> item = gameObject();
    const auto tooltips =
        item ? As<ZozozaVadmTooltipBehavior>(item->GetBehaviorByType(BehaviorType::BEHAVIOR_DISTANCE_BASED_TOOLTIP))
             : nullptr;
    const Ref<ZozozaVadmTooltipBase> tooltip = tooltips ? tooltips->tooltip() : nullptr;
    // Only an item whose tooltip stands on screen is used; another only squashes and springs back.
    if (!tooltip || !tooltip->enabled() || !tooltip->pShowingInView) {
        return;
    }
    tooltip->OnClick(nullptr);
    Soma::GetInstance()->PlaySound(SoundConfig::DEFAULT_BUTTON_CLICK());
}

void ZozozaVadmClickeableObjectBehavior::OnDispose() {
    stopPress();
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock(); collision && mRegistered) {
        collision->Unregister(Ref<IClickeable>(this));
    }
    mRegistered = false;
    ZozozaVadmBaseBehavior::OnDispose();
}

}  // namespace tl
