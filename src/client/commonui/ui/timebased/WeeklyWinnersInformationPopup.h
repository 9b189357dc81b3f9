/*
 * Declares the popup for a weekly win, together with the parameter keys that link the queued
 * request to the later display. Callers go through OpenWithQueue and never fill the map
 * themselves.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class PopupQueueHandler;

/// Congratulates the player on a weekly high-score win: the leaderboard's category, the place and the score.
class WeeklyWinnersInformationPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "weekly_winners_information_popup_json_sprite";
    static constexpr const char* PARAM_CATEGORY = "category";
    static constexpr const char* PARAM_RANK = "rank";
    static constexpr const char* PARAM_SCORE = "score";

    // Only adds a request to the queue; the three numbers are kept as parameters until the popup
    // is built.
    static void OpenWithQueue(const Ref<PopupQueueHandler>& queue, int32_t category, int32_t rank, int32_t score);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "WeeklyWinnersInformationPopup"; }
    // A click on the blocker ends the popup just as OK does, so no result may depend on OK being
    // pressed.
    bool closeAfterBlockerClick() const override { return true; }

protected:
    void OnComponentsCreated() override;

private:
    void onOk(const Ref<BaseButton>& button);
};

}  // namespace tl
