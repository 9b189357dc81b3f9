/*
 * Turns the server's deathmatch messages into what the player sees and hears in a battle: banner
 * texts, score toasts, kill notices, sounds, gibs, the kill cam and updated player records. While
 * it listens, six commands are bound to small receive methods that unpack the value and pass plain
 * numbers or bytes to the matching On method. A deathmatch event is one byte message whose first
 * integer picks the handler, which then reads the remaining fields in a fixed order. The battle
 * scene is held weakly and fetched anew in each call, so its absence is checked before use. In the
 * player and snapshot hooks the base class runs first and the battle's own effects follow. The
 * kill cam hides the HUD, and the own robot's respawn shows it again.
 */
#include "client/game/scenes/battle/BattleCommandHandler.h"

#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/BattleNotifications.h"
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarDynamicCameraBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarLevelUpEffectBehavior.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraWaterBehavior.h"
#include "client/game/components/camera/KillCamBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/particles/BaseMeshParticleSpawner.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/battle/ui/BattleDamageCircleDisplayer.h"
#include "client/game/scenes/battle/ui/KillCamHUD.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/game/scenes/game/ui/CentreMessages.h"
#include "client/input/InputScheme.h"
#include "client/input/InputSchemeView.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/BaseGameInitialReceiveData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"

namespace tl {
namespace {

using Properties = PlayerPropertyReceive;

/// The chains of two to five blasts: their centre texts and score reasons.
struct ChainTexts {
    // Passed to centreMessage as the body text, without a player's name.
    const char* centre;
    // Passed to scoreToast with the points; its number is one lower than the chain's length, so a
    // chain of two has BLAST_1.
    const char* reason;
};
// Indexed by the event type minus EVENT_CHAIN_2, so the order and the four entries must match the
// range EVENT_CHAIN_2 to EVENT_CHAIN_5. Type 4 gives index 2: KT_BATTLE_BLAST4 with
// KT_SCORE_BLAST_3.
constexpr ChainTexts CHAINS[] = {
    {"KT_BATTLE_BLAST2", "KT_SCORE_BLAST_1"},
    {"KT_BATTLE_BLAST3", "KT_SCORE_BLAST_2"},
    {"KT_BATTLE_BLAST4", "KT_SCORE_BLAST_3"},
    {"KT_BATTLE_BLAST5", "KT_SCORE_BLAST_4"},
};
// The upper bound of a colour channel's draw. It has to stay below 256, or a channel would spill
// into the bits of the one above it.
constexpr double COLOR_CHANNEL_MAX = 254;
/// The cheer's chance, in tenths.
constexpr double CHEER_TENTHS = 4;
constexpr double TENTHS = 10;

// Packs three random channels as red, green, blue from the high byte down. Red 16, green 32 and
// blue 48 give 0x102030, which is 1056816.
uint32_t RandomGibColor() {
    const auto channel = [] {
        return static_cast<uint32_t>(RandomCustom::NumberBetween(0, COLOR_CHANNEL_MAX));
    };
    // Separate locals fix the order of the draws. Written as three calls inside the return
    // expression, the order would be left to the compiler.
    const uint32_t red = channel();
    const uint32_t green = channel();
    const uint32_t blue = channel();
    return (red << 16) | (green << 8) | blue;
}

}  // namespace

// The base class receives the same scene, while this class keeps its own weak, battle-typed
// reference, which by itself does not keep the scene alive.
BattleCommandHandler::BattleCommandHandler(const Ref<BattleScene>& scene)
    : GameCommandHandler(scene), mBattleScene(scene) {}

// Listening.

void BattleCommandHandler::OnStartListening() {
    // A command added here must also be added to the list in OnStopListening, or its receiver
    // stays registered after listening ends.
    RegisterGameEventReceive(SFSCommand::DEATHMATCH_SUBSTATE,
                             Bind(this, &BattleCommandHandler::receiveDeathmatchState));
    RegisterGameEventReceive(SFSCommand::DEATHMATCH_EVENT, Bind(this, &BattleCommandHandler::receiveDeathmatchEvent));
    RegisterGameEventReceive(SFSCommand::MELEE_START, Bind(this, &BattleCommandHandler::receiveMeleeStart));
    RegisterGameEventReceive(SFSCommand::MELEE_STOP, Bind(this, &BattleCommandHandler::receiveMeleeStop));
    RegisterGameEventReceive(SFSCommand::PASSIVE_SKILL_ACTIVATED,
                             Bind(this, &BattleCommandHandler::receivePassiveSkill));
    RegisterGameEventReceive(SFSCommand::ROOM_STATE, Bind(this, &BattleCommandHandler::receiveRoomState));
}

void BattleCommandHandler::OnStopListening() {
    // The same six commands that OnStartListening registers, removed by name alone.
    for (const char* command : {SFSCommand::DEATHMATCH_SUBSTATE, SFSCommand::DEATHMATCH_EVENT, SFSCommand::MELEE_START,
                                SFSCommand::MELEE_STOP, SFSCommand::PASSIVE_SKILL_ACTIVATED, SFSCommand::ROOM_STATE}) {
        UnregisterGameEventReceiver(command);
    }
}

// The value is a list: the sub-state first, then the time left, which may carry a fraction.
void BattleCommandHandler::receiveDeathmatchState(const Value& value) {
    OnDeathmatchState(value[0].asInt(), value[1].asNumber());
}

// The payload stays undecoded here; OnDeathmatchEvent reads it field by field.
void BattleCommandHandler::receiveDeathmatchEvent(const Value& value) {
    OnDeathmatchEvent(value.asBytes());
}

void BattleCommandHandler::receiveMeleeStart(const Value& value) {
    OnMeleeStart(value.asInt());
}

void BattleCommandHandler::receiveMeleeStop(const Value& value) {
    OnMeleeStop(value.asInt());
}

// A list again, with the player's server id ahead of the skill's id.
void BattleCommandHandler::receivePassiveSkill(const Value& value) {
    OnPassiveSkillActivated(value[0].asInt(), value[1].asInt());
}

void BattleCommandHandler::receiveRoomState(const Value& value) {
    OnRoomStateUpdated(value.asInt());
}

// Helpers.

bool BattleCommandHandler::isOwn(int32_t serverUserId) const {
    // The connection is looked up on each call rather than stored. Without one the answer is false
    // for every id, so events are then treated as those of other players.
    const Ref<SFSGameConnection> connection =
        ConnectionController::GetInstance()->GetConnectionFor(BattleScene::GAME_MODE);
    return connection && connection->ownID() == serverUserId;
}

// Null both when the scene is gone and when it has no HUD, so callers need a single check.
Ref<GameSceneHUD> BattleCommandHandler::hud() const {
    const Ref<BattleScene> scene = battleScene();
    return scene ? Ref<GameSceneHUD>(scene->pHud) : nullptr;
}

void BattleCommandHandler::centreMessage(const char* title, const char* text, const Ref<GameModeUserData>& named) {
    const Ref<GameSceneHUD> banner = hud();
    if (!banner) {
        return;
    }
    // Without a record the name is empty, so a text that has a place for a name gets nothing
    // there.
    const std::string name = named ? named->EscapedName : std::string();
    // The two missing cases differ: a null title becomes a present but empty string, while a null
    // text becomes an absent value.
    const std::optional<std::string> titleText = title ? CentreMessages::WithName(title, name) : std::string();
    const std::optional<std::string> bodyText =
        text ? std::optional<std::string>(CentreMessages::WithName(text, name)) : std::nullopt;
    banner->EnqueueMessage(titleText, bodyText);
}

void BattleCommandHandler::scoreToast(const char* reason, int32_t score) {
    // Toasts go through the global root and not through the scene's HUD, so they do not depend on
    // the battle scene. Without a root the toast is dropped.
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->EnqueueBottomGameNotification(BattleNotificationScoreChanged::CreateMessage(reason, score));
    }
}

