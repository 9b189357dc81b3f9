/*
 * Loads the two things the client needs before it can connect: the application settings and the
 * endpoint file. GetConfigData requests the settings, and ApplyConfigData spreads them over the
 * version, the settings objects, the ports and the country table. GetServerHost fetches the
 * endpoint file when SFSConfig has expired, and OnEndpointFile then checks version and
 * maintenance. Each path ends either in a signal to its listeners or in a screen or alert; while
 * the network is down, the endpoint path waits for it to return.
 */
#include "client/online/services/host/config/ConfigService.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/managers/application/GameUpdatedScreen.h"
#include "client/managers/application/UnderMaintenanceScreen.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/reporter/ClientLogData.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/online/services/distribution/ServletInvoke.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/online/services/host/settings/CdnSettings.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "client/online/services/host/settings/GameSystemStatusMessage.h"
#include "client/online/services/host/settings/HalvaneSettings.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {
namespace {

constexpr int32_t NO_ERROR_CODE = -1;
constexpr const char* ENDPOINT_LOADER_ID = "endpoint_file";

}  // namespace

void ConfigService::GetConfigData() {
    // Stopping the old request silences its callbacks; otherwise a late reply would clear
    // mSettingsRequest while it holds the new one.
    if (mSettingsRequest) {
        mSettingsRequest->Stop();
        mSettingsRequest = nullptr;
    }
    mSettingsCountry = CountryConfig::GetNearestCountry();
    // The empty country sends this call to the built-in backend address. The nearest country is
    // noted just for the failure report.
    mSettingsRequest = New<ServletInvokeJSON>(APP_SETTINGS_SERVLET, "");
    // Kept apart because the reply handlers drop the request before a failure is reported.
    mSettingsAddress = mSettingsRequest->GetUrl();
    mSettingsRequest->Execute(Bind(this, &ConfigService::OnConfigData), Bind(this, &ConfigService::OnConfigDataFailed));
}

void ConfigService::OnConfigData(const Value& reply) {
    mSettingsRequest = nullptr;
    if (reply.asText().empty()) {
        ReportConfigDataFailure(ServerError::GetAppSettingsFailed->value);
        return;
    }
    // Hidden before the text is checked; if the settings turn out unusable, the report below shows
    // the screen again.
    UnderMaintenanceScreen::Hide();
    if (!ApplyConfigData(reply.asText())) {
        // A text that is not the settings is no better than none: the same screen and retry.
        ReportConfigDataFailure(ServerError::GetAppSettingsFailed->value);
        return;
    }
    if (!pConfigDataLoaded->isEmpty()) {
        pConfigDataLoaded->dispatch();
    }
}

void ConfigService::OnConfigDataFailed(const Ref<ServerError>& error) {
    mSettingsRequest = nullptr;
    // A missing error is reported as -1.
    ReportConfigDataFailure(error ? error->value : NO_ERROR_CODE);
}

void ConfigService::ReportConfigDataFailure(int32_t code) {
    ClientLogData::LogExternally(fmt::format("[UnderMaintenance] because AppSettings error {}. URL: {}. Country: {}",
                                             code, mSettingsAddress, mSettingsCountry));
    UnderMaintenanceScreen::ShowForAppSettingsFailure();
}

bool ConfigService::ApplyConfigData(const std::string& text) {
    Result<Value> parsed = ParseJson(text);
    // Checked before anything is stored, so a bad text leaves the earlier settings untouched.
    if (!parsed || !parsed.value()["configs"].isMap()) {
        LogWarn("the application settings are not a settings object");
        return false;
    }
    const Value& configs = parsed.value()["configs"];
    Version::fromObject(configs);
    mCdnSettings = CdnSettings::fromObject(configs);
    mHalvaneSettings = HalvaneSettings::fromObject(configs);
    mMultiplayerPort = configs["multiplayer_port"].asInt();
    mPresencePort = configs["presence_port"].asInt();
    // Entries are added or replaced one by one; a country that the new reply omits keeps its
    // earlier settings.
    for (const auto& [country, member] : parsed.value()["configscountry"].asMap()) {
        mCountrySettings[country] = CountrySettings::fromObject(country, member);
    }
    return true;
}

Ref<CountrySettings> ConfigService::GetCountrySettings(const std::string& country) const {
    // The name asked for is lower-cased to match the table's keys, so "PL" finds the entry "pl".
    // An unknown country gives null.
    auto found = mCountrySettings.find(Text::ToLower(country));
    return found == mCountrySettings.end() ? nullptr : found->second;
}

