#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class DisplayObject;
class GameModeUserData;
class ItemList;
class TextField;
class UserArenaValueObject;

/// The scoreboard of a play scene: the world's name, the game mode's name and the room's participants in ranking
/// order, one row each, padded with empty rows to one more than a page. Opened from the HUD it follows every
/// change of a participant; opened by the post-round state it is frozen and a tap beside it does not close it.
class GameRankingBasePopup : public BasePopup {
public:
    static constexpr const char* POPUP_NAME = "BattleRankingPopup";
    static constexpr const char* LAYOUT = "battle_finished_scoreboard_json_sprite";
    static constexpr const char* SHOW_CLOSE = "ShowClose";
    static constexpr const char* PREVENT_USER_UPDATES = "PreventUserUpdates";
    /// The keys of a row's record: the participant (absent on an empty row) and the place, from 1.
    static constexpr const char* ROW_USER = "user";
    static constexpr const char* ROW_PLACE = "place";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return POPUP_NAME; }
    bool closeAfterBlockerClick() const override;
    void Enter() override;

    /// The rows of a ranking: one a participant, then empty rows until there are `itemsPerPage` + 1.
    static Value RowsOf(const std::vector<Ref<GameModeUserData>>& ranking, int32_t itemsPerPage);

    const Ref<ItemList>& list() const { return mList; }
    bool frozen() const;

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;
    /// The ranking of the current scene.
    virtual std::vector<Ref<GameModeUserData>> GetGameUsersList() const;
    /// A participant changed: the list is filled again unless it is frozen.
    virtual void OnStatsUpdated(const Ref<GameModeUserData>& participant);

    Ref<UserArenaValueObject> mWorld;

private:
    void fill();
    void onFriendsChanged();
    void subscribe();
    void unsubscribe();

    Ref<TextField> mWorldName;
    Ref<TextField> mGameModeName;
    Ref<ItemList> mList;
    Ref<DisplayObject> mTopShadow;
    Ref<DisplayObject> mBottomShadow;
    Ref<CustomSignal<Ref<GameModeUserData>>> mRosterSignal;
    Ref<CustomSignal<>> mFriendsSignal;
};

}  // namespace tl
