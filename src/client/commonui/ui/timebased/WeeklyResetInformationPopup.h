#pragma once

#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;

/// Tells the player that the weekly high scores were reset and lists what the five winner tiers receive; its OK
/// leads to the winners' leaderboard.
class WeeklyResetInformationPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "weekly_reset_information_popup_json_sprite";
    static constexpr const char* WINNERS_CATEGORY = "browser_leaderboard_winners";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "WeeklyResetInformationPopup"; }
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override;

private:
    void showTiers();
    void onHelp(const Ref<BaseButton>& button);
    void onOk(const Ref<BaseButton>& button);
};

}  // namespace tl