void ConfigService::GetServerHost() {
    // While the loaded endpoint data is still current, the listeners are told without a new
    // download.
    if (SFSConfig::HasExpired()) {
        FetchServerHost();
        return;
    }
    if (!pEndpointFileLoaded->isEmpty()) {
        pEndpointFileLoaded->dispatch();
    }
}

std::string ConfigService::EndpointFileAddress() const {
    // The server version takes the place of "[v]" in the file name, so the address depends on
    // Version::ServerVersion at the time of the call.
    std::string name = Text::ReplaceAll(ENDPOINT_FILE, "[v]", Version::ServerVersion);
    return fmt::format("{}{}{}?v={}&", BackendAddresses::EndpointService(), ENDPOINT_FOLDER, name,
                       OSConfig::GetDeviceTime());
}

// The number is not read; the parameter lets the alert in OnEndpointFileFailed use this method as
// its callback.
void ConfigService::FetchServerHost(int32_t) {
    if (mEndpointLoader) {
        mEndpointLoader->Stop();
    }
    mEndpointLoader =
        New<CustomURLLoader>(ENDPOINT_LOADER_ID, EndpointFileAddress(), Bind(this, &ConfigService::OnEndpointFile),
                             Bind(this, &ConfigService::OnEndpointFileFailed));
    mEndpointLoader->doNotCache();
    mEndpointLoader->Start();
}

std::string ConfigService::SiteOfFlags() const {
    // The site of a valid login wins; without one the nearest country stands in.
    if (LoginHelper::pIsValidData && LoginHelper::pSite) {
        return *LoginHelper::pSite;
    }
    return CountryConfig::GetNearestCountry();
}

void ConfigService::OnEndpointFile(const std::string&, const Value& data) {
    mEndpointLoader = nullptr;
    Result<Value> parsed = ParseJson(data.asText());
    // The file is loaded into SFSConfig before the checks below, which therefore judge the new
    // data. An unusable file takes the same path as a failed download.
    if (!parsed || !SFSConfig::LoadFromObject(parsed.value())) {
        LogWarn("the endpoint file is not an endpoint file");
        OnEndpointFileFailed();
        return;
    }
    std::string site = SiteOfFlags();
    // Both screens are cleared first, then at most one is shown again. The version check comes
    // before maintenance, so an inactive version gets the update screen even if its site is also
    // under maintenance. In either case the listeners are not told.
    UnderMaintenanceScreen::Hide();
    GameUpdatedScreen::Hide();
    if (!SFSConfig::IsVersionActive()) {
        GameUpdatedScreen::Show();
        return;
    }
    if (SFSConfig::IsVersionUnderMaintenance(site)) {
        ClientLogData::LogExternally(
            fmt::format("[UnderMaintenance] because EndPoint file. Site: {}. ValidVersion: true", site));
        UnderMaintenanceScreen::ShowForEndpointFailure();
        return;
    }
    if (!pEndpointFileLoaded->isEmpty()) {
        pEndpointFileLoaded->dispatch();
    }
}

void ConfigService::OnEndpointFileFailed() {
    mEndpointLoader = nullptr;
    const Ref<NetworkConnection>& network = ApplicationStateHandler::network;
    // Offline, no alert appears and the flag keeps repeated failures from adding a second
    // listener. With the network available, or no network object at all, the alert is shown and
    // its callback starts a new download.
    if (network && !network->available) {
        if (!mWaitingForNetwork) {
            mWaitingForNetwork = true;
            network->connection_changed->add(Bind(this, &ConfigService::OnNetworkChanged));
        }
        return;
    }
    Ref<GameSystemStatusMessage> message = GameSystemStatusMessage::GetNoInternetMessage();
    NativeDialogController::ShowAlert(message->pTitle, message->pMessage, message->pLabel, {},
                                      Bind(this, &ConfigService::FetchServerHost));
}

void ConfigService::OnNetworkChanged(bool available) {
    if (!available) {
        return;
    }
    // The flag and the listener are cleared together, so a later failure can wait again. The
    // download does not restart here: OnEndpointFileFailed runs once more and, with the network
    // now available, shows the alert that leads to the retry.
    mWaitingForNetwork = false;
    ApplicationStateHandler::network->connection_changed->remove(Bind(this, &ConfigService::OnNetworkChanged));
    OnEndpointFileFailed();
}

}  // namespace tl
