#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class CdnSettings;
class CountrySettings;
class CustomURLLoader;
class HalvaneSettings;
class ServerError;
class ServletInvokeJSON;
class Value;

/// Fetches and keeps the application settings and the endpoint file: the content delivery settings, the
/// platform settings, the per-country service addresses and the region table of `SFSConfig`. Failures turn into
/// the maintenance screen, the update screen or the no-connection alert, each with its retry.
class ConfigService final : public virtual Object {
public:
    static constexpr const char* APP_SETTINGS_SERVLET = "app/appsettings.json";
    static constexpr const char* ENDPOINT_FOLDER = "endpoint/";
    static constexpr const char* ENDPOINT_FILE = "server_endpoint_[v].json";

    /// Dispatched after a freshly loaded endpoint file whose version is active and whose site is not under
    /// maintenance, and at once by `GetServerHost` while the last file is valid.
    Ref<CustomSignal<>> pEndpointFileLoaded = New<CustomSignal<>>();
    /// Dispatched after every successful load of the application settings.
    Ref<CustomSignal<>> pConfigDataLoaded = New<CustomSignal<>>();

    void GetConfigData();
    void GetServerHost();
    /// The int argument is ignored, so that the call can answer an alert.
    void FetchServerHost(int32_t ignored = 0);

    /// Null before the first load.
    const Ref<CdnSettings>& GetSnapshotSettings() const { return mCdnSettings; }
    const Ref<HalvaneSettings>& GetHalvaneSettings() const { return mHalvaneSettings; }
    /// The settings of the country, lower-cased; null when the file had none.
    Ref<CountrySettings> GetCountrySettings(const std::string& country) const;
    /// The socket ports that the backend announces; 0 when it announced none.
    int32_t multiplayerPort() const { return mMultiplayerPort; }
    int32_t presencePort() const { return mPresencePort; }

    /// Installs a fetched settings text; false for one that is not a JSON object with "configs".
    bool ApplyConfigData(const std::string& text);

private:
    void OnConfigData(const Value& reply);
    void OnConfigDataFailed(const Ref<ServerError>& error);
    void ReportConfigDataFailure(int32_t code);

    void OnEndpointFile(const std::string& address, const Value& data);
    void OnEndpointFileFailed();
    void OnNetworkChanged(bool available);
    std::string EndpointFileAddress() const;
    std::string SiteOfFlags() const;

    Ref<CdnSettings> mCdnSettings;
    Ref<HalvaneSettings> mHalvaneSettings;
    std::unordered_map<std::string, Ref<CountrySettings>> mCountrySettings;
    Ref<ServletInvokeJSON> mSettingsRequest;
    std::string mSettingsAddress;
    std::string mSettingsCountry;
    Ref<CustomURLLoader> mEndpointLoader;
    bool mWaitingForNetwork = false;
    int32_t mMultiplayerPort = 0;
    int32_t mPresencePort = 0;
};

}  // namespace tl
