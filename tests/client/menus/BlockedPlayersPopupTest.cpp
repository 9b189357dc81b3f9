// The blocked players list of the safety menu: the players blocked by name, the line of an empty list, and the list
// following the platform when a player is unblocked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayMainMenus.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/BlockedPlayersPopup.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/social/model/FriendList.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The itemRenderer names the class whose own layout SetUp registers as a separate document; the
// list builds its cells from that one.
constexpr const char* TEST_BLOCKED_LAYOUT = R"({"name": "blocked", "forceWidth": 600, "forceHeight": 540, "children": [
    {"type": "item-list", "name": "blocked_item_list", "y": 40, "width": 500, "height": 400,
     "itemRenderer": "BlockedPlayerItemRenderer"},
    {"type": "textfield", "name": "no_blocked_legend", "y": 100, "width": 500, "height": 30},
    {"type": "button", "name": "close_button", "x": 540, "width": 50, "height": 50}]})";

// A cell is as wide as the list, 500, and 60 high, so a list 400 high has room for six whole
// cells. The tests block two players at most, and Names can rely on the visible cells alone.
constexpr const char* TEST_CELL_LAYOUT = R"({"name": "cell", "forceWidth": 500, "forceHeight": 60, "children": [
    {"type": "quad", "name": "cell_area", "width": 500, "height": 60},
    {"type": "textfield", "name": "user_name", "width": 300, "height": 30},
    {"type": "button", "name": "unblock_button", "x": 350, "width": 140, "height": 50}]})";

// Opens the popup the way the player does, through a choice of the safety menu, and reads the
// names off its cells. The blocked players themselves live in the platform handler's friend list,
// which the tests fill before they open the popup.
class BlockedPlayersPopupTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        addDocument(BlockedPlayerItemRenderer::LAYOUT, ParseJson(TEST_CELL_LAYOUT).value());
        const Value layout = ParseJson(TEST_BLOCKED_LAYOUT).value();
        Ref<Resource> popup = addDocument(BlockedPlayersPopup::LAYOUT, layout);
        // A popup made just for this call supplies the dependencies. The layout is set once more
        // after they are appended, so that the resource has its content with the full set of
        // dependencies in place.
        popup->AppendDependencies(New<BlockedPlayersPopup>()->dynamicDependencies());
        popup->setContent(layout);
        GameModels::pSocialModel = New<SocialModel>();
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
        ServiceManager::pSocialService->handler()->Initialize(nullptr, nullptr);
        // Comes last, as the blocking model passes on what the handler reports, and the service
        // with its handler has to exist by then.
        GameModels::pSocialModel->pBlocking->Initialize();
    }
    // The base fixture goes first here, while the social model and the service are still there for
    // anything it takes down. The statics are cleared afterwards so that no blocked player reaches
    // the next test.
    void TearDown() override {
        MenusFixture::TearDown();
        GameModels::pSocialModel = nullptr;
        ServiceManager::pSocialService = nullptr;
    }
    // Writes straight into the handler's friend list and dispatches nothing, so players have to be
    // blocked before open() is called.
    static Ref<IFriend> Block(const std::string& id, const std::string& name) {
        const Ref<MingleronHandler> platform = ServiceManager::pSocialService->handler();
        const Ref<IFriend> profile = platform->GetUserFromCache(id);
        profile->setName(name);
        platform->friendList()->blockUser(profile);
        return profile;
    }
    // Returns null when the popup on top is of another type or there is none; the callers assert
    // on it before they go on.
    Ref<BlockedPlayersPopup> open() {
        New<ChoiceOverlayConfigurationSafety>(nullptr, nullptr, 1)
            ->ExecuteChoice(ChoiceOverlayConfigurationSafety::CHOICE_BLOCKED);
        settle(60);
        return As<BlockedPlayersPopup>(Ref<Object>(popups->GetCurrent()));
    }
    static std::vector<std::string> Names(const Ref<BlockedPlayersPopup>& popup) {
        std::vector<std::string> names;
        for (const Ref<ItemRenderer>& cell : popup->GetComponentByName<ItemList>("blocked_item_list")->visibleItems()) {
            // Cells without a profile are skipped. The name comes from the text field and not from
            // the profile, so the tests check what the player can read.
            if (const auto profile = cell->pData.asObjectOf<IFriend>()) {
                names.push_back(cell->GetComponentByName<TextField>("user_name")->text());
            }
        }
        return names;
    }
};

TEST_F(BlockedPlayersPopupTest, TheSafetyMenuListsTheBlockedPlayersByName) {
    // Blocked in the reverse of the order expected below, so a list that merely kept the order of
    // blocking would fail.
    Block("p-zed", "zed");
    Block("p-ann", "Ann");
    const Ref<BlockedPlayersPopup> popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Ann", "zed"}));
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("no_blocked_legend")->visible());
}

TEST_F(BlockedPlayersPopupTest, APlayerWhoBlocksNobodyIsToldSo) {
    const Ref<BlockedPlayersPopup> popup = open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Names(popup).empty());
    EXPECT_TRUE(popup->GetComponentByName<DisplayObject>("no_blocked_legend")->visible());
}

// The platform's unblock reaches the list through the blocking model, as it does when it is taken.
TEST_F(BlockedPlayersPopupTest, AnUnblockedPlayerLeavesTheList) {
    const Ref<IFriend> ann = Block("p-ann", "Ann");
    Block("p-bo", "Bo");
    const Ref<BlockedPlayersPopup> popup = open();
    ASSERT_TRUE(popup);
    const Ref<MingleronHandler> platform = ServiceManager::pSocialService->handler();
    // The friend list changes first and the signal follows, so Ann is already gone from it when
    // the popup's list is brought up to date. The signal is needed because the popup is already
    // open.
    platform->friendList()->unblockUser(ann);
    platform->pProfileUnblockedSignal->dispatch(ann);
    settle(5);
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Bo"}));
}

}  // namespace
}  // namespace tl::test
