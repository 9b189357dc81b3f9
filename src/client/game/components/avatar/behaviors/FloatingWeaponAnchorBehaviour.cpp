/*
 * Keeps an anchor mesh on the robot's body for a floating weapon and draws a line from it to the
 * weapon. Child and chassis signals, plus a search in the update until a weapon is found, lead to
 * one decision that shows or hides the anchor. Showing it starts a chain: wait for the weapon to
 * be ready, wait one more frame, then draw the line. The linked weapon and the waiting flag carry
 * that chain between callbacks, so each new decision about a weapon first cancels the pending one.
 */
#include "client/game/components/avatar/behaviors/FloatingWeaponAnchorBehaviour.h"

#include "client/app/GlobalData.h"
#include "client/app/NextFrameNoClosure.h"
#include "client/config/VoxelConfig.h"
#include "client/config/WeaponOffsetConfig.h"
#include "client/game/arena/renderers/PooledDashedLineRenderer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "engine3d/Scene3D.h"

namespace tl {
namespace {

/// The render layer of the anchor, with the robot's body.
constexpr int32_t ANCHOR_LAYER = 0;
/// The robot's grid size when its body names none.
constexpr double DEFAULT_GRID = 2;

}  // namespace

Ref<RobotAvatar> FloatingWeaponAnchorBehaviour::robot() const {
    return As<RobotAvatar>(gameObject());
}

// Being attached to a parent is what counts as shown, since hiding detaches the anchor mesh and
// keeps it for the next showing.
bool FloatingWeaponAnchorBehaviour::anchorShown() const {
    return mAnchor && mAnchor->parent();
}

size_t FloatingWeaponAnchorBehaviour::lineCount() const {
    return mLineRenderer ? mLineRenderer->lineCount() : 0;
}

void FloatingWeaponAnchorBehaviour::OnInitialize() {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar) {
        return;
    }
    // These bindings must match the ones removed in OnDispose; mSubscribed records that they were
    // made, as a missing robot returns before this point.
    avatar->gameObjectsChanged()->add(Bind(this, &FloatingWeaponAnchorBehaviour::onChildChanged));
    avatar->chassisChanged()->add(Bind(this, &FloatingWeaponAnchorBehaviour::onChassisChanged));
    mSubscribed = true;
    const Ref<RobotChunkManager>& chunks = avatar->pChunkManager;
    const double grid = chunks && chunks->pVoxelsConfig ? chunks->pVoxelsConfig->pGridSize : DEFAULT_GRID;
    // The line runs between world positions, so it hangs under the scene's root.
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    mLineRenderer = New<PooledDashedLineRenderer>(grid, Ref<Pivot3D>(scene));
    mAnchor = New<DynamicMesh>(ANCHOR_NAME, ANCHOR_LAYER);
    mAnchor->Load(ANCHOR_MESH);
}

void FloatingWeaponAnchorBehaviour::OnUpdate(double time, double deltaTime) {
    // A weapon mounted before the subscription raises no signal here, so each update searches
    // until one turns up. From then on the signals report changes, until activation clears the
    // flag and the search starts again.
    if (!mWeaponFound) {
        const Ref<RobotAvatar> avatar = robot();
        const Ref<WeaponBase> weapon = avatar ? avatar->GetWeapon() : nullptr;
        mWeaponFound = static_cast<bool>(weapon);
        if (weapon) {
            onChildChanged(weapon);
        }
    }
    if (mLineRenderer) {
        mLineRenderer->Update(time, deltaTime);
    }
}

void FloatingWeaponAnchorBehaviour::onChildChanged(Ref<GameObject> child) {
    const Ref<WeaponBase> weapon = As<WeaponBase>(child);
    // Other children of the robot leave the present anchor and line untouched.
    if (!weapon) {
        return;
    }
    // The old wait is dropped before the skin is examined, so a late callback for the previous
    // weapon can't draw a line after this decision.
    stopWaiting();
    if (mLineRenderer) {
        mLineRenderer->Clean();
    }
    const Ref<BaseVoxelMeshValueObject>& record = weapon->pVO;
    const auto skin = As<WeaponSkinCatalogItemValueObject>(
        record ? CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(record->CatalogId.value_or(""), record->MeshSkinId)
               : nullptr);
    if (!skin) {
        hideAnchor();
        return;
    }
    // The signal comes after a removal too, when the weapon hangs on nothing any more.
    if (skin->Floating && !weapon->pParentGameObject.expired()) {
        showAnchor(weapon);
    } else {
        hideAnchor();
    }
}

void FloatingWeaponAnchorBehaviour::onChassisChanged(Ref<BodySkinCatalogItemValueObject> chassis) {
    const Ref<RobotAvatar> avatar = robot();
    // A null chassis means that another model is starting to load. The anchor comes off until the
    // signal brings the loaded chassis, and then the current weapon is evaluated again.
    if (!chassis || !avatar) {
        hideAnchor();
        return;
    }
    if (const Ref<WeaponBase> weapon = avatar->GetWeapon()) {
        onChildChanged(weapon);
    }
}