void BattleCommandHandler::sideToast(const Value& message) {
    if (const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot()) {
        root->EnqueueSideGameNotification(message);
    }
}

// Follows robot, current weapon and the weapon's value object to a skin id, then looks that id up
// in the catalog. The callers leave out their side notice when any link is missing, as the notice
// needs a skin.
Ref<WeaponSkinCatalogItemValueObject> BattleCommandHandler::weaponSkinOf(int32_t serverUserId) const {
    const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId);
    const Ref<WeaponBase> weapon = robot ? robot->GetWeapon() : nullptr;
    if (!weapon || !weapon->pVO) {
        return nullptr;
    }
    return As<WeaponSkinCatalogItemValueObject>(
        CatalogsModel::pWeaponSkinsCatalog->GetByUniqueId(weapon->pVO->MeshSkinId));
}

// The deathmatch's commands.

void BattleCommandHandler::OnDeathmatchState(int32_t state, double timeleft) {
    // Reached both from the live sub-state command and from the snapshot in OnGameInitialEvent, so
    // a player who joins mid-round takes the same path.
    if (const Ref<BattleScene> scene = battleScene()) {
        scene->SetDeathmatchState(state, timeleft);
    }
}

void BattleCommandHandler::OnRoomStateUpdated(int32_t state) {
    const Ref<BattleScene> scene = battleScene();
    // A repeated state is dropped, so the state manager is not asked to enter the state it was
    // last given.
    if (!scene || state == scene->pGameRoomState) {
        return;
    }
    // Stored before ChangeState runs, so code that reads the scene's room state during the change
    // already finds the new value.
    scene->pGameRoomState = state;
    LogInfo("battle: the room state is now {}", state);
    // Before the states exist the scene enters the stored state as it initialises.
    if (scene->gameStatesRegistered() && scene->pStateManager) {
        scene->pStateManager->ChangeState(state);
    }
}

