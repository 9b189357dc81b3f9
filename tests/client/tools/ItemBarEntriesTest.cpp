// The editors' item bar as the guided tutorial asks it for an entry to point at: an entry of a kind other than the
// selected one, found in the bar or added from the items the player owns, and none for a kind the player lacks.
// The entries that come along: a world music brings the music that plays nothing, an item its related item when the
// player owns it, and a world with music opens with its music and then the music that plays nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "ToolsSceneFixture.h"
#include "base/ByteArray.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

// Adds entries to the fixture's bar and reads back which ones came along, and asks a second bar
// what it would open with for a given world. Results are mostly compared as catalogue ids in bar
// order. Two shared states steer the answers: the user's inventory decides what is owned, and the
// session's current content is the world being edited. That content is static, so it has to be
// cleared after use.
constexpr const char* HAPPY_MUSIC = "music_happy_hop";
constexpr const char* STROLL_MUSIC = "music_sunny_stroll";
constexpr const char* NO_MUSIC = "music_none";
// The number by which a world refers to the music named by HAPPY_MUSIC; both must match the same
// record in worldMusic.json. The row without music uses 0.
constexpr int32_t HAPPY_MUSIC_UNIQUE_ID = 1;
constexpr const char* PARKOUR_START = "world_item_parkour_start";
constexpr const char* PARKOUR_END = "world_item_parkour_end";
// Gives the stored entry a colour to carry; the tests here compare ids only and do not read it
// back.
constexpr uint32_t STORED_COLOUR = 0x336699;

// A template because the catalogues passed in are of different types; they need only have
// LoadFromObject in common.
template <class Catalog>
void LoadCatalogue(const Catalog& catalog, const std::string& file) {
    std::ifstream in("content/catalogues/" + file);
    std::stringstream text;
    text << in.rdbuf();
    catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
}

/// The bar with the entries it opens with for the content being edited in reach.
class OpeningBar final : public EditorBaseItemSelector {
public:
    using EditorBaseItemSelector::savedValues;
};

// SetUp loads the music and item catalogues on top of what the base fixture provides, since the
// entries are made from their records.
class ItemBarEntriesTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        LoadCatalogue(CatalogsModel::pWorldMusicCatalog, "worldMusic.json");
        LoadCatalogue(CatalogsModel::pWorldItemsCatalog, "worldItems.json");
    }

    void TearDown() override {
        // Done here as well as at the end of the last test, because a failed ASSERT leaves that
        // test early and its world would otherwise stay in the static session.
        UserSessionHelper::pEditor->pCurrentContent = nullptr;
        test::ToolsSceneFixture::TearDown();
    }

    static ClassOf<Object> Blocks() { return ClassOf<Object>::Of<BaseBlockCatalogItemValueObject>(); }

    template <class Catalog>
    static Ref<BaseItemSelectorItemData> EntryOf(const std::string& id, const Ref<Catalog>& catalog) {
        const Ref<BaseCatalogItemValueObject> item = catalog->GetBaseValueObject(id);
        // An unknown id is reported but does not stop the test, as a function that returns a value
        // cannot use ASSERT.
        EXPECT_TRUE(item) << id;
        return New<BaseItemSelectorItemData>(item);
    }

    /// The catalogue ids of the bar's entries, in bar order.
    static std::vector<std::string> IdsOf(const std::vector<Ref<BaseItemSelectorItemData>>& entries) {
        // An entry that holds no catalogue item becomes "?" and is not skipped, so the positions
        // stay those of the bar and a comparison shows where it stands.
        std::vector<std::string> ids;
        for (const Ref<BaseItemSelectorItemData>& entry : entries) {
            const auto item = As<BaseCatalogItemValueObject>(entry->pData);
            ids.push_back(item ? item->Id : "?");
        }
        return ids;
    }

    /// A stored bar of one stone block in a colour of its own.
    static Bytes StoredBar() {
        // The order and width of these writes are the stored format, and savedValues() reads them
        // back: 1 + 2 + 1 + 4 + 1 + 4 = 13 bytes. Leaving out or widening one shifts all that
        // follow.
        ByteArray bytes;
        bytes.writeByte(1);
        bytes.writeShort(1);
        bytes.writeByte(CatalogSpace::CATALOG_SPACE_BLOCK.Value);
        bytes.writeInt(test::STONE_BLOCK);
        bytes.writeByte(1);
        bytes.writeUnsignedInt(STORED_COLOUR);
        return bytes.takeBytes();
    }
};

TEST_F(ItemBarEntriesTest, AnUnselectedBlockIsAddedOnceFromTheOwnedBlocksAndFoundAfterwards) {
    const Ref<BaseItemSelectorItemData> selected = bar->selectedItem();
    ASSERT_TRUE(selected);
    const size_t before = bar->entries().size();
    // The first question finds no other block in the bar, so it has to add one; the size checks
    // below show exactly one more entry.
    const Ref<BaseItemSelectorItemData> added = bar->GetOrAddNonSelectedItemByClass(Blocks());
    ASSERT_TRUE(added);
    EXPECT_NE(added, selected);
    const auto block = As<BaseBlockCatalogItemValueObject>(added->pData);
    ASSERT_TRUE(block);
    EXPECT_TRUE(GameModels::PlayerOwns(block->Id));
    EXPECT_EQ(bar->entries().size(), before + 1);
    EXPECT_EQ(bar->selectedItem(), selected) << "the added entry is not selected";
    // The same entry object must come back, not merely an equal one, and the bar must not grow
    // again.
    EXPECT_EQ(bar->GetOrAddNonSelectedItemByClass(Blocks()), added) << "the second question finds it";
    EXPECT_EQ(bar->entries().size(), before + 1);
}

