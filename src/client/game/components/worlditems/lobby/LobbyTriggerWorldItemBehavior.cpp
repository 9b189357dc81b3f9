/*
 * Runs the shared life of a lobby display item. OnInitialize finds the scene's mouse collision,
 * builds the anchors on which the tooltips hang and hands the title tooltip to the tooltip
 * manager, so it has to run before the other steps; OnReady then registers the item for picking.
 * Entering and leaving the area enable and disable the tooltips, and a tap scales whichever node
 * meshToScale names at that moment. Subclasses fill mSpecialTooltip and override meshToScale to
 * bring in their own display.
 */
#include "client/game/components/worlditems/lobby/LobbyTriggerWorldItemBehavior.h"

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/camera/CustomMouseMeshCollision.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbySimpleTitleTooltip.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double PRESSED_SHARE = 0.9;
constexpr double RELEASED_NEAR_SHARE = 1.25;
constexpr const char* CENTRE_ANCHOR = "_fake_tooltip_pivot";
constexpr const char* TOP_ANCHOR = "_fake_tooltip_pivot_top";
constexpr const char* QUESTION_MARK_NAME = "empty_content_mesh";

void ScaleUniformly(Pivot3D& node, double scale) {
    node.setScale(scale, scale, scale);
}

}  // namespace

LobbyTriggerWorldItemBehavior::LobbyTriggerWorldItemBehavior(int32_t uniqueId) : WorldItemTriggeredBehavior(uniqueId) {}

void LobbyTriggerWorldItemBehavior::OnInitialize() {
    WorldItemTriggeredBehavior::OnInitialize();
    const Ref<GameScene> scene = GameScene::current();
    if (scene) {
        mMouseCollision = scene->pMouseCollision;
    }
    const Ref<GameObject> item = gameObject();
    mCenterTooltipPivot = New<CustomPivot3D>(false, CENTRE_ANCHOR);
    mCenterTooltipPivot->setPosition(0, CENTRE_ANCHOR_HEIGHT, 0);
    mTopTooltipPivot = New<CustomPivot3D>(false, TOP_ANCHOR);
    mTopTooltipPivot->setPosition(0, TOP_ANCHOR_HEIGHT, 0);
    if (item) {
        item->addChild(mCenterTooltipPivot);
        item->addChild(mTopTooltipPivot);
    }
    // The nearness of display items is measured from the corner of their anchor cell.
    const Ref<VoxelMeshObject> placed = mesh();
    // Without a placed record or a voxel config the position stays as the base class left it. With
    // a grid size of 10, an offset of -50 and GridX 3, pWorldX becomes 3 * 10 - 50 = -20.
    if (placed && placed->pVO && mVoxelConfig) {
        const double grid = mVoxelConfig->pGridSize;
        pWorldX = placed->pVO->GridX * grid + mVoxelConfig->pOffsetTileXInUnits;
        pWorldY = placed->pVO->GridY * grid + mVoxelConfig->pOffsetTileYInUnits;
        pWorldZ = placed->pVO->GridZ * grid + mVoxelConfig->pOffsetTileZInUnits;
    }
    LogDebug("lobby: item {} waits at ({:.0f}, {:.0f})", catalogUniqueId(), pWorldX, pWorldZ);
    mBaseTitleTooltip = CreateTitleTooltip();
    if (mBaseTitleTooltip) {
        mBaseTitleTooltip->Setup();
        // The flag is read here once to decide the first state, so a subclass that wants a title
        // visible from the start has to set it before this runs. Otherwise the title waits hidden
        // until OnTrigger enables it.
        if (!mBaseTooltipAlwaysVisible) {
            mBaseTitleTooltip->HideNow();
        }
        TooltipManager::GetInstance()->AddTooltip(mBaseTitleTooltip);
    }
}

int32_t LobbyTriggerWorldItemBehavior::catalogUniqueId() const {
    return catalogItem() ? catalogItem()->UniqueId : -1;
}

Ref<LobbyTriggerTooltip> LobbyTriggerWorldItemBehavior::CreateTitleTooltip() {
    return New<LobbySimpleTitleTooltip>(gameObject(), mTopTooltipPivot);
}

void LobbyTriggerWorldItemBehavior::OnReady(const Ref<GameObject>&) {
    OnRegisterMeshCollision();
}

void LobbyTriggerWorldItemBehavior::OnRegisterMeshCollision(const Ref<Object>&) {
    // The collision is held weakly: without a scene at initialization, or once the collision is
    // gone, the item is just not registered.
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock()) {
        collision->Register(Ref<IClickeable>(this));
    }
}

void LobbyTriggerWorldItemBehavior::OnTrigger() {
    LogInfo("lobby: the player reached the area of item {}", catalogUniqueId());
    if (mBaseTitleTooltip && !mBaseTooltipAlwaysVisible) {
        mBaseTitleTooltip->Enable();
    }
    if (mSpecialTooltip && !mSpecialTooltipAlwaysVisible) {
        mSpecialTooltip->Enable();
    }
}

void LobbyTriggerWorldItemBehavior::OnUntriggered() {
    if (mBaseTitleTooltip && !mBaseTooltipAlwaysVisible) {
        mBaseTitleTooltip->Disable();
    }
    if (mSpecialTooltip && !mSpecialTooltipAlwaysVisible) {
        mSpecialTooltip->Disable();
    }
}