void BattleCommandHandler::OnDeathmatchEvent(const Bytes& bytes) {
    // Holds a reference to this handler for the whole call, in case something an event sets off
    // releases the last other one.
    Ref<BattleCommandHandler> self(this);
    ByteArray data(bytes);
    try {
        // Reading the type moves the position on, so each handler starts at its own first field.
        // The handlers read all their fields before they act; keep that order, because the catch
        // below can only drop an event whole if nothing has been shown yet.
        const int32_t type = data.readInt();
        switch (type) {
        case EVENT_BLAST:
            OnBlast(data);
            break;
        case EVENT_ASSIST:
            OnAssist(data);
            break;
        case EVENT_SUICIDE:
            OnSuicide(data);
            break;
        case EVENT_FIRST_BLAST:
            OnFirstBlast(data);
            break;
        case EVENT_DOMINATION:
            OnDomination(data);
            break;
        case EVENT_REVENGE:
            OnRevenge(data);
            break;
        case EVENT_SPREE:
            OnSpree(data);
            break;
        default:
            // The chain types share one handler and differ only in the index: type 3 becomes index
            // 1. The bounds check also keeps that index inside CHAINS. Other unknown types are
            // ignored without a log line.
            if (type >= EVENT_CHAIN_2 && type <= EVENT_CHAIN_5) {
                OnChain(data, type - EVENT_CHAIN_2);
            }
            break;
        }
    } catch (const DecodeError& error) {
        // A cut event shows nothing rather than half of itself.
        LogWarn("battle: a deathmatch event was cut short: {}", error.what());
    }
}

void BattleCommandHandler::countOwnBlast() {
    GameAction::BLAST_A_PLAYER->Dispatch();
    // Counts own blasts since the last chant. An own death reported through OnBlast or OnSuicide
    // sets it back to zero.
    ++mCrowdChantActivateCount;
    // The draw is compared with 4 on a scale that starts at 0 and ends at 9, which makes the cheer
    // an occasional extra. It is independent of the chant below, so both sounds can start on the
    // same blast.
    if (RandomCustom::NumberBetween(0, TENTHS - 1) < CHEER_TENTHS) {
        Soma::GetInstance()->PlaySound(SoundConfig::CROWD_CHEER_YEAH());
    }
    // The comparison is strict: counts 1 to 4 pass by, and the fifth blast gives 5 > 4, plays the
    // chant and starts the count again at 0.
    if (mCrowdChantActivateCount > CROWD_CHANT_BLASTS) {
        Soma::GetInstance()->PlaySound(SoundConfig::CROWD_CHEER_BACKGROUND(), 0, -1, 0, CROWD_CHANT_LOOPS);
        mCrowdChantActivateCount = 0;
    }
}

