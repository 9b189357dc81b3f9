/*
 * Makes training ducks quack on a random timer, turns some of them towards another spot as they
 * quack, and enlarges the giant. The base update counts down and calls the virtual OnQuack, which
 * shows the message and draws the next wait. The staring duck extends both: its OnQuack may begin
 * a stare, and its update ends the stare and restores the direction it had at initialization. The
 * giant's changes are made on initialization, outside this timer.
 */
#include "client/game/components/avatar/behaviors/battletutorial/RobotAvatarQuackBehaviors.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

/// A draw in [0, 1) from the process's source of draws.
double QuackDraw() {
    // The largest draw, 999999, gives 0.999999, so the result stays below 1 and can be scaled to
    // an index.
    return RandomCustom::NumberBetween(0, 999999) / 1000000.0;
}

}  // namespace

// Quacking.

RobotAvatarQuackBehavior::RobotAvatarQuackBehavior(const std::string& locale)
    : Behavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_QUACK), mMessage(localize(locale)) {}

void RobotAvatarQuackBehavior::ForceQuackIn(int32_t msTime) {
    // The countdown runs only in OnUpdate, so time before the first update does not count. A
    // second call replaces a forced quack that is still waiting.
    mForcedQuackTime = msTime;
    mForced = true;
}

void RobotAvatarQuackBehavior::drawQuackTime() {
    // A draw of 0.5 gives 5000 + 10000 * 0.5 = 10000 ms.
    mQuackTimer = ToInt32(MIN_QUACK_TIME + QUACK_TIME_SPREAD * QuackDraw());
}

void RobotAvatarQuackBehavior::OnUpdate(double /*time*/, double deltaTime) {
    // One-time set-up. It draws the first wait here because the timer starts at 0, which would
    // make the duck quack at once.
    if (!mStarted) {
        mStarted = true;
        const Ref<RobotAvatar> duck = As<RobotAvatar>(gameObject());
        mRobot = duck;
        mActivity =
            duck ? As<RobotAvatarActivityBehavior>(duck->GetBehaviorByType(BehaviorType::BEHAVIOR_ACTIVITY)) : nullptr;
        drawQuackTime();
        // Without the activity behaviour there is nothing to show the message, so the behaviour
        // removes itself.
        if (!mActivity) {
            RemoveMe();
            return;
        }
    }
    mQuackTimer = ToInt32(mQuackTimer - deltaTime);
    if (mForced) {
        mForcedQuackTime = ToInt32(mForcedQuackTime - deltaTime);
        if (mForcedQuackTime <= 0) {
            mForced = false;
            // The forced quack goes through the ordinary timer. If both fall due in the same
            // update the duck quacks once, and the next wait is counted from there.
            mQuackTimer = 0;
        }
    }
    if (mQuackTimer <= 0) {
        OnQuack();
    }
}

void RobotAvatarQuackBehavior::OnQuack() {
    if (mActivity) {
        mActivity->ShowMessage(mMessage, EXPRESSION_QUACK, false);
    }
    // Needed even when no message was shown: a timer left at 0 or below would call OnQuack again
    // at every update.
    drawQuackTime();
}

void RobotAvatarQuackBehavior::OnDispose() {
    mActivity = nullptr;
}

// Staring.

void RobotAvatarQuackAtBehavior::OnInitialize() {
    if (const Ref<BattleTutorialScene> scene = BattleTutorialScene::current()) {
        mSpots = scene->pStaticTargets;
        const Ref<GameObject> duck = gameObject();
        if (duck && scene->pArena && scene->pArena->pChunkManager) {
            duck->getDir(mInitialDirection, false);
            Vec3 cell;
            const Vec3 at = duck->getPosition(cell, false);
            scene->pArena->pChunkManager->ToGridPosition(at.x, at.y, at.z, &cell);
            // The duck's own cell is kept so that OnQuack can tell the spot it stands on from the
            // others.
            mCellX = ToInt32(cell.x);
            mCellY = ToInt32(cell.y);
            mCellZ = ToInt32(cell.z);
        }
    }
}

void RobotAvatarQuackAtBehavior::OnUpdate(double time, double deltaTime) {
    // The base runs first and may start a stare through OnQuack. That stare then loses this
    // update's time at once: with 16 ms, 5000 becomes 4984.
    RobotAvatarQuackBehavior::OnUpdate(time, deltaTime);
    if (mState != STATE_STARING_AT) {
        return;
    }
    mStareCounter = ToInt32(mStareCounter - deltaTime);
    if (mStareCounter <= 0) {
        mState = STATE_IDLE;
        if (const Ref<GameObject> duck = gameObject()) {
            duck->setOrientation(mInitialDirection);
        }
    }
}

void RobotAvatarQuackAtBehavior::OnQuack() {
    RobotAvatarQuackBehavior::OnQuack();
    // Without spots to stare at the duck quacks where it stands.
    if (mSpots.empty()) {
        return;
    }
    // With 4 spots a draw of 0.6 gives 2.4 and so index 2. The clamp on the next line keeps the
    // index inside the list.
    const auto index = static_cast<size_t>(ToInt32(QuackDraw() * static_cast<double>(mSpots.size())));
    const auto spot = As<WorldItemBehavior>(mSpots[std::min(index, mSpots.size() - 1)]);
    const Ref<VoxelMeshObject> mesh = spot ? spot->mesh() : nullptr;
    const Ref<GameObject> duck = gameObject();
    if (!mesh || !mesh->pVO || !duck) {
        return;
    }
    const BaseVoxelMeshValueObject& cell = *mesh->pVO;
    // The draw can hit the duck's own spot. It then quacks without a new stare, and no second spot
    // is drawn.
    if (cell.GridX == mCellX && cell.GridY == mCellY && cell.GridZ == mCellZ) {
        return;
    }
    const Vec3 at = duck->getPosition(HELPER_POS, false);
    // The duck's own height is used for the point, so that it turns sideways without tilting up or
    // down.
    duck->lookAt(spot->pWorldX, at.y, spot->pWorldZ);
    // A quack during a stare, such as a forced one, starts the full time again.
    mStareCounter = STARE_TIME;
    mState = STATE_STARING_AT;
}

void RobotAvatarQuackAtBehavior::OnDispose() {
    mSpots.clear();
    RobotAvatarQuackBehavior::OnDispose();
}

// The giant.

RobotAvatarGiantDuckBehavior::RobotAvatarGiantDuckBehavior()
    : Behavior(BehaviorType::BEHAVIOR_BATTLE_TUTORIAL_NPC_ATTACKING) {}

void RobotAvatarGiantDuckBehavior::OnInitialize() {
    const Ref<RobotAvatar> duck = As<RobotAvatar>(gameObject());
    if (!duck) {
        return;
    }
    duck->setScale(GIANT_SCALE, GIANT_SCALE, GIANT_SCALE);
    // The scale can be set at once, but the animation speed needs the chassis and its controller,
    // so it waits until the robot is ready. The callback captures nothing and takes the robot from
    // its argument, so it does not depend on this behaviour still being there.
    duck->WhenReady(Callback<void(Ref<GameObject>)>([](const Ref<GameObject>& ready) {
        const Ref<RobotAvatar> giant = As<RobotAvatar>(ready);
        if (giant && giant->pChassis && giant->pChassis->pAnimationController) {
            giant->pChassis->pAnimationController->SetFrameSpeed(GIANT_ANIMATION_SPEED, 0);
        }
    }));
}

void RobotAvatarGiantDuckBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    RemoveMe();
}

}  // namespace tl
