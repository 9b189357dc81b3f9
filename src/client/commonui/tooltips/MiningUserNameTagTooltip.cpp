/*
 * Holds a name tag untriggered while its anchor lies below the world's top chunk layer, and
 * otherwise leaves it to the inherited update.
 */
#include "client/commonui/tooltips/MiningUserNameTagTooltip.h"

#include "base/Numbers.h"
#include "base/math/Vec3.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "engine3d/Pivot3D.h"

namespace tl {

MiningUserNameTagTooltip::MiningUserNameTagTooltip(const Ref<Pivot3D>& anchor, bool showFlag)
    : UserNameTagTooltip(anchor, showFlag) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<Arena> arena = scene ? scene->pArena : nullptr;
    if (const Ref<VoxelConfig> config = arena && arena->pChunkManager ? arena->pChunkManager->pVoxelsConfig : nullptr) {
        mWorldHeight = config->pHeight * config->pChunkSize;
        mTopLayerHeight = config->pChunkSize;
        mGridOffsetY = config->pOffsetTileYInUnits;
        mGridSize = config->pGridSize;
    }
}

int32_t MiningUserNameTagTooltip::DepthOf(double anchorY) const {
    // Without a world config the measures stay zero, so the depth is 0 and the tag behaves like an
    // ordinary one.
    if (mGridSize <= 0) {
        return 0;
    }
    // In a world 32 voxels high with chunks of 8, row 24 gives depth 8 and still counts as the top
    // layer, while row 23 gives 9.
    return mWorldHeight - ToInt32((anchorY - mGridOffsetY) / mGridSize);
}

void MiningUserNameTagTooltip::OnInnerUpdate(double time, double delta) {
    Vec3 anchor;
    if (pPivot) {
        pPivot->getPosition(anchor, false);
    }
    if (DepthOf(anchor.y) <= mTopLayerHeight) {
        UserNameTagTooltip::OnInnerUpdate(time, delta);
    } else {
        Untrigger();
    }
}

}  // namespace tl