void BattleCommandHandler::OnBlast(ByteArray& data) {
    const int32_t killer = data.readInt();
    const int32_t victim = data.readInt();
    // The value is not used, but it has to be read to reach the score behind it. The other
    // handlers skip a field in the same way.
    data.readInt();
    const int32_t score = data.readInt();
    // Both players must have a robot on the roster, otherwise the whole event is dropped,
    // including the kill count.
    if (!GetRobotByServerId(killer) || !GetRobotByServerId(victim)) {
        return;
    }
    const Ref<GameModeUserData> killerRecord = GetGameUserByServerId(killer);
    const Ref<GameModeUserData> victimRecord = GetGameUserByServerId(victim);
    // Kept for every killer and not just the own player. The record can be missing even though the
    // robot exists, hence the separate check.
    if (killerRecord) {
        killerRecord->CountKill(victim);
    }
    if (isOwn(killer)) {
        LogInfo("battle: the own robot blasted player {} for {} points", victim, score);
        countOwnBlast();
        centreMessage(nullptr, "KT_BATTLE_YOU_BLASTED", victimRecord);
        scoreToast("KT_SCORE_BLAST", score);
    } else if (isOwn(victim)) {
        LogInfo("battle: the own robot was blasted by player {}", killer);
        // An own death breaks the run, so the blasts that lead to a chant must come without one in
        // between.
        mCrowdChantActivateCount = 0;
        ShowKillCam(killer);
        centreMessage(nullptr, "KT_BATTLE_BLASTED_YOU", killerRecord);
    }
    // Reached for blasts between other players too; this side notice is all that such a blast
    // shows.
    if (killerRecord && victimRecord) {
        if (const Ref<WeaponSkinCatalogItemValueObject> skin = weaponSkinOf(killer)) {
            sideToast(BattleNotificationKill::CreateMessage(killerRecord, victimRecord, skin));
        }
    }
}

void BattleCommandHandler::OnChain(ByteArray& data, int32_t chainIndex) {
    const int32_t player = data.readInt();
    data.readInt();
    const int32_t score = data.readInt();
    // Chains of other players show nothing, and no roster check is needed because no robot or
    // record is used.
    if (!isOwn(player)) {
        return;
    }
    // OnDeathmatchEvent has already limited the index to 0 to 3.
    const ChainTexts& texts = CHAINS[chainIndex];
    centreMessage(nullptr, texts.centre);
    scoreToast(texts.reason, score);
}

void BattleCommandHandler::OnAssist(ByteArray& data) {
    const int32_t assisting = data.readInt();
    const int32_t other = data.readInt();
    data.readInt();
    const int32_t score = data.readInt();
    // Only the own assist is shown, and only while both robots are on the roster, since the banner
    // names the other player.
    if (!GetRobotByServerId(assisting) || !GetRobotByServerId(other) || !isOwn(assisting)) {
        return;
    }
    centreMessage(nullptr, "KT_BATTLE_ASSIST", GetGameUserByServerId(other));
    scoreToast("KT_SCORE_ASSIST", score);
}

void BattleCommandHandler::OnSuicide(ByteArray& data) {
    const int32_t player = data.readInt();
    data.readInt();
    const int32_t score = data.readInt();
    if (!GetRobotByServerId(player)) {
        return;
    }
    if (isOwn(player)) {
        LogInfo("battle: the own robot blasted itself for {} points", score);
        mCrowdChantActivateCount = 0;
        // Called without a killer, so the camera frames the own robot.
        ShowKillCam();
        scoreToast("KT_SCORE_SUICIDE", score);
        centreMessage(nullptr, "KT_BATTLE_BLASTED_YOURSELF");
    }
    // The side notice is for anyone's self-blast, so it stands outside the own-player branch.
    if (const Ref<GameModeUserData> record = GetGameUserByServerId(player)) {
        sideToast(BattleNotificationKillHimself::CreateMessage(record));
    }
}

