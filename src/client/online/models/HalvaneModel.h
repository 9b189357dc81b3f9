#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"

namespace tl {

/// The player's session on the service platform: its access token and profile id.
class HalvaneModel final : public virtual Object {
public:
    /// A token with less than this much validity left is refreshed.
    static constexpr double TOKEN_REFRESH_MARGIN_MS = 1800000;

    std::string AccessToken;
    std::string ProfileId;
    /// Milliseconds since 1970 at which the token stops being valid; none when unknown.
    std::optional<double> TokenValidUntil;

    /// True only when a validity is known and less than the margin of it remains.
    bool IsTokenExpired() const;
    /// Refreshes the token, then calls `success` or `fail`.
    void RequestNewToken(const Callback<void()>& success, const Callback<void()>& fail);
};

}  // namespace tl
