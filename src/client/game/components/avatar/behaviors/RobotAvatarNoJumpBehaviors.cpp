/*
 * Polls the sampler for no-jump blocks and acts only when the answer changes, first through a
 * virtual hook and then with the sound and the chains. The chain mesh is made on the first step
 * onto such a block, then hidden and shown again instead of being rebuilt. The player variant uses
 * the hook to hold the jump behaviour under its own lock reason.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarNoJumpBehaviors.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

using namespace robotbehavior;

void RobotAvatarNoJumpBaseBehavior::OnLateInitialize() {
    if (const Ref<GameObject> owner = gameObject()) {
        mSampler =
            As<RobotAvatarCheckVoxelBelowBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_VOXEL_BELOW_CHECK));
    }
}

// The block state changes at most once per update, and the chains are turned only while the robot
// is on a block. If the robot or sampler is missing, the last state is kept.
void RobotAvatarNoJumpBaseBehavior::OnUpdate(double, double deltaTime) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<RobotAvatarCheckVoxelBelowBehavior> sampler = mSampler.lock();
    if (!robot || !sampler) {
        return;
    }
    const bool onBlock = sampler->IsTouchingType(BaseBlockCatalogItemValueObject::BLOCK_TYPE_NO_JUMP);
    if (onBlock != mIsOnNoJumpBlock) {
        // Stored before the hook runs, so an override already sees the new state in the member.
        mIsOnNoJumpBlock = onBlock;
        OnNoJumpStatusChanged(onBlock);
        if (onBlock) {
            stepOn(*robot);
        } else {
            stepOff(*robot);
        }
    }
    if (!mIsOnNoJumpBlock || !mChains) {
        return;
    }
    const bool dead = PlayerStateOf(*robot) == STATE_DEAD;
    // Equal values mean the chains are in the wrong state: dead but shown, or alive but hidden.
    // This also brings them back when the user returns to life on the same block.
    if (dead == mChainsShown) {
        showChains(*robot, !dead);
    }
    // At 0.1 degrees per millisecond a full turn takes 3600 ms.
    mAngle += deltaTime * CHAINS_TURN;
    mChains->setRotation(0, mAngle, 0);
}

void RobotAvatarNoJumpBaseBehavior::stepOn(RobotAvatar& robot) {
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::NO_JUMP_ENABLED(), false, Ref<GameObject>(&robot), SOUND_RADIUS);
    if (!mChains) {
        mChains = New<DynamicMesh>(CHAINS_NAME, CHAINS_LAYER);
        mChains->setPosition(0, CHAINS_HEIGHT, 0);
        // The listener is added before loading starts, so a load that finishes at once is not
        // missed.
        mChains->loaded()->add(Bind(this, &RobotAvatarNoJumpBaseBehavior::OnMeshLoaded));
        mChains->Load(CHAINS_MESH);
    }
    showChains(robot, true);
}

// The mesh is kept for the next block. A user who is dead while stepping off has the chains hidden
// a second time.
void RobotAvatarNoJumpBaseBehavior::stepOff(RobotAvatar& robot) {
    Sound3DHandler::GetInstance()->PlayOn(SoundConfig::NO_JUMP_DISABLED(), false, Ref<GameObject>(&robot),
                                          SOUND_RADIUS);
    if (mChains) {
        showChains(robot, false);
    }
}

// Needs the mesh to exist. The parent and the alpha list are changed together, so that the list
// holds the chains only while they hang on the robot.
void RobotAvatarNoJumpBaseBehavior::showChains(RobotAvatar& robot, bool shown) {
    mChainsShown = shown;
    if (shown) {
        robot.addChild(mChains);
        KorvaneRendererAlphaList::GetInstance()->Add(mChains);
    } else {
        mChains->setParent(nullptr);
        KorvaneRendererAlphaList::GetInstance()->Remove(mChains);
    }
}

void RobotAvatarNoJumpBaseBehavior::OnDispose() {
    if (mChains) {
        // Taken off the list before disposal, so that the list is not left with a disposed mesh.
        KorvaneRendererAlphaList::GetInstance()->Remove(mChains);
        mChains->Dispose();
        mChains = nullptr;
    }
    mSampler = nullptr;
}

// Called on changes only, so a hold and its release come in turn. Both must use the same reason,
// or the release would not lift the hold. A robot without a jump behaviour is left alone.
void RobotAvatarNoJumpPlayerBehavior::OnNoJumpStatusChanged(bool onNoJumpBlock) {
    const Ref<RobotAvatar> robot = RobotOf(*this);
    const Ref<Behavior> jump = robot ? robot->GetBehaviorByType(BehaviorType::BEHAVIOR_JUMP) : nullptr;
    if (!jump) {
        return;
    }
    if (onNoJumpBlock) {
        jump->Deactivate(NO_JUMP_REASON);
    } else {
        jump->Activate(NO_JUMP_REASON);
    }
}

}  // namespace tl
