/*
 * Checks how pets in the mine walk to the portal, vanish, return and are kept by their handler.
 * AddPet() gives a pet its mining behavior, which takes the pet's current position as home;
 * PetGoSearching() and PetReturn() then find the pet by its content id and start the walks that
 * the handler's updates carry out. A pet must therefore be placed before it is added, which
 * PetOf() sees to. The walks depend only on the step passed to the updates, so distances and frame
 * counts can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/mining/PetMiningBehavior.h"
#include "client/game/scenes/mining/pets/MiningPetHandler.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

constexpr double FRAME_MS = 16.667;
/// Without a mine the portal stands at the origin; the pet waits this far from it along x, at its own height.
constexpr double HOME_X = 320;
constexpr double HOME_Y = 16;

Ref<PetAvatar> PetOf(int32_t contentId, int32_t ownerActorId) {
    auto record = New<UserPetValueObject>();
    record->ContentId = contentId;
    // This owner id differs from the one the tests hand to AddPet(): the record says 7, while the
    // handler finds and removes the pet under 3.
    record->OwnerId = ownerActorId;
    record->ContentName = "Rex";
    const auto pet = New<PetAvatar>();
    pet->Init(record);
    pet->setPosition(HOME_X, HOME_Y, 0);
    // Facing along z, at right angles to the walk along x, so a pet that came home without turning
    // back would be noticed.
    pet->setOrientation(Vec3(0, 0, 1));
    return pet;
}

Ref<PetMiningBehavior> MiningOf(const Ref<PetAvatar>& pet) {
    // Null for a pet that the handler did not take in.
    return As<PetMiningBehavior>(pet->GetBehaviorByType(BehaviorType::PET_MINING));
}

/// Runs frames until the pet stops walking; the number of frames it took.
int32_t WalkUntilStopped(MiningPetHandler& handler, int32_t limit = 2000) {
    // The frame in which the last pet stops is counted too. If a pet never stops, the result is
    // the limit.
    int32_t frames = 0;
    while (frames < limit) {
        handler.Update(0, FRAME_MS);
        handler.LateUpdate(0, FRAME_MS);
        ++frames;
        bool walking = false;
        for (const Ref<PetAvatar>& pet : handler.pets()) {
            walking = walking || MiningOf(pet)->walking();
        }
        if (!walking) {
            break;
        }
    }
    return frames;
}

TEST(MiningPetTest, APetWalksToThePortalVanishesAndComesBackHomeFacingAsBefore) {
    const auto handler = New<MiningPetHandler>(nullptr);
    const Ref<PetAvatar> pet = PetOf(41, 7);
    handler->AddPet(pet, 3, false);
    const Ref<PetMiningBehavior> mining = MiningOf(pet);
    ASSERT_TRUE(mining) << "every pet in the mine can go searching";
    EXPECT_TRUE(mining->atHome());
    EXPECT_EQ(mining->home(), Vec3(HOME_X, HOME_Y, 0));

    handler->PetGoSearching(41);
    ASSERT_TRUE(mining->walking());
    // One long step of 1000 ms makes the distance easy to check; the walk's frame count below
    // leaves out this second.
    handler->Update(0, 1000);
    EXPECT_NEAR(pet->x(), HOME_X - PetMiningBehavior::PET_SPEED * 1000, 1e-6) << "straight at the portal, level";
    EXPECT_NEAR(pet->y(), HOME_Y, 1e-9);
    const int32_t frames = WalkUntilStopped(*handler);
    // The walk's length includes the 16 units of height between pet and portal, although the pet
    // itself moves level. What remains after the first second is rounded up to whole frames, as
    // the last one is only partly used.
    const double walkMs = std::hypot(HOME_X, HOME_Y) / PetMiningBehavior::PET_SPEED - 1000;
    EXPECT_EQ(frames, static_cast<int32_t>(std::ceil(walkMs / FRAME_MS)));
    EXPECT_TRUE(mining->away());
    // Compared exactly, because the pet is put at this place and does not walk there.
    EXPECT_EQ(pet->x(), PetMiningBehavior::AWAY_X) << "out of sight while away";
    EXPECT_EQ(pet->z(), PetMiningBehavior::AWAY_Z);

    handler->PetReturn(41);
    EXPECT_FALSE(mining->away());
    EXPECT_NEAR(pet->x(), 0, 1e-9) << "it comes out of the portal";
    WalkUntilStopped(*handler);
    EXPECT_TRUE(mining->atHome());
    // The pet may stop up to one frame's step away from home, hence the tolerance.
    EXPECT_NEAR(pet->x(), HOME_X, PetMiningBehavior::PET_SPEED * FRAME_MS);
    Vec3 facing;
    pet->getDir(facing, true);
    EXPECT_NEAR(facing.z, 1, 1e-6) << "home, it faces as it did before";
    handler->Dispose();
}

TEST(MiningPetTest, APetSentSearchingOnItsWayHomeTurnsBackFromWhereItStands) {
    const auto handler = New<MiningPetHandler>(nullptr);
    const Ref<PetAvatar> pet = PetOf(41, 7);
    handler->AddPet(pet, 3, true);
    const Ref<PetMiningBehavior> mining = MiningOf(pet);
    EXPECT_TRUE(mining->walking()) << "a pet placed while fetching sets off at once";
    // Ends the walk to the portal, so the pet is away and can be called back.
    WalkUntilStopped(*handler);
    handler->PetReturn(41);
    handler->Update(0, 1000);
    const double halfway = pet->x();
    EXPECT_GT(halfway, 0);
    handler->PetGoSearching(41);
    // 100 ms towards the portal from the point reached, with no jump to home or portal first.
    handler->Update(0, 100);
    EXPECT_NEAR(pet->x(), halfway - PetMiningBehavior::PET_SPEED * 100, 1e-6);
    handler->Dispose();
}

TEST(MiningPetTest, OneOwnerKeepsTheFirstPetAndUnknownPetsAndOwnersChangeNothing) {
    const auto handler = New<MiningPetHandler>(nullptr);
    const Ref<PetAvatar> first = PetOf(41, 7);
    const Ref<PetAvatar> second = PetOf(42, 7);
    handler->AddPet(first, 3, false);
    // Ignored because owner 3 already has a pet, so the fetching flag has no effect either.
    handler->AddPet(second, 3, true);
    EXPECT_EQ(handler->pets().size(), 1U);
    EXPECT_EQ(handler->GetPetByOwner(3), first);
    EXPECT_FALSE(handler->GetPetById(42));
    EXPECT_FALSE(second->GetBehaviorByType(BehaviorType::PET_MINING)) << "the ignored pet gets nothing";

    // No pet has the id 99 and no owner the id 4: each call has to leave the first pet at home and
    // in the list.
    handler->PetGoSearching(99);
    handler->PetReturn(99);
    handler->RemoveByOwner(4);
    EXPECT_TRUE(MiningOf(first)->atHome());
    EXPECT_EQ(handler->pets().size(), 1U);

    handler->RemoveByOwner(3);
    EXPECT_TRUE(handler->pets().empty());
    EXPECT_FALSE(handler->GetPetById(41));
    EXPECT_FALSE(handler->GetPetByOwner(3));
    // Removal by owner also disposes the pet, so the test must not do it again.
    EXPECT_TRUE(first->disposed());
    // The handler never took this pet in and will not dispose it, so the test has to.
    second->Dispose();
    handler->Dispose();
}

TEST(MiningPetTest, AResetMakesTheNewPlaceHomeWithThePetStandingStill) {
    const auto handler = New<MiningPetHandler>(nullptr);
    const Ref<PetAvatar> pet = PetOf(41, 7);
    handler->AddPet(pet, 3, true);
    // Half a second into the walk, so the reset meets a moving pet.
    handler->Update(0, 500);
    const Ref<PetMiningBehavior> mining = MiningOf(pet);
    pet->setPosition(64, HOME_Y, 64);
    // Takes the position just set as the new home and drops the walk that was under way.
    mining->Reset();
    EXPECT_FALSE(mining->walking());
    EXPECT_TRUE(mining->atHome());
    EXPECT_EQ(mining->home(), Vec3(64, HOME_Y, 64));
    handler->Dispose();
}

}  // namespace
}  // namespace tl
