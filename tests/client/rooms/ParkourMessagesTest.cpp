/*
 * Checks the parkour pushes against a real play scene and, in the last test, with none running. A
 * receiver first writes checkpoint, time, flags or records to the own participant or the world and
 * then calls back, so the scene reads finished data. The fixture supplies what this needs: a user
 * with parkour data, a playground scene and a roster in which the own player stands beside
 * another. Small builders make the pushes, and tests add optional keys to them.
 */
#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/online/connections/sfs/extension/parkour/ParkourMessages.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// The user model and the own participant carry this same actor id, which marks the participant as
// the own one. The user ids 1 and 2 given to the roster are a separate numbering.
constexpr int32_t OWN_ACTOR = 7;
constexpr int32_t OTHER_ACTOR = 8;

WireObject Record(int64_t time) {
    WireObject record;
    record.putLong("t", time);
    record.putText("an", "ann");
    return record;
}

// Just the round time. Tests add "nr" for newly set records and "gr" for the world's records,
// since a finish can come without either.
WireObject Finish(int64_t roundTime) {
    WireObject push;
    push.putLong("rt", roundTime);
    return push;
}

WireObject Checkpoint(int32_t x, int32_t y, int32_t z, int64_t time, int32_t health) {
    WireObject push;
    push.putInt("x", x);
    push.putInt("y", y);
    push.putInt("z", z);
    push.putLong("t", time);
    push.putInt("h", health);
    return push;
}

/// A parkour run in a play scene whose roster holds the own participant beside another player.
class ParkourRunTest : public ::testing::Test {
protected:
    // A fatal failure here ends the setup, and the test framework then skips the test body but
    // still runs TearDown. A machine without a GPU therefore reports a failure and does not run
    // into an unset scene.
    void SetUp() override {
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->ActorId = OWN_ACTOR;
        GameModels::pUser->ParkourData = New<ParkourUserModel>();
        // Collects every state that is announced, so a test can check the exact sequence and not
        // merely the last state.
        GameModels::pUser->ParkourData->pParkourCheckpointState->add(
            Callback<void(int32_t)>([this](int32_t state) { checkpointStates.push_back(state); }));
        scene = test::EnterPlayground(world, test::FlatMeadow());
        ASSERT_TRUE(scene);
        own = Participant(1, OWN_ACTOR);
        Participant(2, OTHER_ACTOR);
    }

    void TearDown() override { GameModels::pUser = nullptr; }

    // The robot and the returned reference share one record object. What a receiver stores on the
    // participant in the scene can therefore be read directly through the reference the test
    // keeps.
    Ref<GameModeUserData> Participant(int32_t userId, int32_t actorId) {
        auto record = New<GameModeUserData>();
        record->SmartfoxUserId = userId;
        record->ActorId = actorId;
        auto robot = New<RobotAvatar>();
        robot->pGameModeData = record;
        scene->pRemoteRobotController->Add(record, robot);
        return record;
    }

    // Takes the command from the receiver itself, so a test names it once and the two cannot
    // differ.
    void Apply(const Ref<BaseReceiver>& receiver, const WireObject& push) {
        receiver->Apply(receiver->command(), push);
    }

    // Declared before the scene and so destroyed after it, which keeps the world alive for as long
    // as the scene that was entered in it.
    test::PlaySceneWorld world;
    Ref<test::PlaygroundScene> scene;
    Ref<GameModeUserData> own;
    std::vector<int32_t> checkpointStates;
};

