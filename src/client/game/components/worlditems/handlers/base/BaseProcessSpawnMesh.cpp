/*
 * Grows a node from START_SCALE to 1, adding up frame times itself instead of reading the absolute
 * clock.
 */
#include "client/game/components/worlditems/handlers/base/BaseProcessSpawnMesh.h"

#include "client/utils/easing/Easing.h"
#include "engine3d/Pivot3D.h"

namespace tl {

BaseProcessSpawnMesh::BaseProcessSpawnMesh(const Ref<Pivot3D>& node, double duration)
    : mNode(node), mDuration(duration) {}

void BaseProcessSpawnMesh::onExecute() {
    if (!mNode) {
        Finish();
        return;
    }
    // The scale is set before the node is shown, so it does not flash up at its old size.
    setScale(START_SCALE);
    mNode->show();
    mGrowing = true;
}

void BaseProcessSpawnMesh::Update(double /*time*/, double deltaTime) {
    if (!mGrowing) {
        return;
    }
    mElapsed += deltaTime;
    if (mElapsed < mDuration) {
        setScale(EasingFunctionBack::Out(0, mElapsed, START_SCALE, 1, mDuration));
        return;
    }
    // Frames rarely hit the duration exactly: with 600, an elapsed 590 plus a frame of 16 gives
    // 606, and the size is set directly.
    setScale(1);
    mGrowing = false;
    Finish();
}

void BaseProcessSpawnMesh::setScale(double scale) {
    mNode->setScale(scale, scale, scale);
}

void BaseProcessSpawnMesh::dispose() {
    BaseEnqueableProcess::dispose();
    mGrowing = false;
    mNode = nullptr;
}

}  // namespace tl