TEST_F(ItemBarEntriesTest, AKindThePlayerHasNoneOfGivesNothingAndAddsNothing) {
    const size_t before = bar->entries().size();
    // The world item catalogue is loaded, so the empty answer comes from what the player owns and
    // not from a lack of known items.
    EXPECT_FALSE(bar->GetOrAddNonSelectedItemByClass(ClassOf<Object>::Of<WorldItemCatalogItemValueObject>()));
    EXPECT_EQ(bar->entries().size(), before);
}

TEST_F(ItemBarEntriesTest, AMusicComesWithTheMusicThatPlaysNothingWhichStaysOnce) {
    const auto& music = CatalogsModel::pWorldMusicCatalog;
    bar->AddOrSelect(EntryOf(HAPPY_MUSIC, music));
    std::vector<std::string> ids = IdsOf(bar->entries());
    // Stops the test before the first two ids are read by index.
    ASSERT_GE(ids.size(), 2U);
    EXPECT_EQ(ids[0], HAPPY_MUSIC) << "the music first, selected";
    EXPECT_EQ(ids[1], NO_MUSIC) << "the way back to no music beside it";
    EXPECT_EQ(IdsOf({bar->selectedItem()}).front(), HAPPY_MUSIC);

    // The bar already holds the silent music from the first addition, so this one must find it and
    // not add another.
    bar->AddOrSelect(EntryOf(STROLL_MUSIC, music));
    ids = IdsOf(bar->entries());
    EXPECT_EQ(ids.front(), STROLL_MUSIC);
    EXPECT_EQ(std::ranges::count(ids, std::string(NO_MUSIC)), 1) << "the music that plays nothing is there once";
}

TEST_F(ItemBarEntriesTest, AnItemBringsItsRelatedItemOnlyWhenThePlayerOwnsIt) {
    const auto& items = CatalogsModel::pWorldItemsCatalog;
    bar->AddOrSelect(EntryOf(PARKOUR_START, items));
    std::vector<std::string> ids = IdsOf(bar->entries());
    EXPECT_EQ(ids.front(), PARKOUR_START);
    EXPECT_EQ(std::ranges::count(ids, std::string(PARKOUR_END)), 0) << "the player has no finish line";

    // Only the start is given to the player. The finish line is put in the bar by the test itself,
    // which needs no ownership; what is tested is the item that comes with it.
    GameModels::pUser->Inventory->AddItem(PARKOUR_START);
    bar->AddOrSelect(EntryOf(PARKOUR_END, items));
    ids = IdsOf(bar->entries());
    EXPECT_EQ(ids.front(), PARKOUR_END) << "the finish line first, selected";
    EXPECT_EQ(IdsOf({bar->selectedItem()}).front(), PARKOUR_END);
    // The start is still in the bar from the first half, so a count of one shows that bringing it
    // along adds no second.
    EXPECT_EQ(std::ranges::count(ids, std::string(PARKOUR_START)), 1) << "its start, owned, is in the bar once";
}

TEST_F(ItemBarEntriesTest, AWorldWithMusicOpensWithItsMusicThenTheMusicThatPlaysNothingThenItsStoredBar) {
    struct Row {
        const char* name;
        int32_t music;
        bool storedBar;
        bool official;
        std::optional<std::vector<std::string>> opensWith;
    };
    // The stored bar holds the block's tile id while IdsOf() gives catalogue ids, so the expected
    // id is looked up from the tile id.
    const std::string stone = CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(test::STONE_BLOCK)->Id;
    // An absent list means that savedValues() must give nothing at all, which differs from an
    // empty bar. The last row has both music and a stored bar, so only the official mark can
    // account for its missing list.
    const std::vector<Row> rows{
        {"music and a stored bar", HAPPY_MUSIC_UNIQUE_ID, true, false,
         std::vector<std::string>{HAPPY_MUSIC, NO_MUSIC, stone}},
        {"music alone", HAPPY_MUSIC_UNIQUE_ID, false, false, std::vector<std::string>{HAPPY_MUSIC, NO_MUSIC}},
        {"no music", 0, true, false, std::vector<std::string>{stone}},
        {"an official world", HAPPY_MUSIC_UNIQUE_ID, true, true, std::nullopt},
    };
    // One bar answers for all rows, so its answer must follow the current content and not an
    // earlier row.
    const auto opening = New<OpeningBar>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto world = New<UserArenaValueObject>();
        world->WorldMusicId = row.music;
        world->OfficalWorldMarker = row.official;
        if (row.storedBar) {
            world->ItemSelectorData = StoredBar();
        }
        // Has to be set before savedValues() is asked, since the bar takes no world as an
        // argument.
        UserSessionHelper::pEditor->pCurrentContent = world;
        const std::optional<std::vector<Ref<BaseItemSelectorItemData>>> entries = opening->savedValues();
        // An ASSERT, because the comparison below reads the expected list and may do so only when
        // both sides have one.
        ASSERT_EQ(entries.has_value(), row.opensWith.has_value());
        if (entries) {
            EXPECT_EQ(IdsOf(*entries), *row.opensWith);
        }
    }
    UserSessionHelper::pEditor->pCurrentContent = nullptr;
    EXPECT_FALSE(opening->savedValues()) << "nothing edited, the bar takes its defaults";
    opening->Dispose();
}

}  // namespace
}  // namespace tl
