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
    static constexpr std::string_view ENVIRONMENT_LIVE = "live";
    static constexpr std::string_view DEFAULT_BUILD_VERSION = "6.0.0";
    /// The build's environment; a build other than "live" names its endpoint file "dev_" + this.
    static constexpr std::string_view ENVIRONMENT = ENVIRONMENT_LIVE;
    /// The client's own version: "6.0.0", or on installed editions the application descriptor's.
    static inline std::string BuildVersion;
    /// The installed application's version number, as its descriptor gives it; the program sets it at start.
    static inline std::string pApplicationDescriptorVersion;
    /// "game_version", as text; sent in the lobby login.
    static inline std::string GameVersion;
    /// The version text as major × 1,000,000 + minor × 1,000 + patch; 0 until the settings have arrived.
    static inline int32_t GameVersionInt = 0;
    /// "server_version": names the endpoint file.
    static inline std::string ServerVersion;

    /// Sets the build version; called by the preloader.
    static void Initialize();
    /// Takes "game_version" and "server_version" from the settings' "configs" object.
    static void fromObject(const Value& configs);
    /// "1.2.3" as 1002003; missing or non-numeric parts count 0.
    static int32_t ToVersionInt(std::string_view version);
};

}  // namespace tl
