// The pets of a play scene: the roster that keeps them by content id and by owner, the smoothing of another
// player's pet towards what the room relays, and the size changes that social items give robots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/RemoveGameObjectBehavior.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetCompanionBehaviors.h"
#include "client/game/components/pets/PetPositionInterpolatorBehavior.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/socialitems/ZozozaVadmRescaleBehaviors.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

// Exercises the pets of a play scene without a room: the roster's bookkeeping and its messages to
// owners, the smoothing of relayed places, the disc a pet rides while its owner flies, and size
// changes of robots. Most roster tests go through Owner and Join, which build the robot, the pet
// and its record as a joining player would bring them; what owners are told collects in the list
// told. Relayed places are handed to the pet's interpolator and take effect only when a frame is
// run after them.
constexpr double FRAME_MS = 16;

Ref<GameModePetData> PetRecord(int32_t contentId, int32_t ownerId, int32_t x = 0, int32_t z = 0) {
    auto record = New<GameModePetData>();
    record->VO = New<UserPetValueObject>();
    record->VO->ContentId = contentId;
    record->VO->OwnerId = ownerId;
    record->VO->ContentName = "Rex";
    record->InitialPosX = x;
    record->InitialPosZ = z;
    return record;
}

class PetRosterTest : public testing::Test {
protected:
    void TearDown() override { roster->Dispose(); }

    Ref<RobotAvatar> Owner(int32_t actorId) {
        auto robot = New<RobotAvatar>();
        robot->pGameModeData = New<GameModeUserData>();
        robot->pGameModeData->ActorId = actorId;
        // An arriving pet is recorded as itself and a leaving one as an empty reference, so told
        // shows both the number and the kind of the messages. The callback holds the fixture's
        // address and must not be called after the test.
        robot->petChanged()->add(Callback<void(Ref<GameObject>)>([this](Ref<GameObject> pet) { told.push_back(pet); }));
        return robot;
    }

    Ref<PetAvatar> Join(const Ref<GameModePetData>& record, const Ref<RobotAvatar>& owner) {
        auto pet = New<PetAvatar>();
        // The pet and the roster are given the same value object, so the ids that the roster looks
        // up are those of the pet's own record.
        pet->Init(record->VO);
        roster->AddPet(pet, record, owner);
        return pet;
    }

    static void Frame(const Ref<PetAvatar>& pet) {
        pet->Update(0, FRAME_MS);
        pet->LateUpdate(0, FRAME_MS);
    }

    static Vec3 PlaceOf(const Ref<PetAvatar>& pet) {
        Vec3 at;
        pet->getPosition(at);
        return at;
    }

    Ref<BaseRemotePetController> roster = New<BaseRemotePetController>();
    std::vector<Ref<GameObject>> told;
};

TEST_F(PetRosterTest, APetIsKeptByContentIdAndOwnerAndItsOwnerHearsOfItsComingAndGoing) {
    const Ref<RobotAvatar> alba = Owner(7);
    const Ref<PetAvatar> rex = Join(PetRecord(31, 7), alba);
    EXPECT_EQ(roster->GetPetByContentId(31), rex);
    EXPECT_EQ(roster->GetPetByOwnerId(7), rex);
    EXPECT_EQ(rex->pOwner.lock(), alba);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0], Ref<GameObject>(rex));

    // Neither content id 99 nor owner 8 was ever added. Both calls must pass quietly, without a
    // message to Alba, whose pet stays.
    roster->Remove(99);
    roster->RemoveForOwner(8);
    EXPECT_EQ(told.size(), 1U) << "a pet that is not here is removed without a word";

    roster->RemoveForOwner(7);
    EXPECT_FALSE(roster->GetPetByContentId(31));
    EXPECT_TRUE(rex->disposed());
    ASSERT_EQ(told.size(), 2U);
    EXPECT_FALSE(told[1]);
}

TEST_F(PetRosterTest, CleanTakesEveryPetAwayWithoutTellingTheOwners) {
    const Ref<PetAvatar> rex = Join(PetRecord(31, 7), Owner(7));
    const Ref<PetAvatar> tib = Join(PetRecord(32, 8), Owner(8));
    told.clear();
    roster->Clean();
    EXPECT_TRUE(roster->pPets.empty());
    EXPECT_TRUE(roster->pPetMap.empty());
    EXPECT_TRUE(rex->disposed() && tib->disposed());
    EXPECT_TRUE(told.empty());
}

