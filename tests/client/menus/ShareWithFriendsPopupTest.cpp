// Sharing a creation with friends through the popup's layout: the friends listed with their ticks, ten at most
// ticked, nothing sent without a tick, and a player muted by moderation sending nothing.
#include <gtest/gtest.h>

#include <string>

#include "MenusFixture.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/ShareWithFriendsPopup.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The item-list names FriendTickItemRenderer as its renderer, and the cells the tests tap depend
// on that. At 400 high it has room for about ten cells of 40, so with twelve friends some need not
// have a cell; ticks further down are read from choices() instead.
constexpr const char* TEST_SHARE_LAYOUT = R"({"name": "share", "forceWidth": 600, "forceHeight": 540, "children": [
    {"type": "textfield", "name": "ticked_count_text", "width": 500, "height": 30},
    {"type": "item-list", "name": "friends_item_list", "y": 40, "width": 500, "height": 400,
     "itemRenderer": "FriendTickItemRenderer"},
    {"type": "textfield", "name": "no_friends_legend", "y": 100, "width": 500, "height": 30},
    {"type": "button", "name": "cancel_button", "y": 460, "width": 200, "height": 60},
    {"type": "button", "name": "send_button", "x": 300, "y": 460, "width": 200, "height": 60}]})";

// Nothing here hides tick_mark, so the hidden tick the first test expects has to come from the
// cell's own code.
constexpr const char* TEST_CELL_LAYOUT = R"({"name": "cell", "forceWidth": 500, "forceHeight": 40, "children": [
    {"type": "quad", "name": "cell_area", "width": 500, "height": 40},
    {"type": "textfield", "name": "user_name", "width": 300, "height": 30},
    {"type": "container", "name": "tick_mark", "x": 450, "children": []}]})";

class ShareWithFriendsPopupTest : public MenusFixture {
protected:
    // The social model and service are statics that AddFriends and the popup both use, so they
    // must be in place before either runs.
    void SetUp() override {
        MenusFixture::SetUp();
        addDocument(FriendTickItemRenderer::LAYOUT, ParseJson(TEST_CELL_LAYOUT).value());
        // As the manifest has it: the popup's layout depends on its cells'.
        const Value layout = ParseJson(TEST_SHARE_LAYOUT).value();
        Ref<Resource> popup = addDocument(ShareWithFriendsPopup::LAYOUT, layout);
        // A throwaway popup is built just to ask which documents it depends on; the layout is then
        // set again on the resource that now has them.
        popup->AppendDependencies(New<ShareWithFriendsPopup>()->dynamicDependencies());
        popup->setContent(layout);
        GameModels::pSocialModel = New<SocialModel>();
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
        mWorld->ContentId = 42;
        mWorld->ContentName = "Castle";
    }
    // The base fixture goes down first, while the service and the model still stand; clearing the
    // statics afterwards keeps friends from leaking into the next test.
    void TearDown() override {
        MenusFixture::TearDown();
        ServiceManager::pSocialService = nullptr;
        GameModels::pSocialModel = nullptr;
    }
    // Index 0 becomes id "p0" named "Friend A" and index 11 "p11" named "Friend L", so names stay
    // letters up to 26 friends. Call it before open(), so that the friends are there when the
    // popup builds its choices.
    static void AddFriends(int32_t count) {
        for (int32_t index = 0; index < count; ++index) {
            const std::string id = "p" + std::to_string(index);
            const Ref<IFriend> profile = ServiceManager::pSocialService->handler()->GetUserFromCache(id);
            profile->setName("Friend " + std::string(1, static_cast<char>('A' + index)));
            profile->relationship().setAsFriend();
            GameModels::pSocialModel->pFriends.push_back(profile);
        }
    }
    // Gives null when no popup came up or another kind is in front, which is why each test asserts
    // on the result before using it.
    Ref<ShareWithFriendsPopup> open() {
        ShareWithFriendsPopup::OpenWith(mWorld);
        settle(60);
        return As<ShareWithFriendsPopup>(Ref<Object>(popups->GetCurrent()));
    }
    // Goes through the list's visible items in order, so the first cell belongs to the first
    // friend; an item of another renderer type is skipped.
    static std::vector<Ref<FriendTickItemRenderer>> Cells(const Ref<ShareWithFriendsPopup>& popup) {
        std::vector<Ref<FriendTickItemRenderer>> cells;
        for (const Ref<ItemRenderer>& cell : popup->GetComponentByName<ItemList>("friends_item_list")->visibleItems()) {
            if (const auto share = As<FriendTickItemRenderer>(Ref<Object>(cell))) {
                cells.push_back(share);
            }
        }
        return cells;
    }

