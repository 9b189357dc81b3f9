#pragma once

#include <cstdint>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

/// The player's current activity (chatting, browsing, in a popup, taking photos ...), reported to the game room
/// so that the other players see it.
class UserActivityModel final : public virtual Object {
public:
    static constexpr int32_t NO_ACTIVITY = -1;
    static constexpr int32_t ACTIVITY_NONE = 0;
    static constexpr int32_t ACTIVITY_CHAT_FOCUS = 1;
    static constexpr int32_t ACTIVITY_MESSAGES = 4;
    static constexpr int32_t ACTIVITY_PHOTO_START = 5;
    static constexpr int32_t ACTIVITY_PHOTO_END = 6;
    static constexpr int32_t ACTIVITY_CREATE_RATE = 7;
    static constexpr int32_t ACTIVITY_WHEEL = 8;
    static constexpr int32_t ACTIVITY_SOCIAL_ITEMS_BAR = 316;
    static constexpr int32_t ACTIVITY_COLLECTIBLES = 317;

    UserActivityModel();

    /// Follows the popups that come and go.
    void Initialize();
    /// Stores a new code and sends it to the current game room; the same code twice is sent once.
    void ChangeCurrentActivity(int32_t nextActivity);
    int32_t currentActivity() const { return mCurrentActivity; }
    void Clean();

private:
    void onPopupChanged();
    /// The code of the current popup by its class.
    static int32_t ActivityOfCurrentPopup();

    int32_t mCurrentActivity = NO_ACTIVITY;
    Callback<void()> mOnPopupChanged;
};

}  // namespace tl