TEST_F(PetRosterTest, AnotherPlayersPetSnapsToItsFirstPlaceAndIgnoresAnUpdateInTheFrameOfATeleport) {
    const Ref<PetAvatar> rex = Join(PetRecord(31, 7, 10, 20), Owner(7));
    const auto smoothing =
        As<PetPositionInterpolatorBehavior>(rex->GetBehaviorByType(BehaviorType::PET_POSITION_INTERPOLATOR));
    ASSERT_TRUE(smoothing) << "another player's pet follows what the room relays";
    EXPECT_EQ(PlaceOf(rex).x, 10);

    // Until now the pet stood at 10, the place in its record. One frame takes it all the way to
    // 200, so a newly joined pet does not slide across the map.
    smoothing->UpdateTarget(200, 0, 300, 210, 0, 300, true);
    Frame(rex);
    EXPECT_EQ(PlaceOf(rex).x, 200) << "the first position snaps rather than gliding from the start";
    EXPECT_EQ(rex->pMovementData.pMoveSpeed, 1) << "the snap counts as a move for its one frame";

    // The order matters: the forced target comes first, and the ordinary update to 900 in the same
    // frame counts as out of date. If it were applied, the pet would be pulled away from the place
    // it was just teleported to.
    smoothing->ForceUpdateTarget(500, 0, 500, 510, 0, 500, false);
    smoothing->UpdateTarget(900, 0, 900, 910, 0, 900, true);
    Frame(rex);
    EXPECT_EQ(PlaceOf(rex).x, 500) << "the update of the teleport's frame is dropped";

    // A frame without any new target ends the teleport's frame, so the update to 520 below is
    // accepted, and lets the speed drop back to 0.
    Frame(rex);
    EXPECT_EQ(rex->pMovementData.pMoveSpeed, 0) << "a pet that stays put stands";
    smoothing->UpdateTarget(520, 0, 500, 530, 0, 500, true);
    // The way is only 20 units and 200 frames give it 3.2 seconds. The check allows half a unit,
    // as a smoothed move may stop a little short of its target.
    for (int frame = 0; frame < 200; ++frame) {
        Frame(rex);
    }
    EXPECT_NEAR(PlaceOf(rex).x, 520, 0.5) << "from the next frame updates apply again and reach their target";
}

TEST_F(PetRosterTest, ExpiredEffectsOfAJoiningPetAreDroppedFromItsRecord) {
    const Ref<GameModePetData> record = PetRecord(31, 7);
    // The first effect's end, 1000, has long passed and the second's, 4.0e12, is still far ahead.
    // Joining removes the expired one from the record itself, so the test looks at the record and
    // not at the pet.
    record->Effects->push_back(New<GameInitialReceiveEntityEffectData>(nullptr, false, 1000, 2, 31));
    record->Effects->push_back(New<GameInitialReceiveEntityEffectData>(nullptr, false, 4.0e12, 2, 31));
    Join(record, Owner(7));
    ASSERT_EQ(record->Effects->size(), 1U) << "the live effect without an item stays and makes nothing";
    EXPECT_EQ(record->Effects->front()->pExpirationDate, 4.0e12);
}

/// The robot's flight, as far as the pet's watcher sees it: a behaviour of the flying type.
class FlightForTest final : public Behavior {
public:
    // The type handed to the base class is all that the watcher can recognise. The class moves
    // nothing, so Alba stays at height 40 and the heights below depend on the disc alone.
    FlightForTest() : Behavior(BehaviorType::BEHAVIOR_FLYING) {}
};

TEST_F(PetRosterTest, APetRidesADiscAboveItsFlyingOwnerAndStepsOffWhenTheFlightEnds) {
    const Ref<RobotAvatar> alba = Owner(7);
    alba->setPosition(100, 40, 100);
    // The own pet, which nothing but its own behaviours moves.
    const Ref<PetAvatar> rex = New<PetAvatar>();
    // This pet is not put into the roster, so it gets no interpolator to move it, and the test has
    // to dispose of it at the end.
    rex->Init(PetRecord(31, 7)->VO);
    rex->pOwner = alba;
    rex->setPosition(80, 40, 80);
    rex->AddBehavior(New<PetWatcherBehavior>(alba));
    EXPECT_FALSE(rex->GetBehaviorByType(BehaviorType::PET_DISC));

    const Ref<FlightForTest> flight = New<FlightForTest>();
    // The disc must be there before any frame has run, so the watcher reacts to the adding of the
    // behaviour itself. Taking the flight away below works at once in the same way.
    alba->AddBehavior(flight);
    ASSERT_TRUE(rex->GetBehaviorByType(BehaviorType::PET_DISC)) << "the flight brings the pet its disc";
    alba->Update(0, FRAME_MS);
    Frame(rex);
    EXPECT_EQ(PlaceOf(rex).y, 40 + PetFlyingDiscBehavior::RIDE_HEIGHT);
    EXPECT_EQ(PlaceOf(rex).x, 100) << "the disc carries the pet above its owner";

    alba->RemoveBehavior(flight);
    EXPECT_FALSE(rex->GetBehaviorByType(BehaviorType::PET_DISC)) << "the flight's end takes the disc away";
    EXPECT_EQ(PlaceOf(rex).y, 40) << "the pet is set down at its owner's height";
    rex->Dispose();
}

