/*
 * Checks the lookups that lead to a content group from a category id, a number, a catalogue name
 * or a user record. A lookup that finds nothing gives a null group, and the tests fix that edge as
 * firmly as the matches.
 */
#include <gtest/gtest.h>

#include "client/online/services/content/ContentGroup.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

TEST(ContentGroupTest, CreationSlotsOfTheChoiceOverlayNameTheirGroup) {
    // The table holds addresses of the shared groups, so the comparison is with the very object
    // and not with an equal one.
    const std::pair<const char*, const Ref<ContentGroup>*> cases[] = {
        {"choice_overlay_build_new_world", &ContentGroup::CONTENT_GROUP_LEVEL},
        {"choice_overlay_game_content_use_new_robot", &ContentGroup::CONTENT_GROUP_VEHICLE},
        {"choice_overlay_build_new_robot_part", &ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB},
        {"choice_overlay_game_content_use_new_prefab", &ContentGroup::CONTENT_GROUP_LEVEL_PREFAB},
    };
    for (const auto& [category, group] : cases) {
        EXPECT_EQ(ContentGroup::GetByCategoryId(category), *group) << category;
    }
    EXPECT_FALSE(ContentGroup::GetByCategoryId("choice_overlay_shop_pets")) << "pets have no creation slot";
    EXPECT_FALSE(ContentGroup::GetByCategoryId(""));
}

// Walks the whole valid range from 0 to 8 and then tries the neighbours on both sides, -1 and 9.
TEST(ContentGroupTest, OnlyTheNineNumbersAndTheCataloguesNamesFindAGroup) {
    for (int32_t value = 0; value <= 8; ++value) {
        const Ref<ContentGroup> group = ContentGroup::GetByValue(value);
        ASSERT_TRUE(group) << value;
        EXPECT_EQ(group->value, value);
    }
    // Zero is a group of its own, so callers can't use it to mean that nothing was found; that
    // case is the null reference.
    EXPECT_EQ(ContentGroup::GetByValue(0), ContentGroup::CONTENT_GROUP_ANY);
    EXPECT_FALSE(ContentGroup::GetByValue(-1));
    EXPECT_FALSE(ContentGroup::GetByValue(9));
    EXPECT_EQ(ContentGroup::GetByStringName("TYPE_KESTRIMO_PART"), ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB);
    EXPECT_EQ(ContentGroup::GetByStringName("TYPE_ARENA"), ContentGroup::CONTENT_GROUP_LEVEL);
    EXPECT_FALSE(ContentGroup::GetByStringName("TYPE_BLOCK_PAINTING")) << "the paintings have no catalogue name";
    EXPECT_FALSE(ContentGroup::GetByStringName(""));
    EXPECT_EQ(ContentGroup::CONTENT_GROUP_LEVEL->pluralName, "KT_ARENAS");
}

TEST(ContentGroupTest, TheContentTypeOfARecordTellsAHomeFromAWorldAndBothPrefabsApart) {
    auto worldPrefab = New<UserPrefabValueObject>();
    // Both kinds of prefab share one record type, so this number alone separates them: 2 belongs
    // to a world and 0 to a robot.
    worldPrefab->ActualContentGroup = 2;
    auto robotPart = New<UserPrefabValueObject>();
    robotPart->ActualContentGroup = 0;
    EXPECT_EQ(ContentGroup::GetContentTypeByValueObject(New<UserHomeValueObject>()), "home");
    EXPECT_EQ(ContentGroup::GetContentTypeByValueObject(New<UserArenaValueObject>()), "level");
    EXPECT_EQ(ContentGroup::GetContentTypeByValueObject(worldPrefab), "prefab");
    EXPECT_EQ(ContentGroup::GetByContent(robotPart), ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB);
    EXPECT_EQ(ContentGroup::GetContentTypeByValueObject(New<UserBlockPaintingValueObject>()), "blockpainting");
    // A record of the plain base type has no kind, and the answer is empty rather than a default
    // name.
    EXPECT_FALSE(ContentGroup::GetContentTypeByValueObject(New<UserContentValueObject>()));
    // The group for any content stands for no single kind, so it has neither transaction data nor
    // a limit that could be reached.
    EXPECT_FALSE(ContentGroup::CONTENT_GROUP_ANY->GetTransactionData());
    EXPECT_FALSE(ContentGroup::CONTENT_GROUP_ANY->HasReachedMaxAllowedContentType());
}

}  // namespace
}  // namespace tl
