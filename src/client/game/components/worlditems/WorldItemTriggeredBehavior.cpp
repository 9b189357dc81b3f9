/*
 * Watches the distance between the user's own robot and the item's centre, and calls OnTrigger on
 * entering the range and OnUntriggered on leaving it. The mTriggered flag turns the check made on
 * each late update into single events. In the editors, test play also shows the range as a pooled
 * sphere, which is handed back when test play stops or the item is disposed.
 */
#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/meshes/MeshBatchConfiguration.h"
#include "client/game/components/meshes/MeshBatchesCollection.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/pools/GlobalPool.h"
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

// A non-zero mRange means the range is already settled, so the second call during a start in test
// play changes nothing. A "range" of 30 gives a square of 900; zero, a negative value or no
// catalogue item gives DEFAULT_RANGE.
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
        // With no robot to measure, the state stays as it was: a triggered item is not untriggered
        // because the robot has gone.
        return;
    }
    const Vec3 at = own->position();
    const double dx = at.x - pWorldX;
    const double dy = at.y - pWorldY;
    const double dz = at.z - pWorldZ;
    const double squared = dx * dx + dy * dy + dz * dz;
    // The edge counts as inside: with a range of 30, a robot exactly 30 units away triggers. With
    // mTriggeredOnly set, leaving does not clear the flag, so coming back does not trigger again.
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
        showRangeSphere();
    }
}

void WorldItemTriggeredBehavior::StopClientTestMode() {
    hideRangeSphere();
}

void WorldItemTriggeredBehavior::showRangeSphere() {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || mRangeSphere) {
        return;
    }
    mRangeSphere = As<EntityMesh>(GlobalPool::EntityMesh().instantiate(ClassOf<Object>::Of<EntityMesh>()));
    mRangeSphere->SetPosition(pWorldX, pWorldY, pWorldZ);
    mRangeSphere->pPosW = mRange;
    const Ref<MeshBatchesCollection>& batch = scene->meshAlphaRenderBatch();
    batch->AddWithViewId(mRangeSphere, RANGE_SPHERE_MESH, MeshBatchConfiguration::Get()->WithDepthWrite(false));
    // The batch is remembered because the sphere must be removed from the one it was added to,
    // whichever scene is running by then.
    mRangeSphereBatch = batch;
}

void WorldItemTriggeredBehavior::hideRangeSphere() {
    Ref<EntityMesh> sphere = std::move(mRangeSphere);
    if (!sphere) {
        return;
    }
    if (const Ref<MeshBatchesCollection> batch = mRangeSphereBatch.lock()) {
        batch->RemoveEntityMesh(sphere, RANGE_SPHERE_MESH);
    }
    mRangeSphereBatch.reset();
    // The sphere goes back to the pool even if its batch is gone, and only after leaving a live
    // batch, so a reused mesh is not still listed there.
    GlobalPool::EntityMesh().release(sphere, sphere->getClass());
}

void WorldItemTriggeredBehavior::OnDispose() {
    // The base disposal does not call StopClientTestMode, so an item disposed during test play has
    // to return its sphere here.
    hideRangeSphere();
    mMainUserRobot.reset();
    WorldItemBehavior::OnDispose();
}

}  // namespace tl
