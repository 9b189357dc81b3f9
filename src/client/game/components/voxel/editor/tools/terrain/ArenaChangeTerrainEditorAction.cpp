/*
 * Clears the world and raises terrain in the layout of the current scene's arena. The seed that
 * the generator returns replaces the one passed in, so running the step again or sending it
 * afterwards uses the same number.
 */
#include "client/game/components/voxel/editor/tools/terrain/ArenaChangeTerrainEditorAction.h"

#include "base/ByteArray.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

Ref<BaseEditorAction> ArenaChangeTerrainEditorAction::FromByteArray(ByteArray& bytes,
                                                                    const EditorActionReadContext& /*context*/) {
    const int32_t seed = bytes.readInt();
    // A negative seed is refused: NEW_SEED would make the receiver draw a seed of its own and
    // raise a different landscape.
    if (seed < 0) {
        return nullptr;
    }
    return New<ArenaChangeTerrainEditorAction>(seed);
}

bool ArenaChangeTerrainEditorAction::ApplyToContent(ChunkManager& chunks) {
    const Ref<GameScene> scene = GameScene::current();
    const Ref<UserArenaValueObject> record = scene && scene->pArena ? scene->pArena->pVo : nullptr;
    // Tested before Clean, so a step without an arena record or layout leaves the world as it was.
    if (!record || !record->LayoutId) {
        return false;
    }
    chunks.Clean();
    // A step made with -1 holds the drawn seed from here on, say 1234, and a second run passes
    // 1234.
    mSeed = chunks.CreateTerrain(*record->LayoutId, mSeed);
    return true;
}

// Worth sending only after the step has run; before that a new step would write -1, which
// FromByteArray refuses.
void ArenaChangeTerrainEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(mSeed);
}

}  // namespace tl
