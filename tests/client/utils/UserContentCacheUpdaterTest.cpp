/*
 * Checks how creation records that are updated or deleted reach the signed-in user's cached
 * collections and the two static signals that announce them. The fixture puts a fresh user into
 * the global GameModels::pUser and subscribes to both signals, which fill two vectors. A test
 * seeds the cache, passes a record to the updater, then compares the cached object, the creation
 * counts and the announced records. The last test needs no user and maps record types to their
 * content groups.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr int32_t CACHE_TEST_PLAYER = 42;

// Replaces global state around a test: the current user and the subscriptions to the static
// signals. Both outlive a test, so whatever SetUp changes has to be undone in TearDown.
class UserContentCacheUpdaterTest : public testing::Test {
protected:
    void SetUp() override {
        mPreviousUser = GameModels::pUser;
        // Id 42 and region "ca" equal the defaults of record(), so a record built without further
        // arguments counts as this user's own in the right region.
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->ActorId = CACHE_TEST_PLAYER;
        GameModels::pUser->Country = "ca";
        UserContentCacheUpdater::ContentChanged->add(mOnChanged);
        UserContentCacheUpdater::ContentDeleted->add(mOnDeleted);
    }
    void TearDown() override {
        // The slots capture this and the signals are static, so a slot left subscribed would write
        // into a destroyed fixture on the next signal.
        UserContentCacheUpdater::ContentChanged->remove(mOnChanged);
        UserContentCacheUpdater::ContentDeleted->remove(mOnDeleted);
        GameModels::pUser = mPreviousUser;
    }
    // Builds a record of the wanted type that matches the user unless an argument says otherwise.
    // A test therefore passes an owner or region just where the mismatch is the point.
    template <class Record>
    Ref<Record> record(int32_t id, int32_t owner = CACHE_TEST_PLAYER, const char* region = "ca", double likes = 3) {
        auto made = New<Record>();
        made->ContentId = id;
        made->OwnerId = owner;
        made->ContentSocialRegion = region;
        made->Stats->SetKeyValue("Likes", likes);
        return made;
    }

    std::vector<Ref<UserContentValueObject>> mChanged;
    std::vector<Ref<UserContentValueObject>> mDeleted;
    // Kept as a member because remove() in TearDown has to be given the same slot that add()
    // received.
    UserContentCacheUpdater::ContentSignal::Slot mOnChanged = [this](const Ref<UserContentValueObject>& content) {
        mChanged.push_back(content);
    };
    UserContentCacheUpdater::ContentSignal::Slot mOnDeleted = [this](const Ref<UserContentValueObject>& content) {
        mDeleted.push_back(content);
    };
    // Holds the user that was current before the test, so that it stays referenced and can be put
    // back.
    Ref<UserModel> mPreviousUser;
};

TEST_F(UserContentCacheUpdaterTest, OwnRobotUpdateChangesTheCachedCopy) {
    auto cached = record<UserVehicleValueObject>(7);
    // The arriving record has no "Uses" entry, so this 9 tells a merge from a replacement: it
    // survives when values are copied into the cached record, and would vanish if the record were
    // swapped.
    cached->Stats->SetKeyValue("Uses", 9);
    GameModels::pUser->Content->Vehicles->AddOrUpdate(cached);
    auto arriving = record<UserVehicleValueObject>(7, CACHE_TEST_PLAYER, "ca", 4.7);
    UserContentCacheUpdater::UpdateUserContentValueObject(arriving);
    // Likes of 4.7 read back as 4, so the fraction is cut off and not rounded up to 5.
    EXPECT_EQ(cached->Stats->GetValue("Likes"), 4);
    EXPECT_EQ(cached->Stats->GetValue("Uses"), 9);
    ASSERT_EQ(mChanged.size(), 1u);
    // Listeners get the cached object with its merged statistics, not the record that arrived.
    EXPECT_EQ(mChanged[0], cached);

    // The cached object can itself be the argument, which makes the source and the target of the
    // merge the same record.
    UserContentCacheUpdater::UpdateUserContentValueObject(cached);
    EXPECT_EQ(mChanged.back(), cached);
}

TEST_F(UserContentCacheUpdaterTest, OtherPlayersAndOtherRegionsLeaveTheCacheAlone) {
    auto cached = record<UserVehicleValueObject>(7);
    GameModels::pUser->Content->Vehicles->AddOrUpdate(cached);
    // Both records share id 7 with the cached one and carry 10 likes, so a match by id alone would
    // show up as 10 in place of 3. The first differs in owner, the second in region.
    auto foreign = record<UserVehicleValueObject>(7, 99, "ca", 10);
    UserContentCacheUpdater::UpdateUserContentValueObject(foreign);
    auto elsewhere = record<UserVehicleValueObject>(7, CACHE_TEST_PLAYER, "us", 10);
    UserContentCacheUpdater::UpdateUserContentValueObject(elsewhere);
    UserContentCacheUpdater::DeleteUserContentValueObject(elsewhere);
    EXPECT_EQ(cached->Stats->GetValue("Likes"), 3);
    EXPECT_EQ(GameModels::pUser->Content->Vehicles->Get(7), cached);
    // Announcing does not depend on a cache match: with no cached copy to report, the signals
    // carry the very records that were passed in, in call order.
    EXPECT_EQ(mChanged, (std::vector<Ref<UserContentValueObject>>{foreign, elsewhere}));
    EXPECT_EQ(mDeleted, (std::vector<Ref<UserContentValueObject>>{elsewhere}));
    // A null record is announced too, which takes the count from 2 to 3, so listeners must be
    // ready to receive null.
    UserContentCacheUpdater::UpdateUserContentValueObject(nullptr);
    EXPECT_EQ(mChanged.size(), 3u);
}

TEST_F(UserContentCacheUpdaterTest, DeletionUpdatesListsAndCounts) {
    auto& content = GameModels::pUser->Content;
    const int32_t worlds = ContentGroup::CONTENT_GROUP_LEVEL->value;
    content->SetCreatedContentOf(worlds, 1);
    // This world was never put into a list, yet its deletion lowers the count from 1 to 0, and a
    // count of 0 reads as having no created content.
    UserContentCacheUpdater::DeleteUserContentValueObject(record<UserArenaValueObject>(3));
    EXPECT_FALSE(content->HasCreatedContentOf(worlds));

    // The photo is both listed and counted, so deletion has two effects here: the lookup by id 5
    // gives null and the count drops from 2 to 1.
    auto photo = record<UserPhotoValueObject>(5);
    content->Photos->AddOrUpdate(photo);
    content->SetCreatedContentOf(ContentGroup::CONTENT_GROUP_PHOTO->value, 2);
    UserContentCacheUpdater::DeleteUserContentValueObject(photo);
    EXPECT_EQ(content->Photos->Get(5), nullptr);
    EXPECT_EQ(content->GetCreatedContentCountOf(ContentGroup::CONTENT_GROUP_PHOTO->value), 1);
    EXPECT_EQ(mDeleted.size(), 2u);
}

// The group follows from the record's type, except for prefabs, where a field of the record
// decides.
TEST(ContentGroupTest, GroupsOfCreationRecords) {
    EXPECT_EQ(ContentGroup::GetByContent(New<UserHomeValueObject>()), ContentGroup::CONTENT_GROUP_HOME);
    EXPECT_EQ(ContentGroup::GetByContent(New<UserArenaValueObject>()), ContentGroup::CONTENT_GROUP_LEVEL);
    EXPECT_EQ(ContentGroup::GetByContent(New<UserVehicleValueObject>()), ContentGroup::CONTENT_GROUP_VEHICLE);
    auto prefab = New<UserPrefabValueObject>();
    EXPECT_EQ(ContentGroup::GetByContent(prefab), ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB);
    // The same object changes group with this field: as created it is a vehicle prefab, and with 2
    // it is a level prefab.
    prefab->ActualContentGroup = 2;
    EXPECT_EQ(ContentGroup::GetByContent(prefab), ContentGroup::CONTENT_GROUP_LEVEL_PREFAB);
    EXPECT_EQ(ContentGroup::GetByContent(New<UserBlockPaintingValueObject>()),
              ContentGroup::CONTENT_GROUP_BLOCK_PAINTING);
    // The base record type belongs to no group and gives null, so callers have to check the result
    // before reading its value.
    EXPECT_EQ(ContentGroup::GetByContent(New<UserContentValueObject>()), nullptr);
}

}  // namespace
}  // namespace tl
