#include "client/social/userbehavior/HalvaneModerationService.h"

#include "base/Json.h"
#include "base/Value.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/online/services/host/settings/CountrySettings.h"
#include "client/social/ApplicationId.h"
#include "client/social/HalvaneLoginUtils.h"
#include "client/social/service/rest/HalvaneRequest.h"
#include "client/social/session/Session.h"

namespace tl {

void HalvaneModerationService::halvaneContentReport(const Ref<ModerationReportArguments>& arguments,
                                                    const std::string& reason) {
    if (!session || !arguments) {
        return;
    }
    send(CONTENT_REPORT_QUERY, Value::MakeMap({{"gameId", Value(ApplicationId::REPORTS_GAME_ID)},
                                               {"contentId", Value(arguments->composedContentId)},
                                               {"reason", Value(reason)},
                                               {"culture", Value(HalvaneLoginUtils::getCulture(session->site()))}}));
}

void HalvaneModerationService::halvaneUserReport(const Ref<ModerationReportArguments>& arguments,
                                                 const std::string& reason) {
    if (!session || !arguments) {
        return;
    }
    send(PROFILE_REPORT_QUERY, Value::MakeMap({{"gameId", Value(ApplicationId::REPORTS_GAME_ID)},
                                               {"profileIdToReport", Value(arguments->reportedProfileId)},
                                               {"reason", Value(reason)},
                                               {"location", Value(HalvaneLoginUtils::getCulture(session->site()))}}));
}

void HalvaneModerationService::send(const std::string& query, const Value& variables) {
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    const Ref<CountrySettings> settings = config ? config->GetCountrySettings(session->site()) : nullptr;
    if (!settings || settings->pHalvaneReportsServiceUrl.empty()) {
        return;
    }
    // The variables travel as a JSON text inside the body, as the reports service reads them.
    const Value body = Value::MakeMap({{"query", Value(query)}, {"variables", Value(StringifyJson(variables))}});
    HalvaneRequest::sendHalvaneRequest(settings->pHalvaneReportsServiceUrl, std::nullopt,
                                       session->getHalvaneAccessToken(), nullptr, HalvaneRequest::POST,
                                       StringifyJson(body), nullptr, nullptr, HalvaneRequest::JSON);
}

}  // namespace tl
