/*
 * Plays the landscape sound and hands out a terrain step that has neither a seed nor run yet.
 */
#include "client/game/components/voxel/editor/tools/terrain/CreateTerrainTool.h"

#include "client/game/components/voxel/editor/tools/terrain/ArenaChangeTerrainEditorAction.h"

namespace tl {

Ref<BaseEditorAction> CreateTerrainTool::getAction() {
    PlayEditorSound(SOUND_TERRAIN);
    return New<ArenaChangeTerrainEditorAction>();
}

}  // namespace tl