TEST_F(ParkourRunTest, ACheckpointIsStoredOnTheOwnParticipantBeforeTheCallbackAndAFinishForgetsIt) {
    std::vector<Value> handed;
    bool storedFirst = false;
    auto reached = New<ParkourRespawnPointReachedReceive>("prpr", ReceiverCallback([&](const Value& value) {
                                                              handed.push_back(value);
                                                              // Read inside the callback on purpose: checked after
                                                              // Apply, it could not tell whether the checkpoint
                                                              // was stored before or after the call.
                                                              storedFirst = own->Parkour->HasRespawnData();
                                                          }));
    Apply(reached, Checkpoint(12, 3, -4, 15'250, 80));
    ASSERT_EQ(handed.size(), 1U);
    EXPECT_EQ(handed[0], Value::MakeList({12, 3, -4}));
    EXPECT_TRUE(storedFirst) << "the scene finds the checkpoint stored when it hears of it";
    EXPECT_EQ(own->Parkour->RespawnTime, 15'250);
    EXPECT_EQ(own->Parkour->RespawnHealth, 80);
    EXPECT_EQ(checkpointStates, (std::vector<int32_t>{ParkourUserModel::STATUS_HIT}));

    // This receiver has no callback, and the finish is still stored on the participant.
    Apply(New<ParkourFinishedReceive>("plf"), Finish(61'000));
    EXPECT_EQ(own->Parkour->LastRoundTime, 61'000);
    EXPECT_FALSE(own->Parkour->HasRespawnData()) << "a new run starts from the beginning";
    EXPECT_EQ(own->Parkour->RespawnTime, 0);
    // Forgetting leaves a point object with -1 in it, not null. Code that needs a checkpoint has
    // to ask HasRespawnData and not test the pointer.
    ASSERT_TRUE(own->Parkour->RespawnPoint);
    EXPECT_EQ(own->Parkour->RespawnPoint->pX, -1);
}

TEST_F(ParkourRunTest, TheRecordsOfARunSetTheirFlagsAndTheOthersAreCleared) {
    struct Case {
        std::vector<int32_t> records;
        bool withRecords;
        bool personal;
        bool daily;
        bool allTime;
    };
    // The id 0 stands for the personal record, 1 for the daily and 2 for the all-time one. The
    // rows run on the same participant, so each finish also has to clear what the row before it
    // set.
    const Case cases[] = {
        {{0, 2}, true, true, false, true},
        {{1, 7}, true, false, true, false},  // an unknown id sets nothing
        {{}, false, false, false, false},
    };
    // Set in advance, so that even the first row, which names 0 and 2, must clear a flag left from
    // an earlier run.
    own->SetActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST);
    for (const Case& c : cases) {
        WireObject push = Finish(50'000);
        // Tells a push that has the key from one that lacks it; the last row sends no "nr" at all
        // and must still clear the flags.
        if (c.withRecords) {
            WireValue::Array ids;
            for (int32_t id : c.records) {
                ids.push_back(WireValue::Int(id));
            }
            push.putArray("nr", std::move(ids));
        }
        Apply(New<ParkourFinishedReceive>("plf"), push);
        EXPECT_EQ(own->HasActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST), c.personal);
        EXPECT_EQ(own->HasActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST), c.daily);
        EXPECT_EQ(own->HasActorFlag(GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST), c.allTime);
    }
}

TEST_F(ParkourRunTest, OnlyTheWorldsRecordsThatTheFinishNamesAreReplaced) {
    const Ref<UserArenaValueObject> arena = scene->pArena->pVo;
    ASSERT_TRUE(arena);
    // The first finish names three records and so fills the all-time best with 30'000, the daily
    // best with 35'000 and the personal best with 40'000.
    WireObject first = Finish(40'000);
    WireObject all;
    all.putObject("atb", Record(30'000));
    all.putObject("db", Record(35'000));
    all.putObject("pb", Record(40'000));
    first.putObject("gr", all);
    Apply(New<ParkourFinishedReceive>("plf"), first);

    WireObject second = Finish(38'000);
    WireObject personal;
    // Being named is enough to be replaced: the personal best loses its 40'000 and reads as
    // NO_TIME, while the two records that the second finish leaves out keep their times.
    personal.putObject("pb", WireObject());  // a record without a time
    second.putObject("gr", personal);
    bool calledBack = false;
    Apply(New<ParkourFinishedReceive>("plf", ReceiverCallback([&calledBack] { calledBack = true; })), second);
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(arena->GetTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST)), 30'000);
    EXPECT_EQ(arena->GetTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST)), 35'000);
    EXPECT_EQ(arena->GetTimeRecord(std::string(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST)),
              GameUserRecordDataCollection::NO_TIME);
}

TEST(ParkourMessagesTest, WithoutAPlaySceneNothingIsStoredButEveryoneIsCalledBack) {
    // This user has no parkour data set up and there is no scene, so the receivers find no
    // participant to write to and go straight to their callbacks.
    GameModels::pUser = New<UserModel>();
    std::vector<Value> handed;
    ReceiverCallback keep([&handed](const Value& value) { handed.push_back(value); });
    New<ParkourRespawnPointReachedReceive>("prpr", keep)->Apply("prpr", Checkpoint(1, 2, 3, 4, 5));
    New<ParkourFinishedReceive>("plf", keep)->Apply("plf", Finish(10));
    WireObject effects;
    effects.putInt("u", 3);
    effects.putArray("e", {WireValue::Int(11), WireValue::Int(12)});
    New<ParkourSessionEffectsReceive>("pse", keep)->Apply("pse", effects);
    // The checkpoint hands over its position, the finish a null value, and the effects the user
    // with a nested list of effect ids.
    EXPECT_EQ(handed, (std::vector<Value>{Value::MakeList({1, 2, 3}), Value(),
                                          Value::MakeList({3, Value::MakeList({11, 12})})}));
    GameModels::pUser = nullptr;

    WireObject again;
    // The flag may come inside a list, as here, or bare, as in the second call.
    New<GameStartRoundExchange>()->FillParams(again, Value::MakeList({true}));
    EXPECT_TRUE(again.getBool("r"));
    WireObject restart;
    New<GameStartRoundExchange>()->FillParams(restart, Value(false));
    // The type is checked as well as the value, which shows that false is written out as a bool
    // under its key.
    EXPECT_EQ(restart.get("r").type(), WireType::Bool);
    EXPECT_FALSE(restart.getBool("r"));
}

}  // namespace
}  // namespace tl
