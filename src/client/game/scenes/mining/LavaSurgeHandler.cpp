/*
 * Moves the lava surface between heights on a clock and passes the height to the arena and the
 * minimap. SetState takes a live order and adds sounds and HUD notices, while Initialize silently
 * restores a state, for instance from the reply that ReloadFromServer waits for. Both set a start,
 * a target and a clock, which Update then follows frame by frame until the target is shown. Level
 * does the drawing and gives up once the scene is gone.
 */
#include "client/game/scenes/mining/LavaSurgeHandler.h"

#include "client/online/models/room/LavaStateData.h"

#include "client/online/controller/ConnectionController.h"

#include "client/online/connections/sfs/SFSGameConnection.h"

#include "client/online/connections/sfs/SFSCommand.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraShakeBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/ui/MiniMapDisplayer.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"

namespace tl {

LavaSurgeHandler::LavaSurgeHandler(const Ref<MiningScene>& scene) : mScene(scene) {}

void LavaSurgeHandler::SetState(int32_t state, int32_t height, int32_t durationMs) {
    LogInfo("mining: the lava is now in state {}, towards height {} in {} ms", state, height, durationMs);
    mState = state;
    if (state == STATE_ACTIVATING) {
        warn();
    } else if (state == STATE_RECEDING) {
        allClear();
    }
    mStartHeight = pCurrentHeight;
    mRequestedHeight = height;
    // Signed, so one formula serves both ways: an order for 20 while 60 is shown gives -40.
    mDistance = static_cast<double>(mRequestedHeight - mStartHeight);
    mElapsedMs = 0;
    mDurationMs = durationMs;
}

void LavaSurgeHandler::warn() {
    // The sounds need no scene, so they play before the scene is looked up.
    Soma::GetInstance()->PlaySound(SoundConfig::MINING_EARTHQUAKE());
    Soma::GetInstance()->PlaySound(SoundConfig::MINING_LAVA_WARINING());
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pCameraController) {
        if (const auto shake = As<CameraShakeBehavior>(
                scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE))) {
            shake->Shake(WARNING_SHAKE_AMOUNT, WARNING_SHAKE_MS);
        }
    }
    if (scene->pHud) {
        scene->pHud->StartLavaSurge();
    }
}

void LavaSurgeHandler::allClear() {
    const Ref<MiningScene> scene = mScene.lock();
    if (scene && scene->pHud) {
        scene->pHud->EnqueueMessage(localize(MiningSceneHUD::SURGE_OVER_TITLE),
                                    localize(MiningSceneHUD::SURGE_OVER_TEXT));
        scene->pHud->EndLavaSurge();
    }
}

void LavaSurgeHandler::Initialize(int32_t state, int32_t height, int32_t targetHeight, int32_t durationMs,
                                  int32_t timeSinceStartMs) {
    mState = state;
    mStartHeight = height;
    mRequestedHeight = targetHeight;
    pCurrentHeight = height;
    // With start and target equal, Update has nothing to do, whatever target came in.
    if (state == STATE_DORMANT) {
        mStartHeight = height;
        mRequestedHeight = height;
    } else if (state == STATE_RISING || state == STATE_RECEDING) {
        // Only the clock is set here: the start height is shown until the next Update jumps to the
        // right point of the curve.
        mElapsedMs = timeSinceStartMs;
        mDistance = static_cast<double>(mRequestedHeight - mStartHeight);
    }
    mDurationMs = durationMs;
    Level(height);
}

void LavaSurgeHandler::Update(double, double deltaTime) {
    if (mRequestedHeight == pCurrentHeight) {
        return;
    }
    mElapsedMs = ToInt32(mElapsedMs + deltaTime);
    // A duration of zero or less goes straight to the target, which also keeps the division below
    // from dividing by zero.
    if (mDurationMs <= 0 || mElapsedMs >= mDurationMs) {
        pCurrentHeight = mRequestedHeight;
    } else {
        // The curve is flat at both ends. From 10 to 110 in 1000 ms, 250 ms gives t = 0.25, a
        // share of 0.15625 and a height of about 25.6 before conversion.
        const double t = static_cast<double>(mElapsedMs) / mDurationMs;
        pCurrentHeight = ToInt32(mStartHeight + mDistance * (3 * t * t - 2 * t * t * t));
    }
    Level(pCurrentHeight);
}

// Does not store the height: callers keep pCurrentHeight in step themselves.
void LavaSurgeHandler::Level(int32_t height) {
    const Ref<MiningScene> scene = mScene.lock();
    if (!scene) {
        return;
    }
    if (scene->pArena) {
        scene->pArena->ChangeWaterLevel(height);
    }
    if (scene->pHud && scene->pHud->pMiniMapDisplayer) {
        scene->pHud->pMiniMapDisplayer->UpdateLavaLevel(height);
    }
}

void LavaSurgeHandler::ReloadFromServer() {
    const Ref<SFSGameConnection> connection =
        ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE);
    if (!connection) {
        return;
    }
    // The reply may come after the handler is gone, so the callback holds it weakly and must lock
    // it first.
    Weak<LavaSurgeHandler> weak(Ref<LavaSurgeHandler>(this));
    connection->SendExchangeNoParams(
        SFSCommand::MINING_GET_LAVA_STATE, Callback<void(const Value&)>([weak](const Value& reply) {
            const Ref<LavaSurgeHandler> lava = weak.lock();
            const Ref<LavaStateData> state = reply.asObjectOf<LavaStateData>();
            if (lava && state) {
                lava->Initialize(state->pLavaState, state->pLavaHeight, state->pLavaTargetHeight, state->pLavaTime,
                                 state->pLavaTimeSinceStart);
            }
        }),
        // A lost answer leaves the lava as it is.
        Callback<void(const Ref<ServerError>&)>([](const Ref<ServerError>&) {}));
}

void LavaSurgeHandler::Dispose() {
    // From here on Level finds no scene and draws nothing.
    mScene.reset();
}

}  // namespace tl
