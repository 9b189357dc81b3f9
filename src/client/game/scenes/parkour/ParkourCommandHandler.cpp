/*
 * Turns the parkour room's messages into calls on the scene, the HUD and the sound manager. While
 * it listens, each command has a receiver that unpacks the message by position and passes plain
 * values to a public method, which does the work. The scene is held weakly, so the methods that
 * need it lock it first and skip their part once it is gone. Round messages end in the scene's
 * ChangeRoundState, which may keep a state for later. The property and snapshot overrides run the
 * common handling first and then add the parkour's part.
 */
#include "client/game/scenes/parkour/ParkourCommandHandler.h"

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/worlditems/parkour/ParkourRespawnPointItemBehavior.h"
#include "client/game/scenes/parkour/ParkourScene.h"
#include "client/game/scenes/parkour/popups/ParkourRespawnPopup.h"
#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

ParkourCommandHandler::ParkourCommandHandler(const Ref<ParkourScene>& scene)
    : GameCommandHandler(scene), mParkourScene(scene) {}

Ref<ParkourSceneHUD> ParkourCommandHandler::hud() const {
    const Ref<ParkourScene> scene = parkourScene();
    return scene ? scene->pHud : nullptr;
}

// Listening.

void ParkourCommandHandler::OnStartListening() {
    RegisterGameEventReceive(SFSCommand::PARKOUR_LEVEL_FINISHED, Bind(this, &ParkourCommandHandler::receiveFinished));
    RegisterGameEventReceive(SFSCommand::PARKOUR_START_COUNTDOWN, Bind(this, &ParkourCommandHandler::receiveCountdown));
    RegisterGameEventReceive(SFSCommand::PARKOUR_RESPAWN_POINT_REACHED,
                             Bind(this, &ParkourCommandHandler::receiveRespawnPoint));
    RegisterGameEventReceive(SFSCommand::PARKOUR_START_TIMER, Bind(this, &ParkourCommandHandler::receiveTimer));
    RegisterGameEventReceive(SFSCommand::PARKOUR_SESSION_EFFECTS,
                             Bind(this, &ParkourCommandHandler::receiveSessionEffects));
}

void ParkourCommandHandler::OnStopListening() {
    // These have to be the same commands that OnStartListening registers: one left out here would
    // keep a receiver bound to this handler after the listening has stopped.
    for (const char* command : {SFSCommand::PARKOUR_LEVEL_FINISHED, SFSCommand::PARKOUR_START_COUNTDOWN,
                                SFSCommand::PARKOUR_RESPAWN_POINT_REACHED, SFSCommand::PARKOUR_START_TIMER,
                                SFSCommand::PARKOUR_SESSION_EFFECTS}) {
        UnregisterGameEventReceiver(command);
    }
}

void ParkourCommandHandler::receiveFinished(const Value&) {
    OnLevelFinished();
}

void ParkourCommandHandler::receiveCountdown(const Value&) {
    OnStartCountdown();
}

void ParkourCommandHandler::receiveTimer(const Value&) {
    OnStartTimer();
}

void ParkourCommandHandler::receiveRespawnPoint(const Value& value) {
    // The cell is sent by position as x, y, z: a message [4, 2, 9] becomes
    // OnRespawnPointReached(4, 2, 9).
    OnRespawnPointReached(value.at(0).asInt(), value.at(1).asInt(), value.at(2).asInt());
}

void ParkourCommandHandler::receiveSessionEffects(const Value& value) {
    std::vector<int32_t> effects;
    // The user id comes first and the effect ids are a list nested behind it: [7, [3, 5]] becomes
    // OnSessionEffects(7, {3, 5}). An empty inner list applies nothing.
    const Value& ids = value.at(1);
    for (size_t index = 0; index < ids.size(); ++index) {
        effects.push_back(ids.at(index).asInt());
    }
    OnSessionEffects(value.at(0).asInt(), effects);
}

// The round.

void ParkourCommandHandler::OnLevelFinished() {
    const Ref<ParkourScene> scene = parkourScene();
    if (!scene) {
        return;
    }
    // The scene can exist without a HUD, so the HUD is tested on its own and the end state is
    // entered either way.
    if (const Ref<ParkourSceneHUD> parkourHud = hud()) {
        parkourHud->ResetTime(0);
    }
    scene->ChangeRoundState(ParkourScene::STATE_END);
}

