/*
 * Runs the fixed part of a round state around the hooks that subclasses override. Update shows the
 * queued messages that are due before it calls OnUpdate, and displayMessage picks the centre
 * message by type and by kind of scene. The queue is emptied on Enter, Exit and Dispose, each time
 * before the matching hook runs.
 */
#include "client/game/scenes/game/states/GameSceneBaseState.h"

#include <string>

#include "client/app/DeltaTime.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/states/GameSceneMessage.h"
#include "client/game/scenes/game/ui/CentreMessages.h"
#include "client/game/scenes/game/ui/GameSceneHUD.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "engine3d/Input3D.h"

namespace tl {

GameSceneBaseState::GameSceneBaseState(const Ref<GameScene>& scene) : mScene(scene) {}

Ref<GameSceneHUD> GameSceneBaseState::hud() const {
    const Ref<GameScene> owner = scene();
    return owner ? As<GameSceneHUD>(owner->sceneContext()->hud()) : nullptr;
}

void GameSceneBaseState::Enter() {
    Input3D::Reset();
    mStateChangeTime = DeltaTime::pLastTime;
    // Has to come before OnEnter, so that messages queued there are kept while leftovers are
    // dropped.
    mMessages.clear();
    OnEnter();
}

void GameSceneBaseState::Exit() {
    mMessages.clear();
    OnExit();
}

void GameSceneBaseState::Update(double time, double deltaTime) {
    // Keeps the state alive until the call ends, even if a message or OnUpdate makes the last
    // other holder let go of it.
    Ref<GameSceneBaseState> self(this);
    if (mMessageClockStart == NO_CLOCK) {
        mMessageClockStart = time;
    }
    const double elapsed = time - mMessageClockStart;
    // A message may queue another while it shows: the walk goes by index.
    for (size_t index = 0; index < mMessages.size(); ++index) {
        // Copies the reference, since queuing a message may reallocate the vector and leave a
        // reference into it dangling.
        const Ref<GameSceneMessage> message = mMessages[index];
        // The comparison is strict: if the clock starts at 5000, a delay of 0 is not yet due in
        // that update, where elapsed is 0, but is due at 5016. Shown messages stay in the queue,
        // so the flag is what stops them from showing again.
        if (!message->pShown && message->pDelay < elapsed) {
            message->pShown = true;
            displayMessage(message->pType);
        }
    }
    OnUpdate(time, deltaTime);
}

void GameSceneBaseState::LateUpdate(double time, double deltaTime) {
    OnLateUpdate(time, deltaTime);
}

void GameSceneBaseState::Dispose() {
    mMessages.clear();
    OnDispose();
}

void GameSceneBaseState::QueueMessage(double delay, int32_t type) {
    mMessages.push_back(New<GameSceneMessage>(delay, type, false));
}

void GameSceneBaseState::displayMessage(int32_t type) {
    const Ref<GameScene> owner = scene();
    const Ref<GameSceneHUD> banner = hud();
    if (!owner || !banner) {
        return;
    }
    const bool mining = static_cast<bool>(As<MiningScene>(owner));
    const bool rounds = mining || static_cast<bool>(As<BattleScene>(owner));
    if (type == GameSceneMessage::TYPE_WINNER) {
        displayWinner(*banner, rounds, mining);
        return;
    }
    // Scenes that are neither mining nor battle scenes show the winner message only; other types
    // are dropped here.
    if (!rounds) {
        return;
    }
    switch (type) {
    case GameSceneMessage::TYPE_COUNTDOWN:
        CentreMessages::Countdown(*banner, mining);
        break;
    case GameSceneMessage::TYPE_OBJECTIVES:
        CentreMessages::Objectives(*banner, mining);
        break;
    case GameSceneMessage::TYPE_BEGUN:
        CentreMessages::RoundBegun(*banner, mining);
        break;
    default:
        break;
    }
}

// Uses the scene without a null check, which relies on displayMessage having found it and still
// holding a reference during the call.
void GameSceneBaseState::displayWinner(GameSceneHUD& banner, bool withWinner, bool mining) {
    const Ref<GameScene> owner = scene();
    std::vector<Ref<GameModeUserData>> ranking;
    if (withWinner && owner->pRemoteRobotController) {
        ranking = owner->pRemoteRobotController->GetGameUsersSortByGameMode(owner->gameMode());
    }
    // Also the path for scenes without ranked rounds, for which the ranking was not asked for.
    if (ranking.empty()) {
        CentreMessages::RoundFinished(banner, mining, std::nullopt, false);
        return;
    }
    const Ref<GameModeUserData>& winner = ranking.front();
    const Ref<UserModel>& user = GameModels::pUser;
    // The last argument tells whether the local user won, by comparing actor ids; it is false when
    // there is no local user.
    CentreMessages::RoundFinished(banner, mining, winner->EscapedName, user && winner->ActorId == user->ActorId);
}

}  // namespace tl
