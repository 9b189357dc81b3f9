/*
 * Polls a game object's position in each update and finishes once it is within range of a fixed
 * point. Executing only arms the watch, so an object that is already near ends the step at the
 * next update.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessContinueWhenGameObjectNear.h"

#include "client/game/components/objects/GameObject.h"
#include "client/utils/Utils.h"

namespace tl {

BaseProcessContinueWhenGameObjectNear::BaseProcessContinueWhenGameObjectNear(const Ref<GameObject>& gameObject,
                                                                             double x, double y, double z,
                                                                             double squaredDistance)
    : mGameObject(gameObject), mX(x), mY(y), mZ(z), mSquaredDistance(squaredDistance) {}

void BaseProcessContinueWhenGameObjectNear::onExecute() {
    mWatching = true;
}

void BaseProcessContinueWhenGameObjectNear::Update(double /*time*/, double /*deltaTime*/) {
    if (!mWatching || !mGameObject) {
        return;
    }
    const Vec3& at = mGameObject->pPosition;
    // No root is taken, so the limit is a squared radius: for a radius of 5 pass 25, and an offset
    // of (3, 0, 4) just counts as near.
    if (Utils::DistanceBetween(at.x, at.y, at.z, mX, mY, mZ) <= mSquaredDistance) {
        mWatching = false;
        Finish();
    }
}

void BaseProcessContinueWhenGameObjectNear::dispose() {
    mWatching = false;
    mGameObject = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
