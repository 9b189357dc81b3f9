#pragma once

#include <optional>
#include <string>

#include "base/Value.h"
#include "client/commonui/notifications/GameNotification.h"

namespace tl {

class DynamicImage;
class TextField;

/// The bottom toast of a picture and a text, such as an item won.
class GameNotificationGeneric final : public GameNotificationBottom {
public:
    static constexpr const char* LAYOUT = "jsonsprite.battle.notifications.battle_notification_generic_json_sprite";

    /// `icon`: an image's view id; `text`: already localised.
    static Value CreateMessage(const std::string& icon, const std::string& text);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnParseMessage(const Value& message) override;
};

}  // namespace tl
