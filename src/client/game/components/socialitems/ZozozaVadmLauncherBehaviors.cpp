/*
 * Runs two items that act once per use: fireworks that send up a rocket and a spray that puffs
 * particles. The fireworks keep one rocket waiting on the launch point, start it on a use and
 * count down to the next in OnUpdate, with a negative wait meaning that no countdown runs. The
 * spray counts its used charges, shifts height between two of its parts to show them and plays a
 * squeeze. Both end their interaction when the uses run out, and on disposal drop what is still
 * waiting or running.
 */
#include "client/game/components/socialitems/ZozozaVadmLauncherBehaviors.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/game/components/projectiles/FireworksRocket.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

/// The uses left by the placed item's record, counted down by one and never below none.
void SpendOneSprayUse(const Weak<VoxelMeshObject>& placed) {
    const Ref<VoxelMeshObject> item = placed.lock();
    if (item && item->pVO && item->pVO->ExtraData) {
        int32_t& left = item->pVO->ExtraData->pState;
        left = std::max(0, left - 1);
    }
}

/// Sets a node's height scale, keeping its width and depth.
void SetSprayHeightScale(Pivot3D& node, double height) {
    node.setNumberProperty("scaleY", height);
}

/// A scatter of up to half the spread either way.
double RocketScatter(double spread) {
    // A fraction of 0.75 with a spread of 40 gives 30 - 20 = 10; a fraction of one half gives no
    // shift.
    return RandomCustom::Fraction() * spread - spread / 2;
}

}  // namespace

// Fireworks.

ZozozaVadmFireworksBehavior::ZozozaVadmFireworksBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmStateModifierBehavior(catalogItem), mRockets(catalogItem ? catalogItem->InitialState : 0) {}

void ZozozaVadmFireworksBehavior::OnInnerInitialize() {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    if (!placed) {
        return;
    }
    if (const Ref<GameScene> scene = GameScene::current()) {
        mBulletManager = scene->pBulletManager;
    }
    // The item's own position serves as the launch point until OnInnerReady finds a named node in
    // the view.
    mLaunchPoint = placed->pPosition;
    // The record's uses are read here alone: later uses only move the rocket on.
    const int32_t left = placed->pVO && placed->pVO->ExtraData ? placed->pVO->ExtraData->pState : mRockets;
    // This is the number of rockets already gone: with 10 in all and 4 left, it starts at 6.
    // Without a record all are taken as left and it starts at 0.
    mNextRocket = mRockets - left;
    if (spent()) {
        showEmpty();
    }
}

void ZozozaVadmFireworksBehavior::OnInnerReady(const Ref<GameObject>&) {
    // An item that is already used up ends its interaction and gets no waiting rocket.
    if (spent()) {
        DisableInteraction();
        return;
    }
    const Ref<Pivot3D> shown = view();
    if (const Ref<Pivot3D> point = shown ? shown->getChildByName(LAUNCH_POINT) : nullptr) {
        point->getPosition(mLaunchPoint, false);
    }
    // If a rocket already waits or a countdown is running, another made here would replace it or
    // come too early.
    if (!mWaiting && mWait < 0) {
        makeRocket();
    }
}

void ZozozaVadmFireworksBehavior::makeRocket() {
    const Ref<BulletManager> manager = mBulletManager.lock();
    if (!manager) {
        return;
    }
    const Ref<FireworksRocket> rocket = FireworksRocket::Get();
    // The upper bound is the last valid index, so the draw stays inside the list of views.
    const auto model = static_cast<size_t>(RandomCustom::NumberBetween(0, ROCKET_VIEWS.size() - 1));
    rocket->pViewId = ROCKET_VIEWS[model];
    rocket->pBulletManager = manager;
    // The view id is set before this call, which passes it on. Without a manager the method has
    // returned above and mWaiting stays null.
    manager->AddMesh(rocket, rocket->pViewId);
    rocket->PlaceOnly(mLaunchPoint);
    mWaiting = rocket;
}

void ZozozaVadmFireworksBehavior::ModifiedBy(const Ref<RobotAvatar>&) {
    // Counted before the check, so spent() already includes this use. On the last use the item
    // turns empty, but its rocket still flies, because the launch below follows both branches.
    ++mNextRocket;
    if (spent()) {
        DisableInteraction();
        // Stops a running countdown, or OnUpdate would set a fresh rocket on the empty item.
        mWait = -1;
        showEmpty();
    } else {
        mWait = NEXT_ROCKET_MS;
    }
    // A use can come while the countdown still runs and no rocket is standing; one is then made on
    // the spot so that the use has something to launch.
    if (!mWaiting) {
        makeRocket();
    }
    // The launched rocket is let go of here, so OnDispose does not cut its flight short when the
    // item goes.
    if (const Ref<FireworksRocket> rocket = std::exchange(mWaiting, nullptr)) {
        rocket->SetPositions(Vec3(RocketScatter(TARGET_SPREAD), TARGET_RISE + RocketScatter(TARGET_SPREAD),
                                  RocketScatter(TARGET_SPREAD)));
        rocket->StartOn(mLaunchPoint);
    }
}

