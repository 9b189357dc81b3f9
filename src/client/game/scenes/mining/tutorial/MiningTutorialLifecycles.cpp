/*
 * Two timers, driven by the scene's update, stand in for the room: one takes the robot from dead
 * to respawned to playing, the other ends the rise and the recession of the lava. Each change is
 * stored here first and then passed to the command handler or the lava handler. Both are held
 * weakly, so the states still advance when a handler is gone.
 */
#include "client/game/scenes/mining/tutorial/MiningTutorialLifecycles.h"

#include "base/Numbers.h"
#include "client/game/scenes/mining/LavaSurgeHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialCommandHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/online/models/room/LavaStateData.h"

namespace tl {

MiningTutorialRobotLifecycle::MiningTutorialRobotLifecycle(const Ref<MiningTutorialCommandHandler>& server)
    : mServer(server) {}

void MiningTutorialRobotLifecycle::ApplyDamage(int32_t amount) {
    if (mState != STATE_PLAYING) {
        return;
    }
    mHealth -= amount;
    const Ref<MiningTutorialCommandHandler> server = mServer.lock();
    if (server) {
        server->OnTutorialHealthChaged(mHealth);
    }
    // The test includes values below zero because a hit can exceed what is left: 300 health less
    // 500 damage gives -200.
    if (mHealth <= 0) {
        pAlive = false;
        changeState(STATE_DEAD, DEAD_MS);
    }
}

void MiningTutorialRobotLifecycle::Update(double /*time*/, double deltaTime) {
    mStateTimer = ToInt32(mStateTimer - deltaTime);
    if (mStateTimer > 0) {
        return;
    }
    const Ref<MiningTutorialCommandHandler> server = mServer.lock();
    // Playing has no branch here. The timer starts at 0 in that state, so the early return above
    // does not stop it, and nothing happens until damage brings on death.
    if (mState == STATE_DEAD) {
        // Life and health are restored before the handler hears of the respawn, so it finds a
        // whole robot if it asks.
        pAlive = true;
        mHealth = MAX_HEALTH;
        if (server) {
            server->OnTutorialHealthChaged(mHealth);
            server->OnTutorialRespawn();
        }
        changeState(STATE_RESPAWNED, RESPAWNED_MS);
    } else if (mState == STATE_RESPAWNED) {
        changeState(STATE_PLAYING, NEVER);
    }
}

void MiningTutorialRobotLifecycle::changeState(int32_t state, int32_t timer) {
    mState = state;
    mStateTimer = timer;
    if (const Ref<MiningTutorialCommandHandler> server = mServer.lock()) {
        server->OnTutorialStateChaged(state);
    }
}

MiningTutorialLavaLifecycle::MiningTutorialLavaLifecycle(const Ref<LavaSurgeHandler>& lava) : mLava(lava) {}

void MiningTutorialLavaLifecycle::ShowSurgeWarning() {
    // The timer is left alone, and Update has no branch for this state, so the warning lasts until
    // RiseSurge is called.
    order(LavaSurgeHandler::STATE_ACTIVATING, START_HEIGHT, 0);
}

void MiningTutorialLavaLifecycle::RiseSurge(int32_t time) {
    mTimer = time;
    order(LavaSurgeHandler::STATE_RISING, PEAK_HEIGHT, time);
}

void MiningTutorialLavaLifecycle::RecedeSurge(int32_t time) {
    mTimer = time;
    order(LavaSurgeHandler::STATE_RECEDING, RECEDE_HEIGHT, time);
}

void MiningTutorialLavaLifecycle::Update(double /*time*/, double deltaTime) {
    // A rise of 1000 ms with frames of 250 ms counts 750, 500, 250, 0, and the fourth frame orders
    // the peak.
    mTimer = ToInt32(mTimer - deltaTime);
    if (mTimer > 0) {
        return;
    }
    mTimer = NEVER;
    // The peak and the dormant state have no timed successor: the lava stays at 1784 until
    // RecedeSurge.
    if (mState == LavaSurgeHandler::STATE_RISING) {
        order(LavaSurgeHandler::STATE_AT_PEAK, PEAK_HEIGHT, 0);
    } else if (mState == LavaSurgeHandler::STATE_RECEDING) {
        order(LavaSurgeHandler::STATE_DORMANT, RECEDE_HEIGHT, 0);
    }
}

Ref<LavaStateData> MiningTutorialLavaLifecycle::GetLavaStateData() {
    auto state = New<LavaStateData>();
    state->pLavaState = LavaSurgeHandler::STATE_DORMANT;
    state->pLavaHeight = START_HEIGHT;
    // Target and height are equal and both times are 0, so the record describes lava that is not
    // moving.
    state->pLavaTargetHeight = START_HEIGHT;
    state->pLavaTime = 0;
    state->pLavaTimeSinceStart = 0;
    return state;
}

void MiningTutorialLavaLifecycle::order(int32_t state, int32_t height, int32_t time) {
    mState = state;
    if (const Ref<LavaSurgeHandler> lava = mLava.lock()) {
        lava->SetState(state, height, time);
    }
}

}  // namespace tl
