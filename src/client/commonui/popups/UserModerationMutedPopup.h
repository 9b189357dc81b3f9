#pragma once

#include "client/commonui/popups/TimeCountdownPopup.h"

namespace tl {

/// How long the player's chat mute still lasts, counted down live; the player tried to send a line while muted.
class UserModerationMutedPopup final : public TimeCountdownPopup {
public:
    static void Show();

    std::optional<std::string> resourceId() const override {
        return "jsonsprite.moderation.moderation_user_muted_popup_json_sprite";
    }
    std::string popupName() const override { return "UserModerationMutedPopup"; }

protected:
    void Enter() override;
};

}  // namespace tl
