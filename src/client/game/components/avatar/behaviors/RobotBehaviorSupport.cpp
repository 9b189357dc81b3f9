/*
 * Finds the objects that the movement behaviours share, starting from a behaviour, a robot, the
 * current scene or the block catalogue. The scene look-ups build on each other, from scene to
 * arena to chunk manager, and a missing link gives null further down. Results are not cached here,
 * so a caller sees the state at the moment of the call and has to test for null.
 */
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/input/InputScheme.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Collider.h"

namespace tl::robotbehavior {

Ref<RobotAvatar> RobotOf(const Behavior& behavior) {
    return As<RobotAvatar>(behavior.gameObject());
}

Ref<BoxCollider> BoxColliderOf(const RobotAvatar& robot) {
    return As<BoxCollider>(robot.collider);
}

int32_t PlayerStateOf(const RobotAvatar& robot) {
    return robot.pGameModeData ? robot.pGameModeData->State : STATE_PLAYING;
}

Ref<InputScheme> SceneInput() {
    const Ref<GameScene> scene = GameScene::current();
    return scene ? scene->pInputScheme : nullptr;
}

Ref<Arena> SceneArena() {
    const Ref<GameScene> scene = GameScene::current();
    return scene ? scene->pArena : nullptr;
}

Ref<ChunkManager> SceneWorld() {
    const Ref<Arena> arena = SceneArena();
    return arena ? Ref<ChunkManager>(arena->pChunkManager) : nullptr;
}

Ref<BaseBlockCatalogItemValueObject> BlockOfTile(int32_t tile) {
    // A catalogue that is not loaded gives the same null as an empty cell. The test on the code
    // also keeps negative values from being used as an index.
    if (!CatalogsModel::pGameBlocksCatalog || tile <= 0) {
        return nullptr;
    }
    const auto& table = CatalogsModel::pGameBlocksCatalog->pTileIdDictionary;
    // The tile code is the index itself: with a table of 200 entries, 199 is the last code read
    // and 200 gives null.
    return tile < static_cast<int32_t>(table.size()) ? table[tile] : nullptr;
}

}  // namespace tl::robotbehavior
