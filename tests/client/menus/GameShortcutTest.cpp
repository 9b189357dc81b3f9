// The link router: what each kind of link opens, and that a link that opens nothing leaves the popups free.
#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/TrainingPopup.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/utils/storage/ContentStorage.h"

namespace tl::test {
namespace {

// Puts a single game mode, with the browser id "chat", into the catalogue, so that a link to that
// mode resolves and links to other modes do not.
class GameShortcutTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        CatalogsModel::pGameModeCatalog->MarkToRefresh();
        CatalogsModel::pGameModeCatalog->LoadFromObject(
            Value::MakeMap({{"3", Value::MakeMap({{"Id", "3"}, {"UniqueId", 3}, {"BrowserId", "chat"}})}}),
            std::nullopt);
    }
    // The catalogue is static and outlives the test, so it is loaded with an empty map before the
    // menus are torn down.
    void TearDown() override {
        CatalogsModel::pGameModeCatalog->MarkToRefresh();
        CatalogsModel::pGameModeCatalog->LoadFromObject(Value::MakeMap(), std::nullopt);
        MenusFixture::TearDown();
    }
    // An empty name stands for no open popup, which lets a test compare against "" without
    // handling null.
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
    // Only the first popup is started by hand. The second must come from the queue itself once the
    // first is closed and the manager reports that it is free.
    queue->ShowNext();
    settle(40);
    ASSERT_TRUE(popups->GetCurrent());
    // "options" opens the settings only in a play scene; here it only closes what is open.
    GameShortcut::ExecuteShortcutAction("options");
    settle(40);
    // Had the link left the manager reserved for a popup that never came, the queue would wait on
    // and nothing would be shown here.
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
    // The first link depends on the "chat" mode loaded in SetUp. The last shares its prefix but
    // names no mode: it opens the selection of all game modes.
    const std::pair<const char*, const char*> links[] = {
        {"choice_overlay_play_chat", "ChoiceOverlayBasePopup.choice_play_chat"},
        {"pets_overlay", "ChoiceOverlayBasePopup.choice_pet_shop"},
        {"choice_overlay_explore", "ChoiceOverlayBasePopup.choice_explore"},
        {"choice_overlay_play_game", "ChoiceOverlayBasePopup.choice_game_modes"},
    };
    // Nothing is closed between the links, so each one must also replace the popup that the
    // previous link opened. The last menu is still open when the loop ends.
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
    // The refused ids climb out of the folder, start at the root, carry a scheme or a space, are
    // empty, or contain "?" or "#", which would begin a query or a fragment in an address.
    const std::pair<const char*, bool> ids[] = {
        {"gdpr/vmr_gdpr_en", true},  {"intro-2", true},      {"../secrets", false},
        {"a/../../b", false},        {"/etc/passwd", false}, {"clip?v=1", false},
        {"clip#x", false},           {"with space", false},  {"", false},
        {"https://x.test/a", false},
    };
    for (const auto& [id, safe] : ids) {
        EXPECT_EQ(ContentStorage::IsSafeVideoId(id), safe) << id;
        if (!safe) {
            // A refused id gives an empty address; it is not trimmed into an acceptable one.
            EXPECT_EQ(ContentStorage::GetVideoUrlForStreaming(id), "") << id;
        }
    }
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

constexpr const char* TEST_TRAINING_LAYOUT =
    R"({"name": "training", "forceWidth": 400, "forceHeight": 300, "children": [
    {"type": "quad", "name": "content_background", "width": 400, "height": 300},
    {"type": "quad", "name": "background_top_part", "width": 400, "height": 50},
    {"type": "textfield", "name": "title_text", "x": 20, "y": 10, "width": 360, "height": 30},
    {"type": "textfield", "name": "html_message_text", "x": 20, "y": 10, "width": 360, "height": 30},
    {"type": "textfield", "name": "message_text", "x": 20, "y": 150, "width": 360, "height": 40},
    {"type": "button", "name": "cancel_button", "x": 30, "y": 220, "width": 150, "height": 50},
    {"type": "button", "name": "confirm_button", "x": 220, "y": 220, "width": 150, "height": 50}]})";

class TrainingOfferTest : public GameShortcutTest {
protected:
    void SetUp() override {
        GameShortcutTest::SetUp();
        // The layout has to be registered under the popup's own key before an offer is opened.
        addDocument(TrainingPopup::LAYOUT, ParseJson(TEST_TRAINING_LAYOUT).value());
        CatalogsModel::pGameModeCatalog->MarkToRefresh();
        // Replaces the catalogue of the base fixture. Mode 0 has a training text and can be
        // offered, while mode 3 has none and serves as the case that offers nothing.
        CatalogsModel::pGameModeCatalog->LoadFromObject(
            Value::MakeMap({{"3", Value::MakeMap({{"Id", "3"}, {"UniqueId", 3}, {"BrowserId", "chat"}})},
                            {"0", Value::MakeMap({{"Id", "0"},
                                                  {"UniqueId", 0},
                                                  {"BrowserId", "battle"},
                                                  {"TrainingResId", "KT_TRAINING_BATTLE"},
                                                  {"TrainingId", "battle_training"},
                                                  {"SceneId", 12}})}}),
            std::nullopt);
    }
    // Opens the offer for mode 0 and waits until it is shown. The callbacks keep the two pointers,
    // so the counters must live as long as the popup can still call back. The return type is void
    // because gtest's fatal assertions require it.
    void openOffer(int32_t* declined, int32_t* cancelled) {
        auto selection = New<TestMenu>(nullptr, nullptr, 0);
        ASSERT_TRUE(TrainingPopup::OpenWith(
            0, withMenu ? Ref<ChoiceOverlayConfiguration>(selection) : nullptr, [declined] { ++*declined; },
            [cancelled] { ++*cancelled; }));
        settle(40);
        ASSERT_TRUE(As<TrainingPopup>(popups->GetCurrent()));
    }
    // Read when openOffer() runs, so a test has to change it before that call.
    bool withMenu = true;
};

TEST_F(TrainingOfferTest, AModeWithoutATrainingTextOffersNothing) {
    EXPECT_FALSE(TrainingPopup::OpenWith(3, nullptr));
    settle(10);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

TEST_F(TrainingOfferTest, DecliningOpensTheMenuItWasOfferedFromAndATapOutsideReopensNothing) {
    int32_t declined = 0;
    int32_t cancelled = 0;
    openOffer(&declined, &cancelled);
    tapOn("cancel_button");
    settle(60);
    EXPECT_TRUE(As<ChoiceOverlayBasePopup>(popups->GetCurrent())) << "the mode's menu";
    EXPECT_EQ(declined, 0) << "with a menu the callback is not needed";
    // The menu is removed so that the second offer starts with no popup open and a menu seen
    // afterwards could only come from that offer.
    popups->RemoveAll();
    settle(5);

    openOffer(&declined, &cancelled);
    tapAt(1000, 740);
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), nullptr) << "no menu comes back";
    // The counters run across both offers, so a total of 1 also shows that the cancel button did
    // not count as cancelling: the button declines, and only the tap outside cancels.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(declined, 0);
}

TEST_F(TrainingOfferTest, WithoutAMenuDecliningRunsTheCallback) {
    withMenu = false;
    int32_t declined = 0;
    int32_t cancelled = 0;
    openOffer(&declined, &cancelled);
    tapOn("cancel_button");
    settle(60);
    // With no menu to return to, declining reports through the callback instead, exactly once.
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(popups->GetCurrent(), nullptr);
}

}  // namespace
}  // namespace tl::test