TEST_F(PetRosterTest, ASizeChangeGrowsTheRobotOverItsTimeAndRestoresItsNormalSize) {
    const Ref<RobotAvatar> robot = New<RobotAvatar>();
    const Ref<RobotAvatarChangeSizeBehavior> size = New<RobotAvatarChangeSizeBehavior>(1.6);
    robot->AddBehavior(size);
    // Stops about halfway through the change, where the scale must lie strictly between 1 and 1.6.
    // The 40 frames that follow are 640 ms, enough to finish it.
    for (double elapsed = 0; elapsed < ChangeSizeBaseBehavior::CHANGE_MS / 2; elapsed += FRAME_MS) {
        robot->Update(0, FRAME_MS);
    }
    // The scale data is brought up to date by hand before each reading, as the test runs only the
    // robot's Update.
    robot->pScaleData.Update();
    EXPECT_GT(robot->pScaleData.pConstantScaleY, 1);
    EXPECT_LT(robot->pScaleData.pConstantScaleY, 1.6) << "the robot grows, it does not jump in size";
    for (int frame = 0; frame < 40; ++frame) {
        robot->Update(0, FRAME_MS);
    }
    robot->pScaleData.Update();
    EXPECT_DOUBLE_EQ(robot->pScaleData.pConstantScaleY, 1.6);

    // Going back takes time as well, so frames have to run before the check. The scale must arrive
    // at 1 itself and not merely close to it, or repeated changes would leave the robot slightly
    // off its size.
    size->Restore();
    for (int frame = 0; frame < 40; ++frame) {
        robot->Update(0, FRAME_MS);
    }
    robot->pScaleData.Update();
    EXPECT_DOUBLE_EQ(robot->pScaleData.pConstantScaleY, 1);
    robot->Dispose();
}

TEST_F(PetRosterTest, APlacedItemWaitsForItsEndWhileThereIsNoGameConnection) {
    const Ref<GameObject> world = New<GameObject>();
    const Ref<GameObject> item = New<GameObject>();
    world->AddGameObject(item);
    // The behaviour gets 0, an end that any running clock would already have passed. The item
    // stays only because no server time can be read without a connection.
    item->AddBehavior(New<RemoveGameObjectBehavior>(0));
    world->Update(0, FRAME_MS);
    ASSERT_EQ(world->gameObjects().size(), 1U) << "without a server clock the item stays, and nothing throws";
    world->Dispose();
}

TEST_F(PetRosterTest, FramesOfTwentyPetsFollowingWhatTheRoomRelaysAllocateNothing) {
    constexpr int32_t PETS = 20;
    constexpr double RING = 80;
    std::vector<Ref<PetAvatar>> pets;
    std::vector<Ref<RobotAvatar>> owners;
    for (int32_t index = 0; index < PETS; ++index) {
        // The list keeps the robots alive through all the frames, since a pet's link to its owner
        // does not.
        owners.push_back(Owner(100 + index));
        pets.push_back(Join(PetRecord(500 + index, 100 + index, index * 10, 0), owners.back()));
    }
    double time = 1000;
    auto frame = [&](int32_t number) {
        time += FRAME_MS;
        for (int32_t index = 0; index < PETS; ++index) {
            const auto smoothing = As<PetPositionInterpolatorBehavior>(
                pets[static_cast<size_t>(index)]->GetBehaviorByType(BehaviorType::PET_POSITION_INTERPOLATOR));
            // The room relays each pet's place ten times a second or so, round a ring.
            if ((number + index) % 6 == 0) {
                // The angle grows by 0.016 a frame, which on a ring of 80 is about 1.3 units, so
                // successive places of a pet lie nearly 8 units apart and it has to keep moving.
                const double angle = time * 0.001 + index;
                const double x = RING * std::cos(angle);
                const double z = RING * std::sin(angle);
                smoothing->UpdateTarget(x, 0, z, x + std::cos(angle + 1), 0, z + std::sin(angle + 1), true);
            }
        }
        roster->Update(time, FRAME_MS);
        roster->LateUpdate(time, FRAME_MS);
    };
    // The warm-up takes in the snap to the first relayed place and lets storage that is filled on
    // first use reach its size, so that it is not counted below.
    for (int32_t warm = 0; warm < 200; ++warm) {
        frame(warm);
    }
    // The 120 counted frames include the behaviour lookups and 400 calls of UpdateTarget, so
    // relaying a place must not allocate either.
    const int64_t before = test::CountedAllocations();
    for (int32_t steady = 0; steady < 120; ++steady) {
        frame(steady);
    }
    EXPECT_EQ(test::CountedAllocations() - before, 0);
    // Without this check the count could be 0 simply because the pets stood still and had nothing
    // to work out.
    EXPECT_GT(pets.front()->pMovementData.pMoveSpeed, 0) << "the pets walk all the while";
}

}  // namespace
}  // namespace tl