void BattleCommandHandler::OnFirstBlast(ByteArray& data) {
    const int32_t player = data.readInt();
    data.readInt();
    const int32_t score = data.readInt();
    if (!GetRobotByServerId(player)) {
        return;
    }
    // Everyone sees who made the first blast, but the points are shown only to the player who
    // earned them.
    if (isOwn(player)) {
        centreMessage(nullptr, "KT_BATTLE_FIRST_BLAST_YOU");
        scoreToast("KT_SCORE_FIRST_BLAST", score);
    } else {
        centreMessage(nullptr, "KT_BATTLE_FIRST_BLAST", GetGameUserByServerId(player));
    }
}

void BattleCommandHandler::OnDomination(ByteArray& data) {
    const int32_t dominating = data.readInt();
    const int32_t dominated = data.readInt();
    data.readInt();
    const int32_t score = data.readInt();
    // A record counts only while its player has a robot on the roster. Unlike in OnBlast, a
    // missing player does not end the event: the own sound, score or kill cam still follows below.
    const Ref<GameModeUserData> dominatingRecord =
        GetRobotByServerId(dominating) ? GetGameUserByServerId(dominating) : nullptr;
    const Ref<GameModeUserData> dominatedRecord =
        GetRobotByServerId(dominated) ? GetGameUserByServerId(dominated) : nullptr;
    if (dominatingRecord && dominatedRecord) {
        if (const Ref<WeaponSkinCatalogItemValueObject> skin = weaponSkinOf(dominating)) {
            sideToast(BattleNotificationNemesis::CreateMessage(dominatingRecord, dominatedRecord, skin));
        }
        dominatingRecord->CountKill(dominated);
    }
    if (isOwn(dominating)) {
        Soma::GetInstance()->PlaySound(SoundConfig::BATTLE_DOMINATING());
        scoreToast("KT_SCORE_DOMINATION", score);
        // The banner needs the victim's name, so it is left out when that player has gone, while
        // the score toast above is shown regardless.
        if (dominatedRecord) {
            centreMessage("KT_BATTLE_DOMINATION", "KT_BATTLE_YOU_BLASTED", dominatedRecord);
        }
    } else if (isOwn(dominated)) {
        if (dominatingRecord) {
            Soma::GetInstance()->PlaySound(SoundConfig::BATTLE_DOMINATED());
            centreMessage("KT_BATTLE_DOMINATED", "KT_BATTLE_BLASTED_YOU", dominatingRecord);
            // Marks the dominating player as the own player's nemesis. The notification must
            // follow the change so that listeners see the new flag; OnRevenge removes it again.
            dominatingRecord->SetActorFlag(GameModeUserData::ACTOR_FLAG_NEMESIS);
            mRemoteRobotController->NotifyGameUserDataChanged(dominatingRecord);
        }
        // Stands outside the record check, because ShowKillCam falls back to the own robot when
        // the killer cannot be found.
        ShowKillCam(dominating);
    }
}

