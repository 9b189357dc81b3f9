// The link router: what each kind of link opens, and that a link that opens nothing leaves the popups free.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/utils/storage/ContentStorage.h"

namespace tl::test {
namespace {

class GameShortcutTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        CatalogsModel::pGameModeCatalog->MarkToRefresh();
        CatalogsModel::pGameModeCatalog->LoadFromObject(
            Value::MakeMap({{"3", Value::MakeMap({{"Id", "3"}, {"UniqueId", 3}, {"BrowserId", "chat"}})}}),
            std::nullopt);
    }
    void TearDown() override {
        CatalogsModel::pGameModeCatalog->MarkToRefresh();
        CatalogsModel::pGameModeCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
        MenusFixture::TearDown();
    }
    std::string shownName() {
        const Ref<BasePopup> current = popups->GetCurrent();
        return current ? current->popupName() : "";
    }
};

// The lobby shows its start-up popups one after another through a queue, which waits for the manager to be free.
TEST_F(GameShortcutTest, ALinkThatOpensNothingLetsAWaitingQueueOfPopupsGoOn) {
    auto queue = New<PopupQueueHandler>();
    SimpleTextPopup::OpenWithQueue("KT_FIRST", queue);
    SimpleTextPopup::OpenWithQueue("KT_SECOND", queue);
    queue->ShowNext();
    settle(40);
    ASSERT_TRUE(popups->GetCurrent());
    // "options" opens the settings only in a play scene; here it only closes what is open.
    GameShortcut::ExecuteShortcutAction("options");
    settle(40);
    EXPECT_TRUE(popups->GetCurrent()) << "the queue's second popup follows";
    EXPECT_FALSE(popups->IsAvailable());
    queue->Dispose();
}

TEST_F(GameShortcutTest, AnUnknownLinkClosesThePopupsAndLeavesTheManagerFree) {
    SimpleTextPopup::OpenWith("KT_FIRST");
    settle(40);
    GameShortcut::ExecuteShortcutAction("no_such_link", std::string("x"));
    settle(10);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
    EXPECT_TRUE(popups->IsAvailable());
}

TEST_F(GameShortcutTest, OverlayLinksOpenTheirMenusAndAGameModeLinkItsModesSelection) {
    const std::pair<const char*, const char*> links[] = {
        {"choice_overlay_play_chat", "ChoiceOverlayBasePopup.choice_play_chat"},
        {"pets_overlay", "ChoiceOverlayBasePopup.choice_pet_shop"},
        {"choice_overlay_explore", "ChoiceOverlayBasePopup.choice_explore"},
        {"choice_overlay_play_game", "ChoiceOverlayBasePopup.choice_game_modes"},
    };
    for (const auto& [link, popup] : links) {
        GameShortcut::ExecuteShortcutAction(link);
        settle(40);
        EXPECT_EQ(shownName(), popup) << link;
    }
    // A mode that the catalogue lacks opens nothing, and the manager is free again.
    GameShortcut::ExecuteShortcutAction("choice_overlay_play_mining");
    settle(40);
    EXPECT_EQ(shownName(), "");
    EXPECT_TRUE(popups->IsAvailable());
}

TEST(VideoAddressTest, OnlyAPlainPathInsideTheVideoFolderMakesAnAddress) {
    const std::pair<const char*, bool> ids[] = {
        {"gdpr/vmr_gdpr_en", true},  {"intro-2", true},      {"../secrets", false},
        {"a/../../b", false},        {"/etc/passwd", false}, {"clip?v=1", false},
        {"clip#x", false},           {"with space", false},  {"", false},
        {"https://x.test/a", false},
    };
    for (const auto& [id, safe] : ids) {
        EXPECT_EQ(ContentStorage::IsSafeVideoId(id), safe) << id;
        if (!safe) {
            EXPECT_EQ(ContentStorage::GetVideoUrlForStreaming(id), "") << id;
        }
    }
}

}  // namespace
}  // namespace tl::test
