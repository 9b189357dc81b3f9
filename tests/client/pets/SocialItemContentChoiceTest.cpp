// The creation that a placed social item shows (a content sign, a world portal): one that the player chose beforehand
// for sharing is linked at once, with its numbers, and only by the first step that asks for a creation.
#include <gtest/gtest.h>

#include <string>

#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/process/specific/ProcessZozozaVadmUsage.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

// One kind of creation with the numbers its link has to carry. A value of -1 stands for a number
// that does not apply to the kind and has to stay unset, such as the plays of a pet.
struct LinkedCase {
    const char* what;
    Ref<UserContentValueObject> content;
    int32_t group;
    int32_t gameMode;
    int32_t plays;
    int32_t petActions;
};

// Fills in what the kinds share and hands the same object back. Each creation gets all four
// statistics, also those its kind does not use, so the cases can show that a world's pet actions
// are left out although they are there. The four values differ, so a mix-up between them is
// noticed.
Ref<UserContentValueObject> Creation(Ref<UserContentValueObject> content, int32_t id) {
    content->ContentId = id;
    content->ContentName = "Sky Castle";
    content->ContentSocialRegion = "us";
    content->ContentVersion = 3;
    content->Stats = New<KeyValueCollection>(true);
    content->Stats->SetKeyValue("Likes", 7);
    content->Stats->SetKeyValue("Comments", 2);
    content->Stats->SetKeyValue("TotalGamesPlayed", 11);
    content->Stats->SetKeyValue("PetActions", 5);
    return content;
}

Ref<UserContentValueObject> World(int32_t gameMode) {
    auto world = New<UserArenaValueObject>();
    world->RelatedGameMode = gameMode;
    return Creation(world, 42);
}

// A home has a game mode of its own, 10, and its group differs from a world's, so the two cannot
// be taken for each other.
Ref<UserContentValueObject> Home() {
    auto home = New<UserHomeValueObject>();
    home->RelatedGameMode = 10;
    return Creation(home, 43);
}

class SocialItemContentChoiceTest : public testing::Test {
protected:
    // The chosen creation lies in the session shared by the whole program. Clearing it keeps a
    // test that stopped early from handing its creation to the next one.
    void TearDown() override { UserSessionHelper::pGame->pToShareContent = nullptr; }

    Ref<ZozozaVadmCatalogItemValueObject> sign = New<ZozozaVadmCatalogItemValueObject>();
};

TEST_F(SocialItemContentChoiceTest, ACreationChosenBeforehandIsLinkedAtOnceWithItsNumbers) {
    const LinkedCase cases[] = {
        {"a world", World(3), 3, 3, 11, -1},
        {"a home", Home(), 7, 10, 11, -1},
        {"a pet", Creation(New<UserPetValueObject>(), 44), 6, -1, -1, 5},
    };
    for (const LinkedCase& each : cases) {
        SCOPED_TRACE(each.what);
        // The creation has to be set before the step is built, because the constructor is what
        // takes it.
        UserSessionHelper::pGame->pToShareContent = each.content;
        auto record = New<BaseVoxelMeshValueObject>();
        auto step = New<ProcessChooseContent>(sign, record, ProcessChooseContent::CONTENT_ALL);
        // This is checked before execute: building the step alone has to empty the shared slot.
        EXPECT_FALSE(UserSessionHelper::pGame->pToShareContent) << "the shared creation is taken once";
        bool finished = false;
        // The callback has to run within execute itself. No frame or input follows that could
        // finish the step later.
        step->execute([&finished](const Ref<IProcess>&) { finished = true; });
        EXPECT_TRUE(finished) << "no menu opens for a creation chosen beforehand";
        // The reference points into the record, which stays alive for the rest of this round of
        // the loop.
        const MeshExtraData& linked = *record->ExtraData;
        EXPECT_EQ(linked.pContentId, each.content->ContentId);
        EXPECT_EQ(linked.pContentName, "Sky Castle");
        EXPECT_EQ(linked.pContentCountry, "us");
        EXPECT_EQ(linked.pContentVersion, 3);
        EXPECT_EQ(linked.pContentLikes, 7);
        EXPECT_EQ(linked.pContentComments, 2);
        EXPECT_EQ(linked.pContentGroup, each.group);
        EXPECT_EQ(linked.pGameMode, each.gameMode);
        EXPECT_EQ(linked.pContentPlays, each.plays);
        EXPECT_EQ(linked.pPetActions, each.petActions);
        // The placed item's record of the creation is of its kind again.
        const Ref<UserContentValueObject> shown = linked.ToUserContentValueObject();
        // On dereferenced objects typeid compares the actual classes, so a home that came back as
        // a plain world would fail.
        EXPECT_EQ(typeid(*shown), typeid(*each.content));
    }
}

TEST_F(SocialItemContentChoiceTest, OnlyTheFirstStepThatAsksForACreationTakesTheOneChosenBeforehand) {
    UserSessionHelper::pGame->pToShareContent = World(3);
    auto record = New<BaseVoxelMeshValueObject>();
    auto content = New<ProcessChooseContent>(sign, record, ProcessChooseContent::CONTENT_ALL);
    // The order of the two constructions decides the outcome: the first step has already taken the
    // world, so this one finds the slot empty.
    auto world = New<ProcessChooseContent>(sign, record, ProcessChooseContent::CONTENT_LEVEL);
    bool finished = false;
    content->execute([&finished](const Ref<IProcess>&) { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(record->ExtraData->pContentId, 42);
    // The second step was built with the same record, yet the creation linked there by the first
    // does not count as its own choice.
    EXPECT_FALSE(world->done()) << "the second step has nothing chosen and waits for the player's choice";
    // The step is still waiting, so it is ended by hand.
    world->dispose();
}

}  // namespace
}  // namespace tl
