#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class Value;

/// Who the game is on the service platform: the client's application key (a setting of the client, never taken
/// from the file) and the game id of the application settings.
class HalvaneSettings final : public virtual Object {
public:
    static constexpr const char* DEFAULT_APP_KEY = "grove.tablet";

    std::string pHalvaneAppKey;
    std::string pHalvaneGameId;  // "halvane_vmr_game_id"

    static Ref<HalvaneSettings> fromObject(const Value& configs);
    /// The client's application key; the default until a launch setting replaces it.
    static inline std::string sAppKey = DEFAULT_APP_KEY;
};

}  // namespace tl
