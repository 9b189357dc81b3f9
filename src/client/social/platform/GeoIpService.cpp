#include "client/social/platform/GeoIpService.h"

#include "client/social/RestError.h"
#include "client/social/service/rest/HalvaneRequest.h"

namespace tl {

GeoIpService::GeoIpService(std::string platformBaseUrl) : mBaseUrl(std::move(platformBaseUrl)) {}

void GeoIpService::getLocation(const Callback<void(const Value&)>& callback) {
    if (mBaseUrl.empty()) {
        if (callback) {
            callback(Value());
        }
        return;
    }
    HalvaneRequest::sendHalvaneRequest(mBaseUrl + "geolocation/v1/location", std::nullopt, std::nullopt,
                                       HalvaneRequest::SuccessCallback([callback](const Value& reply) {
                                           if (callback) {
                                               callback(reply.isMap() ? reply : Value());
                                           }
                                       }),
                                       HalvaneRequest::POST, std::nullopt,
                                       HalvaneRequest::FailureCallback([callback](const Ref<RestError>&) {
                                           if (callback) {
                                               callback(Value());
                                           }
                                       }),
                                       New<JsonReplyParser>(), HalvaneRequest::FORM, HalvaneRequest::GET);
}

}  // namespace tl