void ParkourCommandHandler::OnStartCountdown() {
    const Ref<ParkourScene> scene = parkourScene();
    if (!scene) {
        return;
    }
    // A countdown puts the player in play. The room announces no change of a state that it had already, as at the
    // entry, where the own record still has the state it was made with.
    const Ref<GameModeUserData> own = scene->pMainUserRobot ? scene->pMainUserRobot->pGameModeData : nullptr;
    // CreateUserRobot makes the record with state 5, which differs from 1, so a first countdown
    // reports the player as playing. A record that already says 1 is left alone.
    if (own && own->State != PLAYER_STATE_PLAYING) {
        OnPlayerState(own->SmartfoxUserId, PLAYER_STATE_PLAYING);
    }
    scene->ChangeRoundState(ParkourScene::STATE_COUNTDOWN);
}

void ParkourCommandHandler::OnStartTimer() {
    if (const Ref<ParkourScene> scene = parkourScene()) {
        scene->ChangeRoundState(ParkourScene::STATE_RUN);
    }
}

void ParkourCommandHandler::OnRespawnPointReached(int32_t x, int32_t y, int32_t z) {
    const Ref<ParkourScene> scene = parkourScene();
    // Without an arena there is no cell to light, and the message is dropped; unlike a round
    // state, a checkpoint is not kept for later.
    if (!scene || !scene->pArena) {
        return;
    }
    LogInfo("parkour: checkpoint saved at ({}, {}, {})", x, y, z);
    ParkourRespawnPointItemBehavior::ToggleAtCell(scene->pArena, x, y, z);
    if (const Ref<ParkourSceneHUD> parkourHud = hud()) {
        parkourHud->EnqueueMessage(std::string(), localize(CHECKPOINT_SAVED_TEXT), CHECKPOINT_MESSAGE_MS,
                                   CHECKPOINT_MESSAGE_MS, CHECKPOINT_MESSAGE_MS);
    }
}

void ParkourCommandHandler::OnSessionEffects(int32_t serverUserId, const std::vector<int32_t>& effects) {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // The end time is compared with the room's clock, so the lobby connection's server time is
    // preferred and the device's own clock only stands in when there is no connection. It is read
    // once, so all effects of one message end together: at a time of 1,000,000 they end at
    // 37,000,000.
    const double now = lobby ? lobby->GetServerUtcTime() : SFSConnection::GetLocalUtcTime();
    for (const int32_t effect : effects) {
        OnPlayerEffectUsed(serverUserId, effect, true, now + SESSION_EFFECT_MS, SOCIAL_ITEM_RESULT_OK);
    }
}

void ParkourCommandHandler::OnParkourRestarted() {
    const Ref<ParkourScene> scene = parkourScene();
    // Only the own robot loses its effects here; the other players' robots are not touched.
    if (scene && scene->pMainUserRobot) {
        RemoveSessionEffects(scene->pMainUserRobot, false);
    }
}

// The common messages, as the parkour adds to them.

void ParkourCommandHandler::OnPropertyUpdate(int32_t serverUserId, int32_t property, int32_t value) {
    GameCommandHandler::OnPropertyUpdate(serverUserId, property, value);
    const Ref<ParkourScene> scene = parkourScene();
    // The id is resolved to a robot and compared with the scene's own one, so another player's
    // fall stays silent for this player. An id that finds no robot cannot match, since the own
    // robot is known to exist by then.
    const bool own = scene && scene->pMainUserRobot && GetRobotByServerId(serverUserId) == scene->pMainUserRobot;
    if (property == HEALTH_PROPERTY && value <= 0 && own) {
        Soma::GetInstance()->PlaySound(SoundConfig::PARKOUR_DEATH());
    }
}

void ParkourCommandHandler::OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) {
    GameCommandHandler::OnGameInitialEvent(snapshot);
    const Ref<ParkourScene> scene = parkourScene();
    const Ref<ParkourSceneHUD> parkourHud = hud();
    // The best time comes from the world's own data and not from the snapshot, so it needs both a
    // HUD to show it and an arena that has its value object.
    if (scene && parkourHud && scene->pArena && scene->pArena->pVo) {
        parkourHud->setPersonalRecord(
            scene->pArena->pVo->GetTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST)));
    }
}

void ParkourCommandHandler::OnPendingAction() {
    LogInfo("parkour: the own robot fell; the respawn choice opens");
    ParkourRespawnPopup::OpenWith();
}

}  // namespace tl