void BattleCommandHandler::OnRevenge(ByteArray& data) {
    // The player credited with the revenge and the killer are separate fields. The side notice and
    // the counts follow the killer, while the sound, score and banner follow the credited player.
    const int32_t credited = data.readInt();
    const int32_t killer = data.readInt();
    const int32_t victim = data.readInt();
    data.readInt();
    const int32_t score = data.readInt();
    const Ref<GameModeUserData> killerRecord = GetRobotByServerId(killer) ? GetGameUserByServerId(killer) : nullptr;
    const Ref<GameModeUserData> victimRecord = GetRobotByServerId(victim) ? GetGameUserByServerId(victim) : nullptr;
    if (killerRecord && victimRecord) {
        if (const Ref<WeaponSkinCatalogItemValueObject> skin = weaponSkinOf(killer)) {
            sideToast(BattleNotificationRevenge::CreateMessage(killerRecord, victimRecord, skin));
        }
    }
    if (killerRecord) {
        // Counted even when the victim has left; the kill itself needs the victim's record as
        // well.
        ++killerRecord->Revenges;
        if (victimRecord) {
            killerRecord->CountKill(victim);
        }
    }
    if (isOwn(credited)) {
        Soma::GetInstance()->PlaySound(SoundConfig::BATTLE_REVENGE());
        scoreToast("KT_SCORE_REVENGE", score);
        if (victimRecord) {
            centreMessage("KT_BATTLE_REVENGE", "KT_BATTLE_YOU_BLASTED", victimRecord);
            // Undoes the flag set in OnDomination, then announces the change in the same order.
            victimRecord->RemoveActorFlag(GameModeUserData::ACTOR_FLAG_NEMESIS);
            mRemoteRobotController->NotifyGameUserDataChanged(victimRecord);
        }
    }
    // The kill cam runs only when the credited player made the blast in person and the own robot
    // was the victim.
    if (killer == credited && isOwn(victim)) {
        ShowKillCam(credited);
    }
}

void BattleCommandHandler::OnSpree(ByteArray& data) {
    const int32_t player = data.readInt();
    data.readInt();
    const int32_t score = data.readInt();
    // Nothing follows this field, but reading it before acting means a message cut off here still
    // shows nothing.
    data.readInt();
    if (!isOwn(player)) {
        return;
    }
    const Ref<GameSceneHUD> banner = hud();
    if (banner) {
        // Goes straight to the banner because the text is used as the title with no body, and it
        // names no player. The score toast below appears even without a HUD.
        banner->EnqueueMessage(localize("KT_BATTLE_SPREE1"), std::nullopt);
    }
    scoreToast("KT_SCORE_BLAST_SPREE", score);
}

void BattleCommandHandler::ShowKillCam(int32_t killerId) {
    const Ref<BattleScene> scene = battleScene();
    const Ref<RobotAvatar> own = scene ? scene->pMainUserRobot : nullptr;
    // All of these are checked before anything is changed, so a missing part leaves the camera,
    // HUD and input as they were.
    if (!own || !scene->pCameraController || !mRemoteRobotController) {
        return;
    }
    // A self-blast, or a killer who has left the roster, frames the own robot.
    const Ref<RobotAvatar> killer = killerId != NO_KILLER ? GetRobotByServerId(killerId) : nullptr;
    if (const auto dynamic =
            As<RobotAvatarDynamicCameraBehavior>(own->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_DYNAMIC))) {
        dynamic->RemoveCameraBehavior();
    }
    auto killCam = New<KillCamBehavior>(own, scene);
    scene->pCameraController->AddBehavior(killCam);
    scene->pCameraController->AddBehavior(New<CameraWaterBehavior>(scene->pArena));
    own->RemoveBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE);
    // The second robot is the one to frame. With no killer found, or when the killer is the own
    // robot, both arguments are the own robot.
    killCam->SetupAnimation(own, killer && killer != own ? killer : own);
    // Stays hidden until OnPlayerState reports the own robot as respawned.
    if (scene->pHud) {
        scene->pHud->Hide();
    }
    if (scene->pKillCamHud) {
        // The kill cam's HUD gets null for a self-blast as well as for a missing killer: a null
        // killer differs from the own robot and is passed on as null.
        scene->pKillCamHud->SetupKillCamHUD(killer != own ? killer : nullptr);
    }
    if (scene->pInputScheme) {
        scene->pInputScheme->Deactivate();
    }
    scene->HideInputSchemeView(InputSchemeView::VISIBLE_BY_STATE);
}

void BattleCommandHandler::OnMeleeStart(int32_t serverUserId) {
    const Ref<BattleScene> scene = battleScene();
    const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId);
    // Besides the striking robot, the own robot must exist, so strikes that arrive before it is
    // set are not shown.
    if (!scene || !scene->pMainUserRobot || !robot) {
        return;
    }
    if (isOwn(serverUserId)) {
        LogDebug("battle: the own weapon swings or burns by itself");
    } else {
        LogDebug("battle: player {} strikes", serverUserId);
    }
    // Runs for the own robot as well as for others; only the log line above tells them apart.
    if (const Ref<WeaponBehavior> weapon = robot->GetBehavior<WeaponBehavior>(true)) {
        weapon->ShowFireEffect();
    }
}

