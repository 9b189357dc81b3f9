/*
 * Fills the request that restarts a parkour run and turns three pushes into model changes and
 * callbacks. A finished run or a reached checkpoint is written to the own participant, found
 * through the running scene's roster, and a finished run also updates the arena's records and the
 * HUD. The callback comes last, so a listener already reads the new state. Session effects are
 * only handed on, not stored. Without a scene, participant or arena the matching storing is
 * skipped, but the callback still runs.
 */
#include "client/online/connections/sfs/extension/parkour/ParkourMessages.h"

#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/parkour/ParkourScene.h"
#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

/// The own participant of the running play scene's room; null outside one or before the roster knows it.
Ref<GameModeUserData> OwnParticipant() {
    Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pRemoteRobotController || !GameModels::pUser) {
        return nullptr;
    }
    return scene->pRemoteRobotController->GetGameUserByActorId(GameModels::pUser->ActorId);
}

// Does nothing when nobody listens. The copy keeps the function alive while it runs, even if the
// listener clears or replaces the original callback.
void ParkourCall(const ReceiverCallback& callback, const Value& value) {
    if (callback) {
        ReceiverCallback held = callback;
        held(value);
    }
}

/// The actor flag that a record id of "nr" sets; 0 for an id it does not know.
int32_t FlagOfRecord(int32_t recordId) {
    switch (recordId) {
    case ParkourFinishedReceive::RECORD_ID_PERSONAL:
        return GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST;
    case ParkourFinishedReceive::RECORD_ID_DAILY_TIME:
        return GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST;
    case ParkourFinishedReceive::RECORD_ID_ALL_TIME:
        return GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST;
    default:
        return 0;
    }
}

void StoreRun(GameModeUserData& participant, const WireObject& params) {
    participant.Parkour->ProcessRound(static_cast<double>(params.getLong(ParkourFinishedReceive::RESULT_ROUND_TIME)));
    participant.Parkour->Clean();
    // All three flags are dropped before "nr" is read, so a run without that key keeps none from
    // the run before. With "nr" = [0, 2] the personal and all-time flags are set and the daily one
    // stays off.
    for (int32_t flag :
         {GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST, GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST,
          GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST}) {
        participant.RemoveActorFlag(flag);
    }
    if (!params.containsKey(ParkourFinishedReceive::RESULT_CURRENT_RECORDS)) {
        return;
    }
    for (const WireValue& id : params.getArray(ParkourFinishedReceive::RESULT_CURRENT_RECORDS)) {
        // The test is on the flag, not on the id: id 0 is a valid record (personal), while an
        // unknown id gives flag 0 and is skipped.
        if (const int32_t flag = FlagOfRecord(id.asInt())) {
            participant.SetActorFlag(flag);
        }
    }
}

// Replaces only the kinds that the push carries; a missing key leaves the world's record of that
// kind as it was.
void StoreWorldRecords(UserArenaValueObject& world, const WireObject& records) {
    struct Kind {
        const char* key;
        std::string_view type;
    };
    static constexpr Kind KINDS[] = {
        {ParkourFinishedReceive::RESULT_ALL_TIME_BEST, GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST},
        {ParkourFinishedReceive::RESULT_DAILY_BEST, GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST},
        {ParkourFinishedReceive::RESULT_PERSONAL_BEST, GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST},
    };
    for (const Kind& kind : KINDS) {
        if (records.containsKey(kind.key)) {
            world.SetRecord(GameUserRecordData::FromSfsObject(records.getObject(kind.key), kind.type));
        }
    }
    // The HUD's value is read back from the world, so this has to follow the loop that stores it.
    // It is touched only when a personal best came and the parkour scene has its HUD.
    const Ref<ParkourScene> scene = ParkourScene::current();
    if (records.containsKey(ParkourFinishedReceive::RESULT_PERSONAL_BEST) && scene && scene->pHud) {
        scene->pHud->setPersonalRecord(
            world.GetTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST)));
    }
}

}  // namespace

void GameStartRoundExchange::FillParams(WireObject& params, const Value& args) {
    // Takes either a bare bool or a list whose first entry is the bool.
    params.putBool(KEY_FROM_CHECKPOINT, args.isList() ? args.at(0).asBool() : args.asBool());
}

void ParkourFinishedReceive::Apply(const std::string&, const WireObject& params) {
    // Keeps this receiver alive until the end of the method, even if the callback releases the
    // last other reference to it.
    Ref<ParkourFinishedReceive> self(this);
    Ref<GameScene> scene = GameScene::current();
    if (scene) {
        if (Ref<GameModeUserData> participant = OwnParticipant()) {
            StoreRun(*participant, params);
        }
        Ref<UserArenaValueObject> world = scene->pArena ? scene->pArena->pVo : nullptr;
        if (world && params.containsKey(RESULT_ARENA_RECORDS)) {
            StoreWorldRecords(*world, params.getObject(RESULT_ARENA_RECORDS));
            // The own best on the course, as the rows of the players in the room show it.
            if (Ref<GameModeUserData> participant = OwnParticipant()) {
                // Has to follow StoreWorldRecords: it takes the new best when "pb" came, and
                // otherwise the one the world already held.
                participant->Parkour->PersonalBest =
                    world->GetTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST));
            }
        }
    }
    ParkourCall(callback(), Value());
}

void ParkourSessionEffectsReceive::Apply(const std::string&, const WireObject& params) {
    // Stays an empty list when the key is missing, so the callback gets two entries either way.
    Value effects = Value::MakeList();
    if (params.containsKey(RESULT_EFFECTS)) {
        for (const WireValue& id : params.getArray(RESULT_EFFECTS)) {
            effects.push(id.asInt());
        }
    }
    ParkourCall(callback(), Value::MakeList({params.getInt(RESULT_USER_ID), std::move(effects)}));
}

void ParkourRespawnPointReachedReceive::Apply(const std::string&, const WireObject& params) {
    Ref<ParkourRespawnPointReachedReceive> self(this);
    // Read outside the participant check because the callback needs the cell even when there is no
    // participant to store it on.
    const int32_t x = params.getInt(RESULT_X);
    const int32_t y = params.getInt(RESULT_Y);
    const int32_t z = params.getInt(RESULT_Z);
    if (Ref<GameModeUserData> participant = OwnParticipant()) {
        participant->Parkour->RespawnPointReached(x, y, z, static_cast<double>(params.getLong(RESULT_TIME)),
                                                  params.getInt(RESULT_HEALTH));
        // pUser needs no check of its own here, as OwnParticipant returns null without it.
        if (GameModels::pUser->ParkourData) {
            GameModels::pUser->ParkourData->OnCheckpointReached();
        }
    }
    ParkourCall(callback(), Value::MakeList({x, y, z}));
}

}  // namespace tl
