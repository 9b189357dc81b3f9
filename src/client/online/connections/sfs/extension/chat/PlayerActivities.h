#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tl {

/// The activity codes that players show over their robots and that the room relays ("pssr").
class PlayerActivities final {
public:
    static constexpr int32_t NONE = 0;
    static constexpr int32_t TYPING = 1;
    static constexpr int32_t SLEEPING = 2;
    /// Looking through the game's screens: the browser, the messages, the create-and-rate vote, the wheel.
    static constexpr int32_t BROWSING = 3;
    static constexpr int32_t READING_MESSAGES = 4;
    static constexpr int32_t VOTING = 7;
    static constexpr int32_t WHEEL_OF_FORTUNE = 8;
    /// The photo camera's prop is taken out and put away again.
    static constexpr int32_t CAMERA_PROP_ON = 5;
    static constexpr int32_t CAMERA_PROP_OFF = 6;

    /// Whether the room's word on the own robot's activity is shown: the client shows the activities it starts
    /// itself as they start, so only the clearing and the camera prop, which another screen may change, are
    /// taken from the room.
    /// The indicator kind that shows a code: the codes of the kinds themselves, the camera's two codes as they
    /// are (they have no indicator), and every other screen's code (the browser's categories, the social items,
    /// the collectibles) as browsing; 0 for none or a negative code.
    static int32_t GetMainActivity(int32_t activity) {
        if (activity <= NONE) {
            return NONE;
        }
        return activity <= WHEEL_OF_FORTUNE ? activity : BROWSING;
    }

    static bool IsValidForOwnUser(int32_t activity) {
        return activity == NONE || activity == CAMERA_PROP_ON || activity == CAMERA_PROP_OFF;
    }

    /// The browsing code of a browser by its category owner id (the browsing table); none for a browser that shows
    /// no activity.
    static std::optional<int32_t> BrowsingCodeOf(std::string_view categoryOwnerId);
};

}  // namespace tl
