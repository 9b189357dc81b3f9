// The invitation into the room from the play scenes' button: the friends who play the game now, by name, twenty of
// them at most ticked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "client/commonui/popups/InviteFriendsPopup.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/ApplicationId.h"
#include "client/social/Friend.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The tests reach send_button and no_friends_legend by these names and use what comes back
// unchecked, so a renamed component here crashes a test instead of failing an expectation.
constexpr const char* TEST_INVITE_LAYOUT = R"({"name": "invite", "forceWidth": 600, "forceHeight": 540, "children": [
    {"type": "textfield", "name": "ticked_count_text", "width": 500, "height": 30},
    {"type": "item-list", "name": "friends_item_list", "y": 40, "width": 500, "height": 400,
     "itemRenderer": "FriendTickItemRenderer"},
    {"type": "textfield", "name": "no_friends_legend", "y": 100, "width": 500, "height": 30},
    {"type": "button", "name": "cancel_button", "y": 460, "width": 200, "height": 60},
    {"type": "button", "name": "send_button", "x": 300, "y": 460, "width": 200, "height": 60}]})";

// One friend's row. Its size of 500 x 40 matches the width of friends_item_list, and tick_mark is
// an empty container because the tests read the ticks from the popup and not from the picture.
constexpr const char* TEST_CELL_LAYOUT = R"({"name": "cell", "forceWidth": 500, "forceHeight": 40, "children": [
    {"type": "quad", "name": "cell_area", "width": 500, "height": 40},
    {"type": "textfield", "name": "user_name", "width": 300, "height": 30},
    {"type": "container", "name": "tick_mark", "x": 450, "children": []}]})";

class InviteFriendsPopupTest : public MenusFixture {
protected:
    // The cell's document goes in before the popup's, since the popup's resource is then made to
    // depend on it. The dependency list comes from a popup built just to be asked for it, and the
    // layout is set once more after the dependencies are appended. The model and the service are
    // new for each test, so no friend is carried over.
    void SetUp() override {
        MenusFixture::SetUp();
        addDocument(FriendTickItemRenderer::LAYOUT, ParseJson(TEST_CELL_LAYOUT).value());
        const Value layout = ParseJson(TEST_INVITE_LAYOUT).value();
        Ref<Resource> popup = addDocument(InviteFriendsPopup::LAYOUT, layout);
        popup->AppendDependencies(New<InviteFriendsPopup>()->dynamicDependencies());
        popup->setContent(layout);
        GameModels::pSocialModel = New<SocialModel>();
        ServiceManager::pSocialService = New<SocialService>(New<MingleronHandler>());
    }
    // The base takes its popups down while the service and the model are still set. Clearing the
    // two statics first would leave that teardown with null pointers to run into.
    void TearDown() override {
        MenusFixture::TearDown();
        ServiceManager::pSocialService = nullptr;
        GameModels::pSocialModel = nullptr;
    }
    /// A friend, online in this game, in another app or offline.
    static void AddFriend(const std::string& name, std::optional<std::string_view> app) {
        // The id is made from the name, so "Ann" becomes "p-Ann". Two friends of the same name
        // would ask the cache for the same profile.
        const Ref<IFriend> profile = ServiceManager::pSocialService->handler()->GetUserFromCache("p-" + name);
        profile->setName(name);
        profile->relationship().setAsFriend();
        // Without an app the connection status stays as the cache made it, which is the offline
        // case.
        if (app) {
            profile->setConnectionStatus(std::string(*app));
        }
        GameModels::pSocialModel->pFriends.push_back(profile);
    }
    // Gives null when the current popup is of another type or none is open, so callers assert the
    // result before they use it.
    Ref<InviteFriendsPopup> open() {
        InviteFriendsPopup::OpenWith();
        settle(60);
        return As<InviteFriendsPopup>(Ref<Object>(popups->GetCurrent()));
    }
};

TEST_F(InviteFriendsPopupTest, OnlyFriendsPlayingTheGameNowAreOffered) {
    // "zed" goes in before "Ann", so the expected order can't come from the order of adding. "Paw"
    // is online in another app and "Off" has no status, and both must be missing from the choices.
    AddFriend("zed", ApplicationId::VMR);
    AddFriend("Ann", ApplicationId::VMR);
    AddFriend("Paw", ApplicationId::PW);
    AddFriend("Off", std::nullopt);
    const Ref<InviteFriendsPopup> popup = open();
    ASSERT_TRUE(popup);
    std::vector<std::string> offered;
    for (const Ref<FriendTickChoice>& choice : popup->choices()) {
        offered.push_back(choice->pFriend->nameOrFallbackString());
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Ann", "zed"}));
    EXPECT_FALSE(popup->GetComponentByName<BaseButton>("send_button")->enabled()) << "nobody ticked yet";
    // One tick is enough to enable the button that was disabled a moment before.
    popup->Toggle(popup->choices()[0]);
    EXPECT_TRUE(popup->GetComponentByName<BaseButton>("send_button")->enabled());
}

TEST_F(InviteFriendsPopupTest, TwentyAtMostAreTickedAndNobodyPlayingIsSaid) {
    // 22 friends are two more than may be ticked, so the loop below also toggles friends after the
    // limit is reached. Counting from 100 gives each name three digits, "friend 100" to "friend
    // 121", so that order by name and order by number agree.
    for (int32_t index = 0; index < 22; ++index) {
        AddFriend("friend " + std::to_string(100 + index), ApplicationId::VMR);
    }
    const Ref<InviteFriendsPopup> popup = open();
    ASSERT_TRUE(popup);
    for (const Ref<FriendTickChoice>& choice : popup->choices()) {
        popup->Toggle(choice);
    }
    // The last two toggles have to leave the count at the limit.
    EXPECT_EQ(popup->ticked().size(), InviteFriendsPopup::MAX_TICKED);
    EXPECT_FALSE(popup->GetComponentByName<DisplayObject>("no_friends_legend")->visible());
    // The full popup is closed and given time to go before the friends are cleared, so that open()
    // finds the second popup as the current one and not the first.
    popup->CloseMe(true);
    settle(20);
    GameModels::pSocialModel->pFriends.clear();
    const Ref<InviteFriendsPopup> empty = open();
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->choices().empty());
    EXPECT_TRUE(empty->GetComponentByName<DisplayObject>("no_friends_legend")->visible());
}

}  // namespace
}  // namespace tl::test
