#pragma once

#include <cstdint>
#include <string>

#include "base/Value.h"

namespace tl {

/// The bottom toast of coins won.
class GameNotificationCoinsPickup {
public:
    /// `key`: the localisation key of the text; `amount`: the coins.
    static Value CreateMessage(const std::string& key, int32_t amount);
};

}  // namespace tl
