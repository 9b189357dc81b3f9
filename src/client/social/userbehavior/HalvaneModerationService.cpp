/*
 * Sends player reports about creations and profiles to the platform's reports service, as GraphQL
 * mutations in an HTTP POST. Both public methods check the session and arguments, build the
 * variables for their own query and hand them to `send`, which looks up the service address, wraps
 * query and variables into one JSON body and adds the session's access token. The caller learns
 * the outcome only through the success or failure callback; the response value and the error
 * details are dropped.
 */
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

namespace {

// Both callbacks default to null in the public methods, so an empty one is skipped instead of
// called.
void Fail(const HalvaneModerationService::Done& failure) {
    if (failure) {
        failure();
    }
}

}  // namespace

void HalvaneModerationService::halvaneContentReport(const Ref<ModerationReportArguments>& arguments,
                                                    const std::string& reason, const Done& success,
                                                    const Done& failure) {
    // `send` dereferences the session for its site and token without testing it again, so this
    // check has to come first. The failure callback runs here before the method returns.
    if (!session || !arguments) {
        Fail(failure);
        return;
    }
    send(CONTENT_REPORT_QUERY,
         Value::MakeMap({{"gameId", Value(ApplicationId::REPORTS_GAME_ID)},
                         {"contentId", Value(arguments->composedContentId)},
                         {"reason", Value(reason)},
                         {"culture", Value(HalvaneLoginUtils::getCulture(session->site()))}}),
         success, failure);
}

// GraphQL binds variables by name, so these keys must match those declared in
// PROFILE_REPORT_QUERY: the culture travels here as `location`, not as `culture`.
void HalvaneModerationService::halvaneUserReport(const Ref<ModerationReportArguments>& arguments,
                                                 const std::string& reason, const Done& success, const Done& failure) {
    if (!session || !arguments) {
        Fail(failure);
        return;
    }
    send(PROFILE_REPORT_QUERY,
         Value::MakeMap({{"gameId", Value(ApplicationId::REPORTS_GAME_ID)},
                         {"profileIdToReport", Value(arguments->reportedProfileId)},
                         {"reason", Value(reason)},
                         {"location", Value(HalvaneLoginUtils::getCulture(session->site()))}}),
         success, failure);
}

void HalvaneModerationService::send(const std::string& query, const Value& variables, const Done& success,
                                    const Done& failure) {
    const Ref<ConfigService>& config = ServiceManager::pConfigService;
    const Ref<CountrySettings> settings = config ? config->GetCountrySettings(session->site()) : nullptr;
    // The address is looked up for each report by the session's site; without settings or with an
    // empty address no request is sent.
    if (!settings || settings->pHalvaneReportsServiceUrl.empty()) {
        Fail(failure);
        return;
    }
    // The variables travel as a JSON text inside the body, as the reports service reads them.
    const Value body = Value::MakeMap({{"query", Value(query)}, {"variables", Value(StringifyJson(variables))}});
    // The lambdas copy the callbacks, because the reference parameters may be gone by the time the
    // answer arrives.
    HalvaneRequest::sendHalvaneRequest(
        settings->pHalvaneReportsServiceUrl, std::nullopt, session->getHalvaneAccessToken(),
        HalvaneRequest::SuccessCallback([success](const Value&) {
            if (success) {
                success();
            }
        }),
        HalvaneRequest::POST, StringifyJson(body),
        HalvaneRequest::FailureCallback([failure](const Ref<RestError>&) { Fail(failure); }), nullptr,
        HalvaneRequest::JSON);
}

}  // namespace tl
