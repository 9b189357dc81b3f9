/*
 * Drives a drop's mesh instance from two behaviours: one copies the drop's position to the mesh on
 * each update, the other eases the mesh's pPosW from 1 to 0 and then has the scene's drop manager
 * remove the drop. Both do nothing without a mesh and let go of it on dispose.
 */
#include "client/game/components/drops/PowerUpViewBehavior.h"

#include <utility>

#include "client/game/components/drops/DropManager.h"
#include "client/game/components/drops/GameDrop.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/easing/Easing.h"

namespace tl {

PowerUpViewBehavior::PowerUpViewBehavior(Ref<EntityMesh> mesh)
    : Behavior(BehaviorType::BEHAVIOR_POWER_UP_VIEW), mMesh(std::move(mesh)) {}

void PowerUpViewBehavior::OnUpdate(double, double) {
    Ref<GameObject> drop = gameObject();
    if (drop && mMesh) {
        drop->getPosition(HELPER_POS, false);
        mMesh->SetPosition(HELPER_POS.x, HELPER_POS.y, HELPER_POS.z);
    }
}

void PowerUpViewBehavior::OnDispose() {
    mMesh = nullptr;
}

GameDropSpawnOutBehavior::GameDropSpawnOutBehavior(Ref<EntityMesh> mesh)
    : Behavior(BehaviorType::BEHAVIOR_GAME_DROP_SPAWN_OUT), mMesh(std::move(mesh)) {}

void GameDropSpawnOutBehavior::OnInitialize() {
    if (mMesh) {
        mMesh->pPosW = 1;
    }
}

void GameDropSpawnOutBehavior::OnUpdate(double time, double) {
    if (!mMesh) {
        return;
    }
    // The clock starts with the first update and not with construction: a first update at time
    // 5000 makes the easing run from 5000 to 6000, as DURATION is 1000.
    if (mStartTime < 0) {
        mStartTime = time;
    }
    const double scale = Easing::Elastic.In(mStartTime, time, 1, 0, DURATION);
    mMesh->pPosW = scale;
    if (scale > 0) {
        return;
    }
    Ref<GameScene> scene = GameScene::current();
    Ref<GameDrop> drop = As<GameDrop>(gameObject());
    if (scene && scene->pDropManager && drop) {
        scene->pDropManager->RemoveDrop(drop);
    }
}

void GameDropSpawnOutBehavior::OnDispose() {
    mMesh = nullptr;
}

}  // namespace tl
