/*
 * Changes the gravity of the user's own robot while it is inside a sphere around the item, and
 * draws a halo and a floating icon there. OnUpdate first tests the distance in FollowRobot, which
 * notes entering and leaving and calls HoldEffect for each frame inside. AnimateIcon then plays
 * the scaling that a crossing has started. The effect itself lives on the robot as a behavior;
 * this code renews it but does not remove it on leaving.
 */
#include "client/game/components/worlditems/hazards/GravityModifierWorldItemBehavior.h"

#include <cmath>
#include <utility>

#include "base/Random.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationZozozaVadmPlaced.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarGravityMultiplierBehavior.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/parkour/HaloMesh.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/utils/Utils.h"
#include "client/utils/easing/Easing.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr double GRAVITY_PERCENT = 0.01;
constexpr double GRAVITY_ICON_FULL_TURN = 360;
constexpr double GRAVITY_ICON_BOB_SPEED = 0.001;
constexpr double GRAVITY_ICON_TURN_SPEED = 0.005;

}  // namespace

GravityModifierWorldItemBehavior::GravityModifierWorldItemBehavior()
    : WorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_GRAVITY_MODIFIER) {}

void GravityModifierWorldItemBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    const Ref<GameScene> scene = GameScene::current();
    if (scene) {
        mMainRobot = scene->pMainUserRobot;
        mBatches = scene->meshAlphaRenderBatch();
    }
    if (mCatalogItem) {
        // The catalog gives a percentage, so 50 becomes 0.5.
        mMultiplier = mCatalogItem->GetPropertyAsNumber("multiplier") * GRAVITY_PERCENT;
        mRange = mCatalogItem->GetPropertyAsNumber("range");
        mDuration = mCatalogItem->GetPropertyAsNumber("duration");
    }
    // Squared once here so that FollowRobot needs no square root.
    mRangeSquared = mRange * mRange;
    const double grid = mVoxelConfig ? mVoxelConfig->pGridSize : 0;
    // Half the item's height is taken off to find its base: at world y 10, with height 2 and grid
    // size 1, the halo sits at 9.
    const double baseY = pWorldY - (mCatalogItem ? mCatalogItem->Height : 0) * grid * 0.5;
    mHalo = New<HaloMesh>(false);
    mHalo->Load(HALO_MODEL);
    mHalo->setPosition(pWorldX, baseY, pWorldZ);
    mHalo->SetColor(HALO_COLOR);
    KorvaneRendererAlphaList::GetInstance()->Add(mHalo);
    mIconBaseY = baseY + ICON_HEIGHT;
    mIconRotation = RandomCustom::Fraction() * GRAVITY_ICON_FULL_TURN;
    if (const Ref<MeshBatchesCollection> batches = mBatches.lock()) {
        mIcon = New<EntityMesh>();
        // This component serves as the icon's scale: 1 is full size, and AnimateIcon shrinks it to
        // 0 while the robot is inside.
        mIcon->pPosW = 1;
        mIcon->SetPosition(pWorldX, mIconBaseY, pWorldZ);
        batches->AddWithViewId(mIcon, ICON_MODEL, MeshBatchConfiguration::DEFAULT());
    }
}

void GravityModifierWorldItemBehavior::OnUpdate(double time, double deltaTime) {
    FollowRobot(time);
    if (mHalo) {
        mHalo->Update(time, deltaTime);
    }
    AnimateIcon(time, deltaTime);
}

void GravityModifierWorldItemBehavior::FollowRobot(double time) {
    const Ref<RobotAvatar> robot = mMainRobot.lock();
    if (!robot) {
        return;
    }
    Vec3 position;
    robot->getPosition(position, false);
    const double dx = position.x - pWorldX;
    const double dy = position.y - pWorldY;
    const double dz = position.z - pWorldZ;
    // The border counts as inside: with a range of 3, offsets of 2, 2 and 1 give 9, which equals
    // the squared range.
    const bool inside = dx * dx + dy * dy + dz * dz <= mRangeSquared;
    if (inside != mActive) {
        mActive = inside;
        mIconScaleTime = time;
        // Scaling starts from the current size, so a robot that turns back midway causes no jump.
        mIconScaleStart = mIcon ? mIcon->pPosW : 1;
        mIconScaleTarget = inside ? 0 : 1;
        if (inside) {
            mToastShown = false;
            ParticleManager::GetInstance()->SpawnParticleAt(pWorldX, pWorldY, pWorldZ, ENTER_EFFECT, true);
        }
    }
    if (mActive) {
        HoldEffect();
    }
}

void GravityModifierWorldItemBehavior::HoldEffect() {
    // Needs no null check because FollowRobot, the caller, already holds a reference to the robot.
    const Ref<RobotAvatar> robot = mMainRobot.lock();
    auto effect = As<RobotAvatarGravityMultiplierBehavior>(
        robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ROBOT_AVATAR_TIMED_GRAVITY_MULTIPLIER));
    // An effect still on the robot is reused and its delay set back to the full duration, so no
    // second toast appears for it.
    if (!effect) {
        effect = New<RobotAvatarGravityMultiplierBehavior>(mDuration);
        const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
        // The root is tested first, so the toast is marked as shown only when it can be queued.
        if (root && !std::exchange(mToastShown, true)) {
            root->EnqueueSideGameNotification(
                GameNotificationZozozaVadmPlaced::CreateMessageWithInfo(robot->pGameModeData, mDuration, TOAST_ICON));
        }
        robot->AddBehavior(effect);
    }
    effect->pDelay = mDuration;
    effect->Apply(mMultiplier);
}

void GravityModifierWorldItemBehavior::AnimateIcon(double time, double deltaTime) {
    if (!mIcon) {
        return;
    }
    mIcon->pPosY = mIconBaseY + std::sin(time * GRAVITY_ICON_BOB_SPEED);
    mIconRotation += deltaTime * GRAVITY_ICON_TURN_SPEED;
    Quat turn;
    Utils::QuaternionFromEuler(Vec3(0, mIconRotation, 0), turn);
    mIcon->pRotX = turn.x;
    mIcon->pRotY = turn.y;
    mIcon->pRotZ = turn.z;
    mIcon->pRotW = turn.s;
    if (mIconScaleTime >= 0) {
        mIcon->pPosW =
            EasingFunctionQuintic::InOut(mIconScaleTime, time, mIconScaleStart, mIconScaleTarget, ICON_SCALE_TIME);
        // Reaching the exact target stops the easing; -1 means that none is running.
        if (mIcon->pPosW == mIconScaleTarget) {
            mIconScaleTime = -1;
        }
    }
}

void GravityModifierWorldItemBehavior::OnDispose() {
    WorldItemBehavior::OnDispose();
    if (Ref<HaloMesh> halo = std::move(mHalo)) {
        KorvaneRendererAlphaList::GetInstance()->Remove(halo);
        halo->Dispose();
    }
    // The icon must leave its batch under the same view id that it was added with, so the weak
    // batch reference is reset only after this.
    if (Ref<EntityMesh> icon = std::move(mIcon)) {
        if (const Ref<MeshBatchesCollection> batches = mBatches.lock()) {
            batches->RemoveEntityMesh(icon, ICON_MODEL);
        }
    }
    mMainRobot.reset();
    mBatches.reset();
}

}  // namespace tl
