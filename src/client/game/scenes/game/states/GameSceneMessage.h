#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// A centre message that a round state shows once its delay has passed on the state's message clock.
class GameSceneMessage final : public virtual Object {
public:
    static constexpr int32_t TYPE_WINNER = 1;
    static constexpr int32_t TYPE_COUNTDOWN = 2;
    static constexpr int32_t TYPE_OBJECTIVES = 3;
    static constexpr int32_t TYPE_BEGUN = 4;

    /// `shown` starts a message as already shown; every caller queues one that is still to show.
    GameSceneMessage(double delay, int32_t type, bool shown) : pDelay(delay), pType(type), pShown(shown) {}

    double pDelay;
    int32_t pType;
    bool pShown;
};

}  // namespace tl
