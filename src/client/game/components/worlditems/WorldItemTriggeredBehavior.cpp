#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {

void WorldItemTriggeredBehavior::OnInitialize() {
    WorldItemBehavior::OnInitialize();
    mTriggerId = mCatalogItem ? mCatalogItem->TriggerId : std::string();
    if (const Ref<GameScene> scene = GameScene::current()) {
        mMainUserRobot = scene->pMainUserRobot;
    }
    settleRange();
    mTriggered = false;
}

void WorldItemTriggeredBehavior::settleRange() {
    if (mRange != 0) {
        return;
    }
    mRange = mCatalogItem ? mCatalogItem->GetPropertyAsInt("range") : 0;
    if (mRange <= 0) {
        mRange = DEFAULT_RANGE;
    }
    mRangeSquared = static_cast<double>(mRange) * mRange;
}

void WorldItemTriggeredBehavior::OnLateUpdate(double, double) {
    checkNearness();
}

void WorldItemTriggeredBehavior::checkNearness() {
    const Ref<RobotAvatar> own = mMainUserRobot.lock();
    if (!own) {
        return;
    }
    const Vec3 at = own->position();
    const double dx = at.x - pWorldX;
    const double dy = at.y - pWorldY;
    const double dz = at.z - pWorldZ;
    const double squared = dx * dx + dy * dy + dz * dz;
    if (squared <= mRangeSquared) {
        if (!mTriggered) {
            mTriggered = true;
            OnTrigger();
        }
    } else if (mTriggered && !mTriggeredOnly) {
        mTriggered = false;
        OnUntriggered();
    }
}

void WorldItemTriggeredBehavior::StartClientTestMode() {
    // Test play can start inside the base initialisation, before the range is read.
    settleRange();
    if (InEditorScene()) {
        NotBuiltYet("the range sphere of test play in the editors");
    }
}

void WorldItemTriggeredBehavior::StopClientTestMode() {}

void WorldItemTriggeredBehavior::OnDispose() {
    mMainUserRobot.reset();
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
