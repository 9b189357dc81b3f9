/*
 * Fetches a region's server node with one JSON servlet call and keeps the parsed result in
 * pServerInfo. GetServerNode stores the caller's callbacks and the two reply handlers use them up:
 * a good reply runs the success callback, while a failed call or an unusable text ends in
 * OnServerInfoFailed. A failure leaves an earlier node in place.
 */
#include "client/online/services/distribution/DistributorService.h"

#include <utility>

#include "base/Log.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/online/services/distribution/ServletInvoke.h"

namespace tl {

std::string DistributorService::CountryOfRequest(const std::string& country) {
    if (country == "alpha" || country == "beta" || country == "rc") {
        return "pl";
    }
    return country;
}

void DistributorService::GetServerNode(const std::string& country, const Callback<void()>& success,
                                       const Callback<void()>& error) {
    mCountry = CountryOfRequest(country);
    mSuccess = success;
    mError = error;
    // The empty base address makes the call look up its host by country. Three retries allow up to
    // four attempts.
    Ref<ServletInvokeJSON> request = New<ServletInvokeJSON>(std::string(ServletInvokeJSON::SERVER_INFO), mCountry, "",
                                                            SERVER_INFO_TIMEOUT_MS, SERVER_INFO_RETRIES);
    request->Execute(Bind(this, &DistributorService::OnServerInfo),
                     Bind(this, &DistributorService::OnServerInfoFailed));
}

void DistributorService::OnServerInfo(const Value& reply) {
    Ref<ServerInfo> node = ServerInfo::FromString(reply.asText());
    if (!node) {
        LogWarn("the server node of {} did not parse", mCountry);
        OnServerInfoFailed(nullptr);
        return;
    }
    pServerInfo = node;
    mError = nullptr;
    // The callback leaves the member before it runs, so a new GetServerNode call made inside it
    // keeps its own callbacks.
    if (Callback<void()> success = std::exchange(mSuccess, nullptr)) {
        success();
    }
}

void DistributorService::OnServerInfoFailed(const Ref<ServerError>&) {
    mSuccess = nullptr;
    if (Callback<void()> error = std::exchange(mError, nullptr)) {
        error();
    }
}

}  // namespace tl
