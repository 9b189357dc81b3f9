#include "client/game/scenes/mining/LavaSurgeHandler.h"

#include "base/NotBuiltYet.h"
#include "base/Numbers.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/mining/MiningScene.h"

namespace tl {

LavaSurgeHandler::LavaSurgeHandler(const Ref<MiningScene>& scene) : mScene(scene) {}

void LavaSurgeHandler::SetState(int32_t state, int32_t height, int32_t durationMs) {
    if (state == STATE_ACTIVATING || state == STATE_RECEDING) {
        NotBuiltYet("the mining HUD's lava warning");
    }
    mStartHeight = pCurrentHeight;
    mRequestedHeight = height;
    mDistance = static_cast<double>(mRequestedHeight - mStartHeight);
    mElapsedMs = 0;
    mDurationMs = durationMs;
}

void LavaSurgeHandler::Initialize(int32_t state, int32_t height, int32_t targetHeight, int32_t durationMs,
                                  int32_t timeSinceStartMs) {
    mStartHeight = height;
    mRequestedHeight = targetHeight;
    pCurrentHeight = height;
    if (state == STATE_DORMANT) {
        mStartHeight = height;
        mRequestedHeight = height;
    } else if (state == STATE_RISING || state == STATE_RECEDING) {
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
    if (mDurationMs <= 0 || mElapsedMs >= mDurationMs) {
        pCurrentHeight = mRequestedHeight;
    } else {
        const double t = static_cast<double>(mElapsedMs) / mDurationMs;
        pCurrentHeight = ToInt32(mStartHeight + mDistance * (3 * t * t - 2 * t * t * t));
    }
    Level(pCurrentHeight);
}

void LavaSurgeHandler::Level(int32_t height) {
    if (const Ref<MiningScene> scene = mScene.lock(); scene && scene->pArena) {
        scene->pArena->ChangeWaterLevel(height);
    }
}

void LavaSurgeHandler::Dispose() {
    mScene.reset();
}

}  // namespace tl