void BattleCommandHandler::OnMeleeStop(int32_t serverUserId) {
    const Ref<BattleScene> scene = battleScene();
    const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId);
    if (!scene || !scene->pMainUserRobot || !robot) {
        return;
    }
    // Ends the effect that OnMeleeStart began, under the same conditions.
    if (const Ref<WeaponBehavior> weapon = robot->GetBehavior<WeaponBehavior>(true)) {
        weapon->StopFireEffect();
    }
}

void BattleCommandHandler::OnPassiveSkillActivated(int32_t /*serverUserId*/, int32_t /*skillUniqueId*/) {
    // The battle shows nothing of a passive skill's activation: the skill's own behaviour shows its effect.
}

// The room's snapshot and players.

void BattleCommandHandler::OnGameInitialEvent(const Ref<BaseGameInitialReceiveData>& snapshot) {
    GameCommandHandler::OnGameInitialEvent(snapshot);
    // A snapshot of another kind fails the cast and leaves the deathmatch state alone.
    if (const auto battle = As<DeathmatchGameInitialReceiveData>(snapshot)) {
        OnDeathmatchState(battle->pState, battle->pTimeLeft);
    }
}

Ref<GameModeUserData> BattleCommandHandler::OnPlayerJoined(const Ref<GameModeUserData>& user) {
    Ref<GameModeUserData> record = GameCommandHandler::OnPlayerJoined(user);
    // The base may return no record, and then no one is announced. The result is handed back
    // unchanged either way.
    if (record && hud()) {
        centreMessage(nullptr, "KT_BATTLE_PLAYER_JOINED", record);
    }
    return record;
}

void BattleCommandHandler::OnPropertyUpdate(int32_t serverUserId, int32_t property, int32_t value) {
    // The base sees every property, including the five handled below, so both layers can react to
    // the same update.
    GameCommandHandler::OnPropertyUpdate(serverUserId, property, value);
    using Handler = void (BattleCommandHandler::*)(int32_t, int32_t);
    // Maps a property to the method that stores it. A property missing from the table is left to
    // the base alone, so a new battle total needs a row here and a handler.
    static constexpr std::pair<int32_t, Handler> BATTLE_PROPERTY_HANDLERS[] = {
        {Properties::PROPERTY_SCORE, &BattleCommandHandler::OnPlayerScore},
        {Properties::PROPERTY_KILLS, &BattleCommandHandler::OnPlayerKills},
        {Properties::PROPERTY_ASSISTS, &BattleCommandHandler::OnPlayerAssists},
        {Properties::PROPERTY_DEATHS, &BattleCommandHandler::OnPlayerDeaths},
        {Properties::PROPERTY_COINS, &BattleCommandHandler::OnPlayerCoins},
    };
    for (const auto& [handled, handler] : BATTLE_PROPERTY_HANDLERS) {
        if (handled == property) {
            (this->*handler)(serverUserId, value);
            return;
        }
    }
}

// The member pointer lets the five handlers share one path. The value is a total and replaces the
// old one: a record with 3 kills that is told 5 ends at 5, not 8. The record is taken from the
// robot, so a player without one is skipped, and listeners are told even when the number is
// unchanged.
void BattleCommandHandler::applyProperty(int32_t serverUserId, int32_t GameModeUserData::*field, int32_t value) {
    const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId);
    const Ref<GameModeUserData> record = robot ? robot->pGameModeData : nullptr;
    if (!record) {
        return;
    }
    (*record).*field = value;
    mRemoteRobotController->NotifyGameUserDataChanged(record);
}

void BattleCommandHandler::OnPlayerScore(int32_t serverUserId, int32_t value) {
    applyProperty(serverUserId, &GameModeUserData::Score, value);
}

void BattleCommandHandler::OnPlayerKills(int32_t serverUserId, int32_t value) {
    applyProperty(serverUserId, &GameModeUserData::Kills, value);
}