void FloatingWeaponAnchorBehaviour::showAnchor(const Ref<WeaponBase>& weapon) {
    const Ref<RobotAvatar> avatar = robot();
    if (!avatar || !avatar->pChunkContainer || !avatar->pChunkManager || !avatar->pChunkManager->pVoxelsConfig ||
        !mAnchor) {
        return;
    }
    // The record is non-null here, because the caller gets a skin only from an existing record and
    // returns without one.
    const Ref<BaseVoxelMeshValueObject>& record = weapon->pVO;
    if (mAnchor->parent() != avatar->pChunkContainer) {
        avatar->pChunkContainer->addChild(mAnchor);
    }
    // The face of the composition in use takes precedence over the one stored in the record.
    const int32_t face = weapon->pComposition ? weapon->pComposition->pFace : record->Face;
    // Turns the anchor to the face and gives its offset from the cell's corner.
    const Vec3& offset = WeaponOffsetConfig::FixAnchorOffsetFor(avatar->pChunkManager, mAnchor, face);
    // The anchor's model is one unit across: it takes a cell of the body's grid.
    const double grid = avatar->pChunkManager->pVoxelsConfig->pGridSize;
    mAnchor->setScale(grid, grid, grid);
    // In the body's container, where the weapon stands too, a cell's corner is its coordinates in grid sizes.
    mAnchor->setPosition(record->GridX * grid + offset.x, record->GridY * grid + offset.y,
                         record->GridZ * grid + offset.z);
    mLinedWeapon = weapon;
    // Set before registering, so that if the callback runs during WhenReady, its clearing of the
    // flag isn't overwritten afterwards.
    mWaitingForReady = true;
    weapon->WhenReady(Bind(this, &FloatingWeaponAnchorBehaviour::onWeaponReady));
}

void FloatingWeaponAnchorBehaviour::onWeaponReady(Ref<GameObject> weapon) {
    mWaitingForReady = false;
    // A weapon that is no longer the linked one gets no line.
    if (weapon != Ref<GameObject>(mLinedWeapon.lock())) {
        return;
    }
    // The weapon's model takes its place in the frame it became ready in; its nodes are where they stay the next.
    NextFrameNoClosure::Execute(Ref<INextFrameListener>(this));
}

void FloatingWeaponAnchorBehaviour::onNextFrame() {
    const Ref<WeaponBase> weapon = mLinedWeapon.lock();
    // The state is checked again because the weapon may have gone, or the anchor been hidden,
    // since the frame was requested.
    if (mDisposed || !weapon || !mAnchor || !mLineRenderer || !anchorShown()) {
        return;
    }
    const Ref<Pivot3D> tip = mAnchor->getChildByName(ANCHOR_TIP);
    const Ref<Pivot3D> end = weapon->getChildByName(WEAPON_ANCHOR);
    // A model lacking either named node shows the anchor without a line.
    if (!tip || !end) {
        return;
    }
    Vec3 from;
    Vec3 to;
    tip->getPosition(from, false);
    end->getPosition(to, false);
    // Cleaning first keeps a single line when the same weapon is processed again.
    mLineRenderer->Clean();
    mLineRenderer->CreateLine(from.x, from.y, from.z, to.x, to.y, to.z);
}

void FloatingWeaponAnchorBehaviour::stopWaiting() {
    // Unregistering needs both a living weapon and an outstanding wait; once the callback has run,
    // just the next-frame request is left to withdraw.
    if (const Ref<WeaponBase> weapon = mLinedWeapon.lock(); weapon && mWaitingForReady) {
        weapon->UnregisterReadyCallback(Bind(this, &FloatingWeaponAnchorBehaviour::onWeaponReady));
    }
    mWaitingForReady = false;
    mLinedWeapon.reset();
    NextFrameNoClosure::Unregister(Ref<INextFrameListener>(this));
}

void FloatingWeaponAnchorBehaviour::hideAnchor() {
    stopWaiting();
    if (mLineRenderer) {
        mLineRenderer->Clean();
    }
    if (mAnchor) {
        if (const Ref<Pivot3D> parent = mAnchor->parent()) {
            parent->removeChild(mAnchor);
        }
    }
}

void FloatingWeaponAnchorBehaviour::OnActivated() {
    // The weapon is looked for again on the next frame, which draws the anchor anew.
    mWeaponFound = false;
}

void FloatingWeaponAnchorBehaviour::OnDeactivated() {
    hideAnchor();
}

void FloatingWeaponAnchorBehaviour::OnDispose() {
    // Hiding comes first, while the weapon link, renderer and anchor it works on still exist.
    hideAnchor();
    if (const Ref<RobotAvatar> avatar = robot(); avatar && mSubscribed) {
        if (avatar->hasGameObjectsChangedSignal()) {
            avatar->gameObjectsChanged()->remove(Bind(this, &FloatingWeaponAnchorBehaviour::onChildChanged));
        }
        // The chassis signal is made on first request, so asking whether it exists avoids creating
        // one merely to remove a listener.
        if (avatar->hasChassisChangedSignal()) {
            avatar->chassisChanged()->remove(Bind(this, &FloatingWeaponAnchorBehaviour::onChassisChanged));
        }
    }
    mSubscribed = false;
    if (mLineRenderer) {
        mLineRenderer->Dispose();
        mLineRenderer = nullptr;
    }
    if (mAnchor) {
        mAnchor->Dispose();
        mAnchor = nullptr;
    }
}

}  // namespace tl
