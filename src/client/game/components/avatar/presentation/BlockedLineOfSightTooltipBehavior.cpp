/*
 * Adds up frame time and, once an interval is full, tests the line from the camera to the offset
 * anchor against the arena's blocks, then shows or hides the anchor's node by the result. The
 * anchor is held weakly, so this behaviour does not keep it alive.
 */
#include "client/game/components/avatar/presentation/BlockedLineOfSightTooltipBehavior.h"

#include "client/app/GlobalData.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

BlockedLineOfSightTooltipBehavior::BlockedLineOfSightTooltipBehavior(Ref<Pivot3D> anchor, const Vec3& offset)
    : Behavior(BehaviorType::BEHAVIOR_LINE_OF_SIGHT), mAnchor(anchor), mOffset(offset) {}

void BlockedLineOfSightTooltipBehavior::Reset() {
    mBlocked = false;
    // A full interval makes the next update test at once instead of 250 ms later.
    mSinceCheck = CHECK_INTERVAL;
    if (const Ref<Pivot3D> anchor = mAnchor.lock()) {
        anchor->setOwnVisibility(true);
    }
}

void BlockedLineOfSightTooltipBehavior::OnUpdate(double, double deltaTime) {
    mSinceCheck += deltaTime;
    if (mSinceCheck < CHECK_INTERVAL) {
        return;
    }
    // The surplus is dropped: with frames of 100 ms the tests come 300 ms apart.
    mSinceCheck = 0;
    check();
}

void BlockedLineOfSightTooltipBehavior::check() {
    const Ref<Pivot3D> anchor = mAnchor.lock();
    const Ref<GameScene> scene = GameScene::current();
    const Ref<CustomCamera3D> camera = GlobalData::GetInstance()->camera();
    // Without an anchor, arena or camera the last result and visibility stay as they are.
    if (!anchor || !scene || !scene->pArena || !scene->pArena->pChunkManager || !camera) {
        return;
    }
    Vec3 target;
    anchor->getPosition(target, false);
    target.init(target.x + mOffset.x, target.y + mOffset.y, target.z + mOffset.z);
    Vec3 eye;
    camera->getPosition(eye, false);
    mBlocked = scene->pArena->pChunkManager->HitTestLine(eye, target, true);
    anchor->setOwnVisibility(!mBlocked);
}

void BlockedLineOfSightTooltipBehavior::OnDispose() {
    mAnchor.reset();
}

}  // namespace tl
