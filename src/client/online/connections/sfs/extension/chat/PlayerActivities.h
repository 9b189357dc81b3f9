#pragma once

#include <cstdint>

namespace tl {

/// The activity codes that players show over their robots and that the room relays ("pssr").
class PlayerActivities final {
public:
    static constexpr int32_t NONE = 0;
    /// The photo camera's prop is taken out and put away again.
    static constexpr int32_t CAMERA_PROP_ON = 5;
    static constexpr int32_t CAMERA_PROP_OFF = 6;

    /// Whether the room's word on the own robot's activity is shown: the client shows the activities it starts
    /// itself as they start, so only the clearing and the camera prop, which another screen may change, are
    /// taken from the room.
    static bool IsValidForOwnUser(int32_t activity) {
        return activity == NONE || activity == CAMERA_PROP_ON || activity == CAMERA_PROP_OFF;
    }
};

}  // namespace tl
