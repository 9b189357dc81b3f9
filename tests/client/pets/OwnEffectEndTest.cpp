// The end of a timed social effect: on the player's own robot or pet it takes the effect off the player's list of
// effects; on another player's robot or pet it leaves that list alone.
#include <gtest/gtest.h>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/socialitems/ZozozaVadmParticlesBehaviors.h"
#include "client/game/components/socialitems/ZozozaVadmsActiveData.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// The fixture's user is actor 7 with pet 77 selected. Bodies made with these ids count as the
// player's own, and those made with other ids do not.
constexpr int32_t OWN_ACTOR = 7;
constexpr int32_t OTHER_ACTOR = 8;
constexpr int32_t OWN_PET = 77;
// The item's UniqueId, by which the catalogue and both effect lists find it.
constexpr int32_t SPARKLES = 15;
constexpr double FRAME_MS = 50;
constexpr double SHORT_EFFECT_MS = 200;

// Gives each test a fresh user in place of the global one, so the effect lists start empty and
// what a test adds does not reach other tests.
class OwnEffectEndTest : public testing::Test {
protected:
    void SetUp() override {
        mSavedUser = GameModels::pUser;
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->ActorId = OWN_ACTOR;
        auto pet = New<UserPetValueObject>();
        pet->ContentId = OWN_PET;
        // The selected pet tells which pet is the player's own, so it is set before a test makes
        // any pet.
        GameModels::pUser->Session->Pet->setSelected(pet);
        // The player's list knows an effect by the catalogue's record of its item.
        Value items = Value::MakeMap();
        items.set(
            "sparkles",
            Value::MakeMap({{"Id", "sparkles"}, {"UniqueId", SPARKLES}, {"Type", 15}, {"Category", "user_effect"}}));
        // The catalogue is static and, unlike the user, is not put back afterwards; each SetUp
        // loads it again.
        CatalogsModel::pZozozaVadmsCatalog->MarkToRefresh();
        CatalogsModel::pZozozaVadmsCatalog->LoadFromObject(items, std::nullopt);
        mItem = As<ZozozaVadmCatalogItemValueObject>(CatalogsModel::pZozozaVadmsCatalog->GetByUniqueId(SPARKLES));
        ASSERT_TRUE(mItem);
    }
    void TearDown() override { GameModels::pUser = mSavedUser; }

    // An absolute time, 200 ms from now. Each test calls it once and shares the result, so that
    // the list and the behaviour work from the same end.
    double SoonAfterNow() const { return SFSConnection::GetLocalUtcTime() + SHORT_EFFECT_MS; }

    UserEffectsModel& effects() const { return *GameModels::pUser->UserEffects; }

    /// Runs the body's frames until the short effect is over, and a few more.
    static void RunPastTheEnd(const Ref<GameObject>& body) {
        // Passes 8 frames of 50 ms, 400 ms in all, so the 200 ms effect ends halfway and the rest
        // run without it.
        for (double elapsed = 0; elapsed < SHORT_EFFECT_MS + 4 * FRAME_MS; elapsed += FRAME_MS) {
            body->Update(0, FRAME_MS);
        }
    }

    Ref<PetAvatar> Pet(int32_t ownerId, int32_t contentId) const {
        auto record = New<UserPetValueObject>();
        record->OwnerId = ownerId;
        record->ContentId = contentId;
        const Ref<PetAvatar> pet = New<PetAvatar>();
        pet->Init(record);
        return pet;
    }

    // Only a record with an owner, and no vehicle file: whose robot it is decides the outcome
    // here.
    Ref<RobotAvatar> Robot(int32_t ownerId) const {
        const Ref<RobotAvatar> robot = New<RobotAvatar>();
        robot->pRobotVO = New<UserVehicleValueObject>();
        robot->pRobotVO->OwnerId = ownerId;
        return robot;
    }

    Ref<ZozozaVadmCatalogItemValueObject> mItem;

private:
    Ref<UserModel> mSavedUser;
};

// One item runs on the robot and on the pet at once, with the same end. Only the pet carries the
// behaviour, so only the pet's total may fall from 1 to 0.
TEST_F(OwnEffectEndTest, TheEndOfAnEffectOnTheOwnPetTakesItOffTheListAndLeavesTheRobotsOne) {
    const double end = SoonAfterNow();
    effects().AddUserEffect(SPARKLES, false, end);
    effects().AddPetEffect(SPARKLES, end);
    const Ref<PetAvatar> pet = Pet(OWN_ACTOR, OWN_PET);
    const auto sparkles = New<PetZozozaVadmParticlesBehavior>(mItem, end);
    pet->AddBehavior(sparkles);

    RunPastTheEnd(pet);
    EXPECT_TRUE(sparkles->isDisposed());
    // The entry is still found after the end; its total of 0 is what says that the effect is over.
    EXPECT_EQ(effects().GetPetEffect(SPARKLES)->userTotal, 0) << "the own pet's effect is over";
    EXPECT_EQ(effects().GetUserEffect(SPARKLES)->userTotal, 1) << "the robot's own effect of the item runs on";
    pet->Dispose();
}

TEST_F(OwnEffectEndTest, TheEndOfAnEffectOnAnotherPlayersRobotOrPetLeavesTheOwnListAlone) {
    const double end = SoonAfterNow();
    // The list's own ends lie 60000 ms after the behaviours' ends, so a total that falls during
    // the test was lowered by a behaviour and not by its own expiry.
    effects().AddUserEffect(SPARKLES, false, end + 60000);
    effects().AddPetEffect(SPARKLES, end + 60000);
    for (const Ref<GameObject>& body :
         {Ref<GameObject>(Pet(OTHER_ACTOR, OWN_PET + 1)), Ref<GameObject>(Robot(OTHER_ACTOR))}) {
        // Pets and robots have their own behaviour classes for the same item, and the body's type
        // decides which one fits.
        if (As<PetAvatar>(body)) {
            body->AddBehavior(New<PetZozozaVadmParticlesBehavior>(mItem, end));
        } else {
            body->AddBehavior(New<ZozozaVadmParticlesBehavior>(mItem, end));
        }
        RunPastTheEnd(body);
        EXPECT_EQ(effects().GetPetEffect(SPARKLES)->userTotal, 1) << body->name;
        EXPECT_EQ(effects().GetUserEffect(SPARKLES)->userTotal, 1) << body->name;
        body->Dispose();
    }

    // The counterpart to the loop above: the same item and behaviour class on a robot that differs
    // only in its owner, 7 instead of 8.
    const Ref<RobotAvatar> own = Robot(OWN_ACTOR);
    own->AddBehavior(New<ZozozaVadmParticlesBehavior>(mItem, end));
    RunPastTheEnd(own);
    // The behaviour ended a minute before the time noted in the list, and the entry still went, so
    // the two need not have the same end.
    EXPECT_EQ(effects().GetUserEffect(SPARKLES)->userTotal, 0) << "the own robot's effect is over";
    EXPECT_EQ(effects().GetPetEffect(SPARKLES)->userTotal, 1) << "the own pet's runs on";
    own->Dispose();
}

}  // namespace
}  // namespace tl
