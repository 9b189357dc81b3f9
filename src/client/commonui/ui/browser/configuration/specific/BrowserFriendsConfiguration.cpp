/*
 * Fills the friends browser by tying each category key to a reader of one social model list. The
 * readers share one signature, so FriendsRow can wrap any of them as a plain function pointer, and
 * the model is looked up when the row is read, not when it is registered. The search row has a
 * provider of its own.
 */
#include "client/commonui/ui/browser/configuration/specific/BrowserFriendsConfiguration.h"

#include <utility>

#include "client/commonui/ui/browser/configuration/provider/BrowserClientDataProvider.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserSearchFriendsDataProvider.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserTitleAppender.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"

namespace tl {
namespace {

using FriendList = SocialModel::FriendList;

// Adds at the end of the list, in the order the social model gives.
void AppendFriends(Value::List& out, const FriendList& friends) {
    for (const Ref<IFriend>& profile : friends) {
        out.emplace_back(profile);
    }
}

/// A row over one of the social model's lists, read again at every fetch.
Ref<BrowserClientDataProvider> FriendsRow(FriendList (*read)(SocialModel&), Ref<BrowserTitleAppender> appender = {}) {
    return New<BrowserClientDataProvider>(BrowserClientDataProvider::ListFunction([read](Value::List& out) {
                                              // Only the function pointer is captured. With no
                                              // social model the row adds nothing, and it fills
                                              // once a model exists at a later fetch.
                                              if (GameModels::pSocialModel) {
                                                  AppendFriends(out, read(*GameModels::pSocialModel));
                                              }
                                          }),
                                          std::move(appender), false);
}

// The result is returned by value, so nothing refers to the local list after the call.
FriendList OnlineFriends(SocialModel& model) {
    FriendList online;
    return model.GetOnlineFriends(online);
}

FriendList OfflineFriends(SocialModel& model) {
    return model.GetOfflineFriends();
}

FriendList RequestsToAnswer(SocialModel& model) {
    return model.GetOthersPendingRequests();
}

FriendList RequestsSent(SocialModel& model) {
    return model.GetMyPendingRequests();
}

// Asks the model only while a game scene is current; outside a game the row is empty.
FriendList PlayersInThisWorld(SocialModel& model) {
    FriendList players;
    if (GameScene::current()) {
        model.GetUsersInTheSameGame(players);
    }
    return players;
}

FriendList PlayedWithLast(SocialModel& model) {
    return model.GetUsersLastPlayedWith();
}

}  // namespace

// The item layout is added as a dependency beside the popup layout, which is set as the resource
// id.
BrowserFriendsConfiguration::BrowserFriendsConfiguration(Ref<ChoiceOverlayConfiguration> parent)
    : BrowserConfiguration(std::move(parent)) {
    pResourceId = LAYOUT;
    pCategoryOwnerId = OWNER;
    pInitialCategoryIndex = 0;
    AddDependency(ITEM_LAYOUT);
}

// Null while there is no social model, so a caller has to allow for that.
Ref<CustomSignal<>> BrowserFriendsConfiguration::forceRefreshSignal() const {
    return GameModels::pSocialModel ? GameModels::pSocialModel->pFriendsChangedSignal : nullptr;
}

// The keys are matched as text against the category names, so a key changed here must change there
// too. Only the online and offline rows get a title appender, which shows their count.
void BrowserFriendsConfiguration::RegisterCustomProviders() {
    pCategoryProviders["browser_friends_my_friends_online"] =
        FriendsRow(&OnlineFriends, New<BrowserFriendsTitleAppender>(true));
    pCategoryProviders["browser_friends_my_friends_offline"] =
        FriendsRow(&OfflineFriends, New<BrowserFriendsTitleAppender>(false));
    // This row lists what GetOthersPendingRequests returns, and the next one what
    // GetMyPendingRequests returns.
    pCategoryProviders["browser_friends_my_requests"] = FriendsRow(&RequestsToAnswer);
    pCategoryProviders["browser_friends_others_requests"] = FriendsRow(&RequestsSent);
    pCategoryProviders["browser_friends_in_this_world_online"] = FriendsRow(&PlayersInThisWorld);
    pCategoryProviders["browser_friends_i_played_with_last"] = FriendsRow(&PlayedWithLast);
    pCategoryProviders["browser_friends_search_result"] = New<BrowserSearchFriendsDataProvider>();
}

}  // namespace tl
