#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class PopupQueueHandler;

/// Tells the player that the wheel season ends soon, with the season's ticket. Seen once a season and band of
/// remaining days: it is marked when it shows, so a queue dropped before it loses nothing.
class WheelOfFortuneReminderPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "wheel_of_fortune_reminder_popup_json_sprite";
    static constexpr const char* BACKGROUND = "wheel_bg_striped";

    /// Queues the wheel's information popup, which then tells of the spins.
    static void Open();
    /// Appends the reminder to the lobby's start-up queue.
    static void OpenWithQueue(const Ref<PopupQueueHandler>& queue);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "WheelOfFortuneReminderPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override { return {BACKGROUND}; }

protected:
    void OnComponentsCreated() override;

private:
    void onOk(const Ref<BaseButton>& button);
};

}  // namespace tl
