#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

class Value;

/// The versions that the application settings give, and the asset version of content addresses.
class Version final {
public:
    /// The version of the content layout on the content server: the folder of every asset address.
    static constexpr std::string_view AssetVersion = "6.0";
    /// "game_version", as text; sent in the lobby login.
    static inline std::string GameVersion;
    /// The version text as major × 1,000,000 + minor × 1,000 + patch; 0 until the settings have arrived.
    static inline int32_t GameVersionInt = 0;
    /// "server_version": names the endpoint file.
    static inline std::string ServerVersion;

    /// Takes "game_version" and "server_version" from the settings' "configs" object.
    static void fromObject(const Value& configs);
    /// "1.2.3" as 1002003; missing or non-numeric parts count 0.
    static int32_t ToVersionInt(std::string_view version);
};

}  // namespace tl
