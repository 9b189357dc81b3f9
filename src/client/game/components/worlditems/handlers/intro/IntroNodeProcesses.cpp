/*
 * Runs intro script steps that act on scene nodes and game objects: gliding a node, starting a
 * sound, and adding or removing a behaviour. The glide records its start in onExecute and stays
 * open until Update reaches the end point, while the others do their work and finish within
 * onExecute. A missing target finishes the step without effect.
 */
#include "client/game/components/worlditems/handlers/intro/IntroNodeProcesses.h"

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/GameObject.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/utils/Utils.h"
#include "engine3d/Pivot3D.h"

namespace tl {

// Keeps the address of the point, not a copy, so the vector must still exist when the step
// executes. Changes made to it before then are honoured; later ones are not, as onExecute copies
// it.
IntroProcessPivotPosition::IntroProcessPivotPosition(const Ref<Pivot3D>& node, const Vec3& point, double duration)
    : mNode(node), mTarget(&point), mDuration(duration) {}

void IntroProcessPivotPosition::onExecute() {
    if (!mNode) {
        Finish();
        return;
    }
    mAnimating = true;
    mStartTime = DeltaTime::GetTime();
    mNode->getPosition(mStartPosition, false);
    mEndPosition.copy(*mTarget);
}

void IntroProcessPivotPosition::Update(double time, double /*deltaTime*/) {
    if (!mAnimating) {
        return;
    }
    // Progress comes from absolute time, so uneven frames do not add up to drift. Started at 1000
    // with a duration of 500, time 1250 gives t 0.5. A zero duration skips the division and jumps
    // to the end on the first Update.
    const double t = mDuration != 0 ? (time - mStartTime) / mDuration : 1;
    if (mDuration != 0 && t < 1) {
        const double s = Utils::SmootherStep(0, 1, t);
        mNode->setPosition(mStartPosition.x * (1 - s) + mEndPosition.x * s,
                           mStartPosition.y * (1 - s) + mEndPosition.y * s,
                           mStartPosition.z * (1 - s) + mEndPosition.z * s, false);
        return;
    }
    // Writes the end point itself rather than a blend, so the node lands exactly there even if the
    // last frame overshoots.
    mNode->setPosition(mEndPosition.x, mEndPosition.y, mEndPosition.z, false);
    mAnimating = false;
    Finish();
}

void IntroProcessPivotPosition::dispose() {
    BaseEnqueableProcess::dispose();
    // Clearing the flag makes a late Update return before it touches the null node.
    mAnimating = false;
    mNode = nullptr;
}

// The position is held as whole numbers, so fractions of a coordinate are lost here.
IntroProcessPlaySound3D::IntroProcessPlaySound3D(const Ref<SoundConfig>& config, double x, double y, double z,
                                                 bool loop)
    : mConfig(config), mX(ToInt32(x)), mY(ToInt32(y)), mZ(ToInt32(z)), mLoop(loop) {}

void IntroProcessPlaySound3D::onExecute() {
    if (mConfig) {
        Sound3DHandler::GetInstance()->Play(mConfig, mLoop, mX, mY, mZ);
    }
    Finish();
}

IntroProcessAddBehavior::IntroProcessAddBehavior(const Ref<GameObject>& gameObject, const Ref<Behavior>& behavior)
    : mGameObject(gameObject), mBehavior(behavior) {}

// Both references are needed; if either is null the step just finishes.
void IntroProcessAddBehavior::onExecute() {
    if (mGameObject && mBehavior) {
        mGameObject->AddBehavior(mBehavior);
    }
    Finish();
}

void IntroProcessAddBehavior::dispose() {
    BaseEnqueableProcess::dispose();
    mGameObject = nullptr;
    mBehavior = nullptr;
}

IntroProcessRemoveBehavior::IntroProcessRemoveBehavior(const Ref<GameObject>& gameObject, int32_t type)
    : mGameObject(gameObject), mType(type) {}

void IntroProcessRemoveBehavior::onExecute() {
    if (mGameObject) {
        mGameObject->RemoveBehaviorByType(mType);
    }
    Finish();
}

void IntroProcessRemoveBehavior::dispose() {
    BaseEnqueableProcess::dispose();
    mGameObject = nullptr;
}

}  // namespace tl
