#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Value.h"
#include "client/commonui/notifications/GameNotification.h"

namespace tl {

class GameModeUserData;

/// The side toasts of the parkour: a player's name and a time of the course.
class ParkourNotificationTime : public GameNotificationResizable {
public:
    static Value CreateMessageOf(int32_t type, const Ref<GameModeUserData>& user, double timeMs);

protected:
    void OnParseMessage(const Value& message) override;
    void OnShow() override { SlideIn(); }
};

/// A player set a new record of the course.
class ParkourNotificationNewRecord final : public ParkourNotificationTime {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.parkour.notifications.parkour_notification_new_record_json_sprite";

    /// `timeMs`: the record time.
    static Value CreateMessage(const Ref<GameModeUserData>& user, double timeMs);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

/// A player reached the end of the course.
class ParkourNotificationRoundCompleted final : public ParkourNotificationTime {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.parkour.notifications.parkour_notification_round_completed_json_sprite";

    /// `timeMs`: the player's time of this run.
    static Value CreateMessage(const Ref<GameModeUserData>& user, double timeMs);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

}  // namespace tl