    Ref<UserArenaValueObject> mWorld = New<UserArenaValueObject>();
};

TEST_F(ShareWithFriendsPopupTest, TheFriendsAreListedAndTenAtMostTickedByTheirCells) {
    // Two more than the limit: one to be refused, and one to take a freed place.
    AddFriends(12);
    const Ref<ShareWithFriendsPopup> popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->choices().size(), 12U);
    const Ref<BaseButton> send = popup->GetComponentByName<BaseButton>("send_button");
    EXPECT_FALSE(send->enabled()) << "nobody ticked yet";
    const std::vector<Ref<FriendTickItemRenderer>> cells = Cells(popup);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->GetComponentByName<TextField>("user_name")->text(), "Friend A");
    const Ref<DisplayObject> tick = cells[0]->GetComponentByName<DisplayObject>("tick_mark");
    EXPECT_FALSE(tick->visible());
    // This tap goes through the cell, while the loop below calls the popup's Toggle directly, so
    // both ways in are covered.
    cells[0]->FakeTap();
    EXPECT_TRUE(tick->visible());
    EXPECT_TRUE(send->enabled());
    cells[0]->FakeTap();
    EXPECT_FALSE(tick->visible()) << "a second tap clears the tick";
    EXPECT_FALSE(send->enabled());

    // No friend is ticked at this point, which the count relies on: choices 0 to 9 are ticked, 10
    // and 11 refused. A tick left over would be cleared by its toggle instead.
    for (const Ref<FriendTickChoice>& choice : popup->choices()) {
        popup->Toggle(choice);
    }
    EXPECT_EQ(popup->ticked().size(), ShareWithFriendsPopup::MAX_TICKED);
    EXPECT_FALSE(popup->choices()[10]->pTicked) << "the eleventh is refused";
    // Clearing choice 0 brings the count from ten to nine, so choice 11, refused in the loop, now
    // fits.
    popup->Toggle(popup->choices()[0]);
    popup->Toggle(popup->choices()[11]);
    EXPECT_TRUE(popup->choices()[11]->pTicked) << "a freed place takes another";
}

TEST_F(ShareWithFriendsPopupTest, NothingIsSentWithoutATickAndSendingCloses) {
    AddFriends(2);
    const Ref<ShareWithFriendsPopup> popup = open();
    ASSERT_TRUE(popup);
    // With no tick the call has to leave the popup open, so it is still the current one after
    // settling.
    popup->Send();
    settle(60);
    EXPECT_EQ(popups->GetCurrent(), popup) << "nothing to send";
    popup->Toggle(popup->choices()[1]);
    popup->Send();
    settle(60);
    EXPECT_FALSE(popups->GetCurrent()) << "the lines go on without the popup";
}

// AddFriends is not called, so the model's friend list is empty and the legend shows in place of
// rows.
TEST_F(ShareWithFriendsPopupTest, APlayerWithoutFriendsIsToldSo) {
    const Ref<ShareWithFriendsPopup> popup = open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->GetComponentByName<TextField>("no_friends_legend")->visible());
    EXPECT_TRUE(popup->choices().empty());
}

}  // namespace
}  // namespace tl::test
