#include "base/Value.h"
#include "client/online/services/host/settings/CdnSettings.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "client/online/services/host/settings/HalvaneSettings.h"

namespace tl {

Ref<CdnSettings> CdnSettings::fromObject(const Value& configs) {
    Ref<CdnSettings> settings = New<CdnSettings>();
    settings->pUrl = configs["cdn_url"].asText();
    settings->pGame = configs["cdn_game"].asText();
    settings->pContentCdn = configs["content_server_host"].asText();
    return settings;
}

Ref<HalvaneSettings> HalvaneSettings::fromObject(const Value& configs) {
    Ref<HalvaneSettings> settings = New<HalvaneSettings>();
    settings->pHalvaneAppKey = sAppKey;
    settings->pHalvaneGameId = configs["halvane_vmr_game_id"].asText();
    return settings;
}

Ref<CountrySettings> CountrySettings::fromObject(std::string_view country, const Value& member) {
    Ref<CountrySettings> settings = New<CountrySettings>();
    settings->pCountry = std::string(country);
    const std::pair<std::string CountrySettings::*, const char*> fields[] = {
        {&CountrySettings::pMessagesURL, "messages_server_url"},
        {&CountrySettings::pHalvaneBaseUrl, "halvane_base_url"},
        {&CountrySettings::pHalvaneCdnUrl, "halvane_cdn_url"},
        {&CountrySettings::pHalvaneLoginUrl, "halvane_login_url"},
        {&CountrySettings::pHalvaneLoginHost, "halvane_login_host"},
        {&CountrySettings::pHalvaneLoginHostChecksum, "halvane_login_host_checksum"},
        {&CountrySettings::pHalvaneContentReportServiceUrl, "halvane_content_report_service_url"},
        {&CountrySettings::pHalvaneMsgServiceUrl, "halvane_msg_service_url"},
        {&CountrySettings::pHalvaneProfileIdentityServiceUrl, "halvane_profile_identity_service_url"},
        {&CountrySettings::pHalvaneRelationshipsEdgeServiceUrl, "halvane_relationships_edge_service_url"},
        {&CountrySettings::pHalvaneRelationshipsServiceUrl, "halvane_relationships_service_url"},
        {&CountrySettings::pHalvanePermissionsServiceUrl, "halvane_permissions_service_url"},
        {&CountrySettings::pHalvaneUserGeneratedContentServiceUrl, "halvane_user_generated_content_service_url"},
        {&CountrySettings::pHalvaneCommentsServiceUrl, "halvane_comments_service_url"},
        {&CountrySettings::pHalvaneReportsServiceUrl, "halvane_reports_service_url"},
        {&CountrySettings::pPresenceServiceURL, "presence_service_url"},
        {&CountrySettings::pHelplineURL, "helpline_url"},
    };
    for (const auto& [field, key] : fields) {
        (*settings).*field = member[key].asText();
    }
    return settings;
}

}  // namespace tl
