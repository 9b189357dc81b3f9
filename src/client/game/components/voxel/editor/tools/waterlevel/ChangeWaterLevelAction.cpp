/*
 * Applies a water level and fog colour to the current scene's arena, and reads and writes the pair
 * as bytes. Executing and undoing share one path, which marks the step not ready when no arena
 * exists.
 */
#include "client/game/components/voxel/editor/tools/waterlevel/ChangeWaterLevelAction.h"

#include "base/ByteArray.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

ChangeWaterLevelAction::ChangeWaterLevelAction(int32_t level, int32_t color) : mNewLevel(level), mNewColor(color) {}

Ref<BaseEditorAction> ChangeWaterLevelAction::FromByteArray(ByteArray& bytes, const EditorActionReadContext& context) {
    // The reading order must match InnerToBytearray. Integers are signed, so the colour is checked
    // at both ends: 0xFFFFFF passes, while 0x1000000 and -1 give null.
    const int32_t level = bytes.readInt();
    const int32_t color = bytes.readInt();
    if (!context.IsWaterLevel(level) || color < 0 || color > 0xFFFFFF) {
        return nullptr;
    }
    return New<ChangeWaterLevelAction>(level, color);
}

void ChangeWaterLevelAction::UpdateWaterLevel(int32_t level, int32_t color) {
    // Only stores the values; the world changes at the next execution.
    mNewLevel = level;
    mNewColor = color;
}

void ChangeWaterLevelAction::apply(int32_t level, int32_t color) {
    const Ref<EditorScene> scene = EditorScene::current();
    if (!scene || !scene->pArena) {
        pReady = false;
        return;
    }
    scene->pArena->ChangeWaterLevel(level);
    scene->pArena->ChangeWaterFogColor(static_cast<uint32_t>(color));
}

void ChangeWaterLevelAction::OnExecute() {
    const Ref<EditorScene> scene = EditorScene::current();
    // If the level was 3 and a merged run executes 5 then 7, undo returns to 3.
    if (!mOldKept && scene && scene->pArena && scene->pArena->pVo) {
        mOldLevel = scene->pArena->pVo->WaterLevel;
        mOldColor = scene->pArena->pVo->WaterFogColor;
        mOldKept = true;
    }
    apply(mNewLevel, mNewColor);
}

void ChangeWaterLevelAction::OnUndo() {
    // Afterwards level() and the byte form give the restored values.
    mNewLevel = mOldLevel;
    mNewColor = mOldColor;
    apply(mNewLevel, mNewColor);
}

void ChangeWaterLevelAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(mNewLevel);
    bytes.writeInt(mNewColor);
}

}  // namespace tl
