#pragma once

#include <optional>
#include <string>

#include "client/managers/tooltips/BaseTooltip.h"

namespace tl {

class DynamicImage;

/// The greeting over the guide who stands beside the login form: a speech bubble that invites the player to type a
/// name and a password, with the flag of the country the form logs into.
class LoginAnchorMessageTooltip final : public BaseTooltip {
public:
    static constexpr const char* LAYOUT = "jsonsprite.login.anchor_message_tooltip_json_sprite";
    static constexpr const char* FLAG_PREFIX = "flag.";

    using BaseTooltip::BaseTooltip;

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    /// Shows the flag of the country the login form starts with.
    void RefreshFlag();

    const Ref<DynamicImage>& flag() const { return mFlag; }

protected:
    void OnComponentsCreated() override;
    void OnDispose() override;

private:
    Ref<DynamicImage> mFlag;
};

}  // namespace tl