void BattleCommandHandler::OnPlayerAssists(int32_t serverUserId, int32_t value) {
    applyProperty(serverUserId, &GameModeUserData::Assists, value);
}

void BattleCommandHandler::OnPlayerDeaths(int32_t serverUserId, int32_t value) {
    // The gibs need only the robot, so they appear even if it has no record to update. Each update
    // of the death total sets them off, for any player on the roster.
    if (const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId)) {
        spawnDeathGibs(*robot);
    }
    applyProperty(serverUserId, &GameModeUserData::Deaths, value);
}

void BattleCommandHandler::OnPlayerCoins(int32_t serverUserId, int32_t value) {
    applyProperty(serverUserId, &GameModeUserData::CoinsEarned, value);
}

void BattleCommandHandler::spawnDeathGibs(const RobotAvatar& robot) {
    if (!mEmitter) {
        return;
    }
    // Read once, so both bursts start from the same point, raised by 10 along y.
    const Vec3 at = robot.position();
    for (int32_t burst = 0; burst < DEATH_GIB_BURSTS; ++burst) {
        // The colour is drawn inside the loop, so one death can show two colours.
        mEmitter->SpawnIndividualParticlesAt(ToInt32(at.x), ToInt32(at.y + DEATH_GIB_RISE), ToInt32(at.z),
                                             DEATH_GIB_PARAM, RandomGibColor(), DEATH_GIBS, true);
    }
}

void BattleCommandHandler::OnPlayerState(int32_t serverUserId, int32_t state) {
    GameCommandHandler::OnPlayerState(serverUserId, state);
    const Ref<BattleScene> scene = battleScene();
    const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId);
    // The check that the robot exists matters: without it, an unknown player and an unset own
    // robot would both be null and compare as equal.
    if (state == PLAYER_STATE_RESPAWNED && scene && robot && robot == scene->pMainUserRobot && scene->pHud) {
        LogInfo("battle: the own robot is back in play");
        scene->pHud->Show();
    }
}

void BattleCommandHandler::OnPlayerLevel(int32_t serverUserId, int32_t level) {
    GameCommandHandler::OnPlayerLevel(serverUserId, level);
    if (const Ref<RobotAvatar> robot = GetRobotByServerId(serverUserId)) {
        // Each level message adds a fresh effect, for other players as well as the own one.
        robot->AddBehavior(New<RobotAvatarLevelUpEffectBehavior>());
    }
}

void BattleCommandHandler::OnPlayerDamageInflicted(int32_t attackerId, int32_t targetId, int32_t damage) {
    GameCommandHandler::OnPlayerDamageInflicted(attackerId, targetId, damage);
    const Ref<BattleScene> scene = battleScene();
    // Zero or negative amounts reach the base but show no battle effects.
    if (damage <= 0 || !scene) {
        return;
    }
    const Ref<RobotAvatar> attacker = GetRobotByServerId(attackerId);
    const Ref<RobotAvatar> target = GetRobotByServerId(targetId);
    if (attacker && target && (attacker == scene->pMainUserRobot || target == scene->pMainUserRobot)) {
        LogInfo("battle: player {} hit player {} for {}", attackerId, targetId, damage);
    }
    // Damage numbers appear only for hits by the own robot. If it hits itself, both this branch
    // and the damage circle below run.
    if (attacker && target && attacker == scene->pMainUserRobot && scene->pDamageNotificationDisplayer) {
        scene->pDamageNotificationDisplayer->ShowEnemyDamage(damage, target);
    }
    // Only the target has to be known here. If the attacker has left the roster, the circle is
    // given null for it.
    if (target && target == scene->pMainUserRobot && scene->pHud && scene->pHud->pDamageNotificationCircle) {
        scene->pHud->pDamageNotificationCircle->ShowRelatedTo(attacker);
    }
}

void BattleCommandHandler::OnDispose() {
    GameCommandHandler::OnDispose();
    // From here battleScene() returns null, so late calls that check the scene leave early.
    mBattleScene = nullptr;
}

}  // namespace tl
