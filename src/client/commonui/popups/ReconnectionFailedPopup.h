#pragma once

#include <cstdint>

#include "base/Callback.h"

namespace tl {

/// The notice that a reconnection failed: the server is down or under maintenance; yes retries.
class ReconnectionFailedPopup final {
public:
    static constexpr int32_t ANSWER_YES = 0;
    static constexpr int32_t ANSWER_NO = 1;
    static constexpr int32_t ANSWER_CLOSED = 2;

    static void OpenServerDown(const Callback<void(int32_t)>& onAnswer);
    static void OpenUnderMaintenance(const Callback<void(int32_t)>& onAnswer);
    /// Closes every open notice of this kind.
    static void RemoveOpen();
};

}  // namespace tl
