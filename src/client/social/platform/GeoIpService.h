#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

/// The platform's geo service: the country that the caller's address places it in, as {"countryCode"}.
class GeoIpService final : public virtual Object {
public:
    explicit GeoIpService(std::string platformBaseUrl);
    /// Answers with the location object, or null when the service cannot be reached or has no answer.
    void getLocation(const Callback<void(const Value&)>& callback);

private:
    std::string mBaseUrl;
};

}  // namespace tl
