// The editors' item bar as the guided tutorial asks it for an entry to point at: an entry of a kind other than the
// selected one, found in the bar or added from the items the player owns, and none for a kind the player lacks.
#include <gtest/gtest.h>

#include "ToolsSceneFixture.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

class ItemBarEntriesTest : public test::ToolsSceneFixture {
protected:
    static ClassOf<Object> Blocks() { return ClassOf<Object>::Of<BaseBlockCatalogItemValueObject>(); }
};

TEST_F(ItemBarEntriesTest, AnUnselectedBlockIsAddedOnceFromTheOwnedBlocksAndFoundAfterwards) {
    const Ref<BaseItemSelectorItemData> selected = bar->selectedItem();
    ASSERT_TRUE(selected);
    const size_t before = bar->entries().size();
    const Ref<BaseItemSelectorItemData> added = bar->GetOrAddNonSelectedItemByClass(Blocks());
    ASSERT_TRUE(added);
    EXPECT_NE(added, selected);
    const auto block = As<BaseBlockCatalogItemValueObject>(added->pData);
    ASSERT_TRUE(block);
    EXPECT_TRUE(GameModels::PlayerOwns(block->Id));
    EXPECT_EQ(bar->entries().size(), before + 1);
    EXPECT_EQ(bar->selectedItem(), selected) << "the added entry is not selected";
    EXPECT_EQ(bar->GetOrAddNonSelectedItemByClass(Blocks()), added) << "the second question finds it";
    EXPECT_EQ(bar->entries().size(), before + 1);
}

TEST_F(ItemBarEntriesTest, AKindThePlayerHasNoneOfGivesNothingAndAddsNothing) {
    const size_t before = bar->entries().size();
    EXPECT_FALSE(bar->GetOrAddNonSelectedItemByClass(ClassOf<Object>::Of<WorldItemCatalogItemValueObject>()));
    EXPECT_EQ(bar->entries().size(), before);
}

}  // namespace
}  // namespace tl
