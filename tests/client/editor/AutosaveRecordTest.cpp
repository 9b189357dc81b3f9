// The autosave record: what it keeps of a creation, and the records it refuses.
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "client/commonui/popups/UserContentBackupRecoveryWarningPopup.h"
#include "client/managers/usercontent/UserContentBackupRecovery.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl {
namespace {

// Holds a zero in the middle and a value above 127, so a payload treated as text or as signed
// bytes would not come back equal.
const Bytes PAYLOAD = {1, 2, 3, 250, 0, 7};

TEST(AutosaveRecordTest, AWorldComesBackWithItsNameIdsLayoutAndPayload) {
    test::LoadStarterBlocks();
    Ref<UserArenaValueObject> world = UserArenaValueObject::GetEmpty();
    world->ContentName = "Sky castle";
    world->ContentId = 812;
    world->ContentVersion = 4;
    world->LayoutId = "world_layout_02";
    // The owner is passed as its own argument and not set on the world. It comes back as OwnerId
    // 3301 below.
    const Bytes record = UserContentBackupRecovery::WriteRecord(*world, 3301, PAYLOAD);
    Bytes payload;
    const Ref<UserContentValueObject> back = UserContentBackupRecovery::ReadRecord(record, payload);
    // ReadRecord returns the common base type, so the cast proves that the kind stored in the
    // record chose the class.
    ASSERT_TRUE(As<UserArenaValueObject>(back));
    EXPECT_EQ(back->ContentName, "Sky castle");
    EXPECT_EQ(back->ContentId, 812);
    EXPECT_EQ(back->ContentVersion, 4);
    EXPECT_EQ(back->OwnerId, 3301);
    EXPECT_EQ(back->LayoutId, "world_layout_02");
    EXPECT_EQ(payload, PAYLOAD);
    EXPECT_EQ(UserContentBackupRecoveryWarningPopup::TitleKeyFor(back), "KT_RESTORE_AUTOSAVE_TITLE_WORLD");
}

TEST(AutosaveRecordTest, ARecordOfAnotherVersionOrKindOrCutShortIsRefused) {
    // Writes the fields by hand in the order in which ReadRecord takes them, then compresses the
    // whole. A change to the record layout has to be made here as well.
    auto record = [](int32_t version, int32_t group, bool cut) {
        ByteArray bytes;
        bytes.writeInt(version);
        bytes.writeInt(group);
        bytes.writeInt(-1);
        bytes.writeInt(0);
        bytes.writeInt(9);
        bytes.writeUTF("name");
        bytes.writeUTF("world_layout_01");
        // This is the payload length. With cut set it promises 100 bytes and none follow;
        // otherwise it is 0, which is a valid empty payload.
        bytes.writeInt(cut ? 100 : 0);
        bytes.compress();
        return bytes.takeBytes();
    };
    const int32_t world = ContentGroup::CONTENT_GROUP_LEVEL->value;
    Bytes payload;
    // The accepted record comes first, so each refusal of a built record below is due to the one
    // argument that differs.
    EXPECT_TRUE(UserContentBackupRecovery::ReadRecord(record(1, world, false), payload));
    EXPECT_FALSE(UserContentBackupRecovery::ReadRecord(record(2, world, false), payload));
    EXPECT_FALSE(UserContentBackupRecovery::ReadRecord(record(1, 7, false), payload));
    EXPECT_FALSE(UserContentBackupRecovery::ReadRecord(record(1, world, true), payload));
    // Bytes that are no compressed record at all are refused with null as well, not with an
    // exception.
    EXPECT_FALSE(UserContentBackupRecovery::ReadRecord(Bytes{1, 2, 3}, payload));
}

}  // namespace
}  // namespace tl