void ZozozaVadmFireworksBehavior::OnUpdate(double, double deltaTime) {
    if (mWait < 0) {
        return;
    }
    mWait = ToInt32(mWait - deltaTime);
    if (mWait <= 0) {
        // A wait of exactly 0 has also run out, but only a negative one is idle. Left at 0, the
        // next update would make another rocket.
        mWait = -1;
        makeRocket();
    }
}

void ZozozaVadmFireworksBehavior::showEmpty() {
    if (const Ref<VoxelMeshObject> placed = mPlacedItem.lock()) {
        placed->ChangeView(EMPTY_VIEW);
    }
}

void ZozozaVadmFireworksBehavior::OnDispose() {
    // Touches just the rocket that still stands on the item.
    if (const Ref<FireworksRocket> rocket = std::exchange(mWaiting, nullptr)) {
        rocket->Dispose();
    }
    ZozozaVadmStateModifierBehavior::OnDispose();
}

// Spray.

ZozozaVadmSprayBehavior::ZozozaVadmSprayBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmStateModifierBehavior(catalogItem), mFullCharges(catalogItem ? catalogItem->InitialState : 0),
      mNozzleEffect(catalogItem ? catalogItem->GetPropertyAsString(NOZZLE_PROPERTY).value_or("") : ""),
      mPlayerEffect(catalogItem ? catalogItem->GetPropertyAsString(PLAYER_PROPERTY).value_or("") : "") {}

void ZozozaVadmSprayBehavior::OnInnerReady(const Ref<GameObject>&) {
    // Any of these parts may be missing from a view, so each is checked for null where it is used.
    if (const Ref<Pivot3D> shown = view()) {
        mTop = shown->getChildByName(TOP_PART);
        mBottom = shown->getChildByName(BOTTOM_PART);
        mSqueeze = shown->getChildByName(SQUEEZE_PART);
        mShotPoint = shown->getChildByName(SHOT_POINT);
    }
    updateState();
}

void ZozozaVadmSprayBehavior::updateState() {
    // With no charges at all the item counts as fully used, which avoids dividing by zero and ends
    // the interaction at once, as 0 >= 0.
    const double used = mFullCharges > 0 ? static_cast<double>(mChargesUsed) / mFullCharges : 1;
    if (mTop && mBottom) {
        // What the top gains the bottom loses, so their scales add up to SCALE_RANGE + 2 *
        // LEAST_SCALE throughout. With 1 of 4 charges used, the top has a quarter of the range
        // above LEAST_SCALE and the bottom three quarters.
        SetSprayHeightScale(*mTop, SCALE_RANGE * used + LEAST_SCALE);
        SetSprayHeightScale(*mBottom, LEAST_SCALE + SCALE_RANGE - SCALE_RANGE * used);
    }
    if (mChargesUsed >= mFullCharges) {
        DisableInteraction();
    }
}

void ZozozaVadmSprayBehavior::ModifiedBy(const Ref<RobotAvatar>& robot) {
    SpendOneSprayUse(mPlacedItem);
    // The count must go up before updateState runs, or the look and the end of the interaction
    // would lag one use behind.
    ++mChargesUsed;
    squeeze();
    ParticleManager& particles = *ParticleManager::GetInstance();
    if (mShotPoint && !mNozzleEffect.empty()) {
        particles.SpawnParticleOn(mShotPoint, mNozzleEffect, true);
    }
    if (robot && !mPlayerEffect.empty()) {
        particles.SpawnParticleOn(robot, mPlayerEffect, true);
    }
    updateState();
}

void ZozozaVadmSprayBehavior::squeeze() {
    // A quick second use ends the squeeze still playing, so that two timelines do not pull at the
    // same node. The new one begins at height 1 wherever the old one stopped.
    stopSqueeze();
    if (!mSqueeze) {
        return;
    }
    const auto step = [this](double from, double to, double duration) {
        // The lambda is used only while the timeline is being built below, so capturing this is
        // enough.
        return Ref<ITweenable>(TweenScaleY::Create()->Tween(mSqueeze, from, to, duration));
    };
    const Ref<TweenTimeline> timeline = TweenTimeline::Create()
                                            ->SetType(TweenTimeline::TYPE_SEQUENTIAL)
                                            ->SetPrepare(false)
                                            ->AppendFour(step(1, SQUEEZED, SQUEEZE_MS), step(SQUEEZED, 1, RELEASE_MS),
                                                         step(1, SQUEEZED, SQUEEZE_MS), step(SQUEEZED, 1, RELEASE_MS));
    // Two squeezes play one after the other, each down to SQUEEZED and back to 1, so the part ends
    // at its full height after 2 * (SQUEEZE_MS + RELEASE_MS).
    timeline->Start();
    mSqueezeTween = timeline;
}

void ZozozaVadmSprayBehavior::stopSqueeze() {
    if (Ref<ITweenable> running = std::exchange(mSqueezeTween, nullptr)) {
        running->Dispose();
    }
}

void ZozozaVadmSprayBehavior::OnDispose() {
    // The tween works on the squeezed part, so it is stopped before the references to the parts
    // are dropped.
    stopSqueeze();
    mTop = nullptr;
    mBottom = nullptr;
    mSqueeze = nullptr;
    mShotPoint = nullptr;
    ZozozaVadmStateModifierBehavior::OnDispose();
}

}  // namespace tl
