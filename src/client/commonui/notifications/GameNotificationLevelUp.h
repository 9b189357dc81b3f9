#pragma once

#include <optional>
#include <string>

#include "base/Value.h"
#include "client/commonui/notifications/GameNotification.h"

namespace tl {

class GameModeUserData;

/// The side toast of a player who reached a new level: their name and the level.
class GameNotificationLevelUp final : public GameNotificationResizable {
public:
    static constexpr const char* LAYOUT = "jsonsprite.battle.notifications.battle_notification_level_up_json_sprite";

    static Value CreateMessage(const Ref<GameModeUserData>& user);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
    void OnShow() override { SlideIn(); }
};

/// The side toast of a player who left the room.
class GameNotificationLeftRoom final : public GameNotificationResizable {
public:
    static constexpr const char* LAYOUT = "jsonsprite.battle.notifications.battle_notification_left_room_json_sprite";
    static constexpr const char* TEXT = "KT_BATTLE_LEFT";

    static Value CreateMessage(const Ref<GameModeUserData>& user);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
    void OnShow() override { SlideIn(); }
};

/// The side toast of a player who came into the room; it wears the left-room toast's layout.
class GameNotificationJoinRoom final : public GameNotificationResizable {
public:
    static constexpr const char* TEXT = "KT_BATTLE_JOINED";

    static Value CreateMessage(const Ref<GameModeUserData>& user);
    std::optional<std::string> resourceId() const override { return std::string(GameNotificationLeftRoom::LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
    void OnShow() override { SlideIn(); }
};

}  // namespace tl
