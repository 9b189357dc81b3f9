#pragma once

#include <optional>
#include <string>

#include "base/Value.h"
#include "client/commonui/notifications/GameNotification.h"

namespace tl {

class GameModeUserData;
class ZozozaVadmCatalogItemValueObject;

/// The side toast of a player who used a room item or a room effect, or of an effect that took hold of the own
/// robot: the player's name, the item's picture and, for what lasts, the time left counting down by the second.
/// It stays 10 s, or until its time runs out.
class GameNotificationZozozaVadmPlaced final : public GameNotificationResizable {
public:
    static constexpr const char* LAYOUT =
        "jsonsprite.battle.notifications.battle_notification_social_item_placed_json_sprite";
    static constexpr double HOLD_MS = 10000;
    static constexpr double TICK_MS = 1000;
    static constexpr double MS_PER_MINUTE = 60 * 1000;
    static constexpr const char* SMALL_PREVIEW_SUFFIX = "_small";

    static Value CreateMessage(const Ref<GameModeUserData>& user, const Ref<ZozozaVadmCatalogItemValueObject>& item);
    /// `durationMs`: how long the effect lasts; `icon`: an image's view id.
    static Value CreateMessageWithInfo(const Ref<GameModeUserData>& user, double durationMs, const std::string& icon);
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// The time left on the toast, in ms; none while no countdown runs.
    std::optional<double> countdown() const { return mCountdown; }

protected:
    void OnComponentsCreated() override;
    void OnParseMessage(const Value& message) override;
    void OnShow() override { SlideIn(HOLD_MS); }
    void OnUpdate(double time, double deltaTime) override;
    void OnEnded() override;

private:
    void startCountdown(double ms);
    void showTimeLeft();

    Ref<DisplayObject> mTimeLeft;
    std::optional<double> mCountdown;
    double mElapsed = 0;
};

}  // namespace tl
