#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BrowserTopCategoryItemRenderer;
class BrowserUserContentRecordTimeDisplayer;
class DisplayObject;
class ItemList;
class ItemRenderer;
class TextField;
class UserArenaValueObject;

/// The best times of the course on three tabs: the world's all-time, daily and the player's own best, the
/// friends' personal bests, and the players in the room with theirs. Times come from the world while it holds
/// them, else from the lobby, and the friends' when that tab is first opened.
class ParkourRankingPopup final : public BasePopup {
public:
    static constexpr const char* POPUP_NAME = "ParkourRankingPopup";
    static constexpr const char* LAYOUT = "parkour_finished_scoreboard_json_sprite";
    static constexpr const char* TABS_OWNER = "parkour_ranking_times";
    static constexpr const char* CATEGORY_BEST_TIME_TOP = "parkour_ranking_times_top";
    static constexpr const char* CATEGORY_BEST_TIME_FRIENDS = "parkour_ranking_times_friends";
    static constexpr const char* CATEGORY_IN_THIS_WORLD = "parkour_ranking_times_world";

    static const std::vector<std::string>& RESOURCE_DEPENDENCIES();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return POPUP_NAME; }
    bool closeAfterBlockerClick() const override { return true; }
    void OnConstructed() override;

    /// Selects a tab and shows its panel.
    void OnTab(const Ref<ItemRenderer>& renderer);
    const std::string& selectedTab() const { return mSelectedTab; }
    int32_t friendsRequests() const { return mFriendsRequests; }

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void showBestTimes();
    void requestBestTimes();
    void onBestTimes(const Value& collection);
    void showFriends();
    void onFriends(const Value& rows);
    void fillPlayers();
    void hidePanels();

    Ref<UserArenaValueObject> mWorld;
    Ref<ItemList> mTabs;
    Ref<ItemList> mFriendsList;
    Ref<ItemList> mPlayersList;
    Ref<DisplayObject> mBestTimesPanel;
    Ref<DisplayObject> mFriendsPanel;
    Ref<DisplayObject> mFriendsEmpty;
    Ref<DisplayObject> mPlayersPanel;
    Ref<TextField> mWorldName;
    Ref<BrowserUserContentRecordTimeDisplayer> mAllTime;
    Ref<BrowserUserContentRecordTimeDisplayer> mDaily;
    Ref<BrowserUserContentRecordTimeDisplayer> mPersonal;
    Ref<BrowserTopCategoryItemRenderer> mSelected;
    std::optional<Value> mFriendsResult;
    std::string mSelectedTab;
    int32_t mFriendsRequests = 0;
};

}  // namespace tl
