/*
 * Keeps a row of friend cells in step with the social model. At the centre is syncCells:
 * collectMembers lists who belongs, cells of friends who stay are reused, new ones are made, the
 * rest are removed, and placeCells lays them out. OnFriendAction runs it with new cells popping
 * in, AddDefaultOnlineFriends without. Update drives the pops and the playing action's clock, and
 * finishAction reports that action done. Without regular Update calls an action completes only
 * when the next one arrives.
 */
#include "client/commonui/hud/activitybar/ActivityBarFriendListDisplayer.h"

#include <algorithm>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/hud/activitybar/FriendAction.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/Friend.h"
#include "client/utils/easing/Easing.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

/// The cell's height in reference pixels, for its pivot.
constexpr double FRIEND_ROW_CELL_HEIGHT = 84;

}  // namespace

ActivityBarFriendListDisplayer::ActivityBarFriendListDisplayer(
    const Ref<Sprite>& container, double width, const Callback<void(const Ref<ItemRenderer>&)>& onCellTap)
    : mContainer(container), mWidth(width), mCellWidth(CELL_WIDTH * ApplicationStateHandler::ScreenMinScale()),
      mOnCellTap(onCellTap) {}

int32_t ActivityBarFriendListDisplayer::visibleCapacity() const {
    // Whole cells only: a width of 400 with cells of 76 gives 5. The test avoids dividing by zero.
    return mCellWidth > 0 ? static_cast<int32_t>(mWidth / mCellWidth) : 0;
}

void ActivityBarFriendListDisplayer::collectMembers() {
    mMembers.clear();
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (!social) {
        // The list stays empty, so syncCells then removes every cell.
        return;
    }
    for (const Ref<IFriend>& asking : social->pOthersRequests) {
        if (asking->relationship().isPendingMyResponse()) {
            mMembers.push_back(asking);
        }
    }
    mScratch.clear();
    social->GetConnectedFriends(mScratch);
    for (const Ref<IFriend>& online : mScratch) {
        // A friend who is both asking and online keeps the earlier place among those asking.
        if (std::ranges::find(mMembers, online) == mMembers.end()) {
            mMembers.push_back(online);
        }
    }
    mScratch.clear();
}

Ref<ActivityBarItemRenderer> ActivityBarFriendListDisplayer::makeCell(const Ref<IFriend>& profile) {
    auto cell = New<ActivityBarItemRenderer>();
    cell->pItemClick = mOnCellTap;
    cell->InitManually();
    cell->SetFriend(profile);
    mContainer->addChild(cell);
    return cell;
}

void ActivityBarFriendListDisplayer::syncCells(bool animate) {
    collectMembers();
    // Filled in member order and then swapped in as the new row, so reused cells also move to
    // their new places.
    mKept.clear();
    for (const Ref<IFriend>& member : mMembers) {
        Ref<ActivityBarItemRenderer> cell = GetItem(member->profileId());
        if (!cell) {
            cell = makeCell(member);
            if (animate) {
                cell->setScaleX(0);
                cell->setScaleY(0);
                mPopping.emplace_back(cell, 0);
            }
        } else {
            // A reused cell may have gained or lost a request or unread messages since the last
            // pass.
            cell->SetupLastActivity();
        }
        mKept.push_back(cell);
    }
    for (const Ref<ActivityBarItemRenderer>& cell : mCells) {
        if (std::ranges::find(mKept, cell) == mKept.end()) {
            // Otherwise mPopping would go on holding and scaling a cell that has left the row.
            std::erase_if(mPopping, [&cell](const auto& popping) { return popping.first == cell; });
            cell->removeFromParent(true);
        }
    }
    mCells.swap(mKept);
    mKept.clear();
    placeCells();
}

void ActivityBarFriendListDisplayer::placeCells() {
    const double scale = ApplicationStateHandler::ScreenMinScale();
    const double halfWidth = mCellWidth / 2;
    const double halfHeight = FRIEND_ROW_CELL_HEIGHT * scale / 2;
    const int32_t capacity = visibleCapacity();
    for (size_t index = 0; index < mCells.size(); ++index) {
        const Ref<ActivityBarItemRenderer>& cell = mCells[index];
        // Grown and shrunk about its middle.
        cell->setPivotX(halfWidth);
        cell->setPivotY(halfHeight);
        // The pivot is the cell's middle, so x places the middle too: with cells of 76, index 2
        // sits at 2 * 76 + 38 = 190.
        cell->setX(static_cast<double>(index) * mCellWidth + halfWidth);
        cell->setY(halfHeight);
        // Cells beyond the capacity exist but stay hidden until those ahead of them leave.
        cell->setVisible(static_cast<int32_t>(index) < capacity);
    }
}

void ActivityBarFriendListDisplayer::OnFriendAction(const Ref<FriendAction>& action) {
    if (!action) {
        return;
    }
    if (mPlaying) {
        // Only one action plays at a time; the earlier one is cut short, but its completion still
        // runs.
        finishAction();
    }
    mPlaying = action;
    mPlayingMs = 0;
    // A bubble needs no change of the row, but its sender needs a face to point at.
    syncCells(true);
}

void ActivityBarFriendListDisplayer::finishAction() {
    // Emptied before the call, so a completion that hands over the next action finds none playing,
    // and that new action is not cleared afterwards.
    const Ref<FriendAction> done = std::exchange(mPlaying, nullptr);
    if (done && done->pOnComplete) {
        done->pOnComplete(done->pParams);
    }
}

void ActivityBarFriendListDisplayer::AddDefaultOnlineFriends() {
    mPopping.clear();
    syncCells(false);
}

Ref<ActivityBarItemRenderer> ActivityBarFriendListDisplayer::GetItem(const std::string& profileId) const {
    for (const Ref<ActivityBarItemRenderer>& cell : mCells) {
        if (cell->pFriend() && cell->pFriend()->profileId() == profileId) {
            return cell;
        }
    }
    return nullptr;
}

// Drops a playing action without running its completion.
void ActivityBarFriendListDisplayer::Clean() {
    mPopping.clear();
    mPlaying = nullptr;
    for (const Ref<ActivityBarItemRenderer>& cell : mCells) {
        cell->removeFromParent(true);
    }
    mCells.clear();
    mMembers.clear();
}

void ActivityBarFriendListDisplayer::advancePops(double deltaTime) {
    for (auto& [cell, elapsed] : mPopping) {
        // Capped so that the last step lands on the full size: 245 ms plus a frame of 16 gives
        // 250, not 261, and the entry is then erased.
        elapsed = std::min(POP_MS, elapsed + deltaTime);
        const double scale = EasingFunctionQuintic::Out(0, elapsed, 0, 1, POP_MS);
        cell->setScaleX(scale);
        cell->setScaleY(scale);
    }
    std::erase_if(mPopping, [](const auto& popping) { return popping.second >= POP_MS; });
}

void ActivityBarFriendListDisplayer::Update(double time, double deltaTime) {
    // A completion may release the last outside reference to this object, which must last until
    // the end of the call.
    Ref<ActivityBarFriendListDisplayer> self(this);
    advancePops(deltaTime);
    for (const Ref<ActivityBarItemRenderer>& cell : mCells) {
        cell->Update(time, deltaTime);
    }
    if (mPlaying) {
        mPlayingMs += deltaTime;
        if (mPlayingMs >= ACTION_MS) {
            finishAction();
        }
    }
}

void ActivityBarFriendListDisplayer::Dispose() {
    Clean();
    mOnCellTap = nullptr;
    mContainer = nullptr;
}

}  // namespace tl
