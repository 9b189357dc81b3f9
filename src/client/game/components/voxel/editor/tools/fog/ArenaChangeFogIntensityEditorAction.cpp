/*
 * Works out a new fog level from the world's current one and writes it to the world's data and to
 * the live fog. The old and new levels are fixed when the step is built or its direction changes;
 * executing and undoing only apply one of the two.
 */
#include "client/game/components/voxel/editor/tools/fog/ArenaChangeFogIntensityEditorAction.h"

#include "base/ByteArray.h"
#include "client/app/GlobalData.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

ArenaChangeFogIntensityEditorAction::ArenaChangeFogIntensityEditorAction(const Ref<Arena>& arena, int32_t direction)
    : mArena(arena), mDirection(direction) {
    mNewIntensity = arena && arena->pVo ? arena->pVo->FogIntensity : FOG_OFF;
    ChangeDirection(direction);
}

Ref<BaseEditorAction> ArenaChangeFogIntensityEditorAction::FromByteArray(ByteArray& bytes,
                                                                         const EditorActionReadContext& /*context*/) {
    const int32_t intensity = bytes.readByte();
    const Ref<GameScene> scene = GameScene::current();
    // Accepts 0 to 4 and needs a current scene with an arena, since the step acts on that arena.
    if (intensity < FOG_OFF || intensity > FOG_LEAST || !scene || !scene->pArena) {
        return nullptr;
    }
    // The constructor runs with direction 0 to record the world's present level as the old one;
    // the stored intensity then replaces whatever new level it worked out.
    auto step = New<ArenaChangeFogIntensityEditorAction>(scene->pArena, 0);
    step->overwriteIntensity(intensity);
    return step;
}

// Each call starts from the last new level, so repeated calls walk on. Level 2 with direction 1
// gives 3, and 4 with 1 gives 5, which wraps to 0, off. Level 1 with -1 gives 0, which is raised
// back to 1, so stepping towards denser fog cannot switch it off. From off, direction 1 stays off,
// while 0 or -1 gives 4.
void ArenaChangeFogIntensityEditorAction::ChangeDirection(int32_t direction) {
    mDirection = direction;
    if (mNewIntensity == FOG_OFF) {
        mOldIntensity = FOG_OFF;
        if (direction > 0) {
            return;
        }
        mNewIntensity = FOG_LEAST;
    } else {
        mOldIntensity = mNewIntensity;
        mNewIntensity = mOldIntensity + direction;
    }
    if (mNewIntensity > FOG_LEAST) {
        mNewIntensity = FOG_OFF;
    } else if (mNewIntensity <= FOG_MOST) {
        mNewIntensity = FOG_MOST;
    }
}

void ArenaChangeFogIntensityEditorAction::apply(int32_t intensity) {
    if (!mArena || !mArena->pVo) {
        pReady = false;
        return;
    }
    // The world's data takes the level even under water; only the live fog is left alone while the
    // camera is there.
    mArena->pVo->FogIntensity = intensity;
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->IsCameraUnderWater()) {
        if (const Ref<Fog>& fog = GlobalData::GetInstance()->fog()) {
            fog->setIntensity(intensity);
        }
    }
}

void ArenaChangeFogIntensityEditorAction::OnExecute() {
    apply(mNewIntensity);
}

void ArenaChangeFogIntensityEditorAction::OnUndo() {
    apply(mOldIntensity);
}

void ArenaChangeFogIntensityEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeByte(static_cast<int8_t>(mNewIntensity));
}

void ArenaChangeFogIntensityEditorAction::OnDispose() {
    mArena = nullptr;
}

}  // namespace tl
