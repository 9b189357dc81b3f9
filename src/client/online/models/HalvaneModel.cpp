/*
 * Judges by the wall clock whether the access token is due for a refresh.
 */
#include "client/online/models/HalvaneModel.h"

#include "base/NotBuiltYet.h"
#include "platform/Clock.h"

namespace tl {

// With 29 minutes left, 1740000 is below 1800000, so true; with exactly 30, false.
bool HalvaneModel::IsTokenExpired() const {
    return TokenValidUntil && *TokenValidUntil - static_cast<double>(Clock::WallMs()) < TOKEN_REFRESH_MARGIN_MS;
}

void HalvaneModel::RequestNewToken(const Callback<void()>&, const Callback<void()>& fail) {
    NotBuiltYet("platform token refresh");
    if (fail) {
        fail();
    }
}

}  // namespace tl
