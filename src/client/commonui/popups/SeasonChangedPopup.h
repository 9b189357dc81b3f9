#pragma once

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

/// The news that a new season has begun, greeting the player by name. With `forceLeave` its close loads the running
/// scene again, in the new season's look.
class SeasonChangedPopup final : public SimpleTextPopup {
public:
    static constexpr const char* TITLE = "KT_NEW_SEASON_AFK_TITLE";
    static constexpr const char* TEXT = "KT_NEW_SEASON_AFK";
    static constexpr const char* PARAM_FORCE_LEAVE = "PARAM_FORCE_LEAVE";

    static void Show(bool forceLeave);

    std::string popupName() const override { return "SeasonChangedPopup"; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    bool mForceLeave = false;
};

}  // namespace tl
