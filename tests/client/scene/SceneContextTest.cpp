/*
 * Drives a bare BaseSceneContext, with no play scene around it, and checks its effect on the
 * player model, the popup manager and its own invite queue. The fixture puts a new user in the
 * global slot and records the value of each action announced through ANY_ACTION. The user, the
 * popups and the session helper are shared by the whole process, so state left there by one test
 * would reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

class SceneContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameModels::pUser = New<UserModel>();
        UserSessionHelper::pGame->pLevel->Clean();
        mObserver = GameAction::Observer(
            [this](const Ref<GameAction>& action, const Value&) { mActions.push_back(action->Value); });
        GameAction::ANY_ACTION->add(mObserver);
    }
    void TearDown() override {
        // The observer captures this fixture, so it has to be gone before the fixture is. Removing
        // it first also keeps actions sent during disposal out of the record.
        GameAction::ANY_ACTION->remove(mObserver);
        // Disposed while the user is still set. The invite test has already disposed the context
        // by then, so a second call has to be harmless.
        mContext->Dispose();
        GameModels::pUser = nullptr;
    }
    // Built with the fixture, before SetUp runs, so its constructor cannot count on this test's
    // user.
    Ref<BaseSceneContext> mContext = New<BaseSceneContext>();
    std::vector<std::string> mActions;
    GameAction::Observer mObserver;
};

TEST_F(SceneContextTest, AnOwnedSocialItemWithoutLimitsIsUsedAtOnce) {
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->Id = "confetti";
    GameModels::pUser->Inventory->AddItem("confetti", 1, InventoryModel::TYPE_PERMANENT);
    mContext->UseOrBuyGameContent(item);
    // Counts one action instead of comparing the whole list, so other actions may be sent as well,
    // but a second use would fail.
    EXPECT_EQ(std::count(mActions.begin(), mActions.end(), "USE_SOCIAL_ITEM"), 1);
}

TEST_F(SceneContextTest, AnItemThatOnlyVipsBuyLeadsToItsBuyQuestion) {
    // Only the VIP members' exclusive content is shown without being sold: an item with a VIP buy rule is asked
    // about, so that a VIP buys it and anyone else hears why not.
    auto item = New<BaseCatalogItemValueObject>();
    item->LoadFromObject(Value::MakeMap({{"Id", Value("body_royal_hover")},
                                         {"Purchasable", Value(true)},
                                         {"BuyCost", Value("soft:2000")},
                                         {"BuyRules", Value("vip")}}));
    // Guards the setup: without the VIP rule read from BuyRules, the test would pass for an
    // ordinary item.
    ASSERT_TRUE(item->IsVip());
    // The manager must be free beforehand, or its being busy afterwards would prove nothing about
    // the call.
    ASSERT_TRUE(PopupManager::GetInstance()->IsAvailable());
    mContext->UseOrBuyGameContent(item);
    EXPECT_FALSE(PopupManager::GetInstance()->IsAvailable()) << "the buy question is asked for";
    PopupManager::GetInstance()->RemoveAll();
}

TEST_F(SceneContextTest, InvitesQueueOnceAndStartOneJoinWhichDisposalEnds) {
    mContext->InviteToSceneSingle("friend-1");
    mContext->InviteToSceneSingle("friend-1");
    // "friend-1" now arrives for the third time and is still queued once; only "friend-2" is
    // added, behind it.
    mContext->InviteToScene({"friend-1", "friend-2"});
    EXPECT_EQ(mContext->inviteQueue(), (std::vector<std::string>{"friend-1", "friend-2"}));
    EXPECT_TRUE(mContext->isJoining());
    mContext->Dispose();
    EXPECT_FALSE(mContext->isJoining());
    EXPECT_EQ(mContext->inviteQueue().size(), 2u);  // queued invites wait for the next room
}

TEST_F(SceneContextTest, TheSharedDefaultsAnswerAsTheBaseDoes) {
    EXPECT_EQ(mContext->availableSocialActions(), 14);
    EXPECT_FALSE(mContext->UseActivityBar());
    EXPECT_FALSE(mContext->hasAnyContentPendingToSave());
    EXPECT_TRUE(mContext->changeRobotAvailable());
    EXPECT_EQ(mContext->GetMinimumHeightVoxel(), -1);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(SceneContextTest, OutsideAPlaySceneAPetIsOnlySelectedOrUnselected) {
    auto pet = New<UserPetValueObject>();
    pet->ContentId = 5;
    mContext->AddOrRemovePet(pet);
    EXPECT_EQ(GameModels::pUser->Session->Pet->selectedPet(), pet);
    // A different object with the same ContentId: the second call unselects the pet, so the match
    // is made by id and not by identity.
    auto samePet = New<UserPetValueObject>();
    samePet->ContentId = 5;
    mContext->AddOrRemovePet(samePet);
    EXPECT_FALSE(GameModels::pUser->Session->Pet->selectedPet());
}

}  // namespace
}  // namespace tl