void LobbyTriggerWorldItemBehavior::ShowEmptyContent() {
    // The mark is created on the first call and reused by later ones, which merely attach and
    // place it again.
    if (!mQuestionMark) {
        mQuestionMark = New<DynamicMesh>(QUESTION_MARK_NAME, QUESTION_MARK_LAYER);
        mQuestionMark->Load(QUESTION_MARK_MODEL);
    }
    if (mBaseTitleTooltip) {
        mBaseTitleTooltip->setText(localize(EMPTY_CONTENT_TEXT));
    }
    if (const Ref<GameObject> item = gameObject()) {
        item->addChild(mQuestionMark);
        mQuestionMark->setPosition(0, QUESTION_MARK_HEIGHT, 0);
    }
}

void LobbyTriggerWorldItemBehavior::OnUpdate(double, double) {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    const Ref<GameObject> item = gameObject();
    if (!mQuestionMark || !camera || !item) {
        return;
    }
    // The question mark turns about its upright axis to face the camera, so that it reads from every side.
    Vec3 eye;
    camera->getPosition(eye, false);
    Vec3 local;
    // The camera position is brought into the item's own space because lookAt gets local
    // coordinates here. Using the mark's own height as the target height keeps it upright: a
    // camera at local (30, 50, 40) and a mark at height 12 give the target (30, 12, 40).
    item->globalToLocal(eye, local);
    mQuestionMark->lookAt(local.x, mQuestionMark->y(), local.z);
}

// The node to scale has to exist before this call, because meshToScale would otherwise fall back
// to the question mark or the whole item. A scale of 2 rests at 2, is pressed to 1.8 and is
// released near the robot at 2.5.
void LobbyTriggerWorldItemBehavior::SetMeshScale(double scale) {
    mDefaultScale = scale;
    mMinScale = PRESSED_SHARE * scale;
    mMaxScale = RELEASED_NEAR_SHARE * scale;
    if (const Ref<Pivot3D> node = meshToScale()) {
        ScaleUniformly(*node, scale);
    }
}

// The question mark goes before the item itself, so a press on an empty pedestal leaves the
// pedestal's size alone.
Ref<Pivot3D> LobbyTriggerWorldItemBehavior::meshToScale() {
    if (mQuestionMark) {
        return mQuestionMark;
    }
    return gameObject();
}

Ref<Pivot3D> LobbyTriggerWorldItemBehavior::GetMesh() {
    return gameObject();
}

bool LobbyTriggerWorldItemBehavior::IsGridPartOfMesh(int32_t, int32_t, int32_t) {
    return false;
}

void LobbyTriggerWorldItemBehavior::disposePress() {
    if (Ref<ITweenable> press = std::move(mPress)) {
        press->Dispose();
    }
}

// The tween starts from the node's present scale, so a press that interrupts another one does not
// jump. Its target is copied, and a SetMeshScale during the press does not move it.
void LobbyTriggerWorldItemBehavior::TapStart() {
    disposePress();
    const Ref<Pivot3D> node = meshToScale();
    if (!node) {
        return;
    }
    Vec3 scale;
    node->getScale(scale);
    Weak<Pivot3D> weakNode(node);
    const double pressed = mMinScale;
    Ref<TweenBase> press = TweenScale3D::Create()->Tween(node, scale.x, pressed, PRESS_MS, &EasingFunctionLinear::Lerp);
    // Sets the exact end scale on all three axes. The weak reference lets a late completion pass
    // without effect when the node is gone.
    press->OnComplete(ITweenable::CompleteCallback([weakNode, pressed](const Value&) {
        if (const Ref<Pivot3D> pressedNode = weakNode.lock()) {
            ScaleUniformly(*pressedNode, pressed);
        }
    }));
    press->Start();
    mPress = press;
}

void LobbyTriggerWorldItemBehavior::TapEnd() {
    // The running press has to stop first, or its next step would overwrite the scale set here.
    // The release is immediate, without a tween, and repeating it changes nothing.
    disposePress();
    if (const Ref<Pivot3D> node = meshToScale()) {
        ScaleUniformly(*node, mTriggered ? mMaxScale : mDefaultScale);
    }
}

void LobbyTriggerWorldItemBehavior::TapSuccess() {
    TapEnd();
    if (mBaseTitleTooltip) {
        mBaseTitleTooltip->OnClick(nullptr);
    }
    Soma::GetInstance()->PlaySound(SoundConfig::DEFAULT_BUTTON_CLICK());
}

void LobbyTriggerWorldItemBehavior::DisposeTooltips() {
    for (Ref<LobbyTriggerTooltip>* tooltip : {&mSpecialTooltip, &mBaseTitleTooltip}) {
        // Each member is emptied before its tooltip is removed and disposed, so this can run
        // again, as it does when a subclass has already dropped its tooltips before OnDispose.
        if (Ref<LobbyTriggerTooltip> held = std::move(*tooltip)) {
            TooltipManager::GetInstance()->RemoveTooltip(held);
            held->Dispose();
        }
    }
}

void LobbyTriggerWorldItemBehavior::OnDispose() {
    // The press ends before the nodes it may be scaling are taken down, and the tooltips go before
    // the anchors they were built on. The base class comes last, while the steps above can still
    // use its state.
    disposePress();
    if (const Ref<CustomMouseMeshCollision> collision = mMouseCollision.lock()) {
        collision->Unregister(Ref<IClickeable>(this));
    }
    DisposeTooltips();
    for (Ref<CustomPivot3D>* anchor : {&mCenterTooltipPivot, &mTopTooltipPivot}) {
        if (Ref<CustomPivot3D> held = std::move(*anchor)) {
            held->setParent(nullptr);
            held->dispose();
        }
    }
    if (Ref<DynamicMesh> mark = std::move(mQuestionMark)) {
        mark->setParent(nullptr);
        mark->Dispose();
    }
    WorldItemTriggeredBehavior::OnDispose();
}

}  // namespace tl
