#include "client/online/services/location/LocationByIPService.h"

#include <utility>

#include "base/Json.h"
#include "client/config/OSConfig.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/online/services/host/BackendAddresses.h"

namespace tl {
namespace {

std::string CountryOf(const Value& reply, std::string_view key) {
    const Value& country = reply[key];
    return country.isText() ? country.asText() : LocationByIPService::FALLBACK_COUNTRY;
}

}  // namespace

void LocationByIPService::GetLocation(const Callback<void()>& callback) {
    mCallback = callback;
    mLoader =
        New<CustomURLLoader>(LOADER_ID, BackendAddresses::GeoService() + COUNTRY_PATH,
                             Bind(this, &LocationByIPService::OnReply), Bind(this, &LocationByIPService::OnFailure));
    mLoader->Start();
}

void LocationByIPService::OnReply(const std::string&, const Value& data) {
    mLoader = nullptr;
    Result<Value> reply = data.asText().empty() ? Result<Value>::Fail("empty") : ParseJson(data.asText());
    if (!reply || reply.value().isNull()) {
        Finish(FALLBACK_COUNTRY, FALLBACK_COUNTRY);
        return;
    }
    Finish(CountryOf(reply.value(), "targetCountry"), CountryOf(reply.value(), "clientCountry"));
}

void LocationByIPService::OnFailure() {
    if (mLoader) {
        mLoader->Stop();
        mLoader = nullptr;
    }
    Finish(FALLBACK_COUNTRY, FALLBACK_COUNTRY);
}

void LocationByIPService::Finish(const std::string& nearest, const std::string& actual) {
    CountryConfig::pNearestCountry = nearest;
    CountryConfig::pActualCountry = actual;
    if (Callback<void()> callback = std::exchange(mCallback, nullptr)) {
        callback();
    }
}

}  // namespace tl
