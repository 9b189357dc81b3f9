#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Object.h"

namespace tl {

class ActivityBarItemRenderer;
class FriendAction;
class IFriend;
class ItemRenderer;
class Sprite;

/// The activity bar's row of friends: those who asked the player for friendship first, then the friends online
/// with the most unread chat first, as many as fit its width. Each friend action it is handed changes the row with
/// a short animation, new faces popping in and leaving ones shrinking away, and then completes.
class ActivityBarFriendListDisplayer final : public virtual Object {
public:
    /// The width of a cell in reference pixels, as the cell's layout forces it.
    static constexpr double CELL_WIDTH = 76;
    /// How long an action's animation plays before the action completes.
    static constexpr double ACTION_MS = 300;
    static constexpr double POP_MS = 250;

    ActivityBarFriendListDisplayer(const Ref<Sprite>& container, double width,
                                   const Callback<void(const Ref<ItemRenderer>&)>& onCellTap);

    /// Plays the action in the row, then calls its completion with its parameter.
    void OnFriendAction(const Ref<FriendAction>& action);
    /// Fills the row with who belongs in it now, without animation.
    void AddDefaultOnlineFriends();
    Ref<ActivityBarItemRenderer> GetItem(const std::string& profileId) const;
    const std::vector<Ref<ActivityBarItemRenderer>>& cells() const { return mCells; }
    /// How many cells the row's width shows.
    int32_t visibleCapacity() const;
    void Clean();
    void Update(double time, double deltaTime);
    void Dispose();

private:
    /// Who belongs in the row now, in order.
    void collectMembers();
    /// Makes the cells follow the members: new ones pop in when `animate`, gone ones are removed.
    void syncCells(bool animate);
    Ref<ActivityBarItemRenderer> makeCell(const Ref<IFriend>& profile);
    void placeCells();
    void advancePops(double deltaTime);
    void finishAction();

    Ref<Sprite> mContainer;
    double mWidth = 0;
    double mCellWidth = 0;
    Callback<void(const Ref<ItemRenderer>&)> mOnCellTap;
    std::vector<Ref<IFriend>> mMembers;
    std::vector<Ref<IFriend>> mScratch;
    std::vector<Ref<ActivityBarItemRenderer>> mCells;
    std::vector<Ref<ActivityBarItemRenderer>> mKept;
    /// The cells still popping in, with the time they have been growing.
    std::vector<std::pair<Ref<ActivityBarItemRenderer>, double>> mPopping;
    Ref<FriendAction> mPlaying;
    double mPlayingMs = 0;
};

}  // namespace tl
