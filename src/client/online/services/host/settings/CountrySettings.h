#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class Value;

/// The service platform's addresses for one country, from the application settings' "configscountry".
class CountrySettings final : public virtual Object {
public:
    std::string pCountry;
    std::string pMessagesURL;
    std::string pHalvaneBaseUrl;
    std::string pHalvaneCdnUrl;
    std::string pHalvaneLoginUrl;
    std::string pHalvaneLoginHost;
    std::string pHalvaneLoginHostChecksum;
    std::string pHalvaneContentReportServiceUrl;
    std::string pHalvaneMsgServiceUrl;
    std::string pHalvaneProfileIdentityServiceUrl;
    std::string pHalvaneRelationshipsEdgeServiceUrl;
    std::string pHalvaneRelationshipsServiceUrl;
    std::string pHalvanePermissionsServiceUrl;
    std::string pHalvaneUserGeneratedContentServiceUrl;
    std::string pHalvaneCommentsServiceUrl;
    std::string pHalvaneReportsServiceUrl;
    std::string pPresenceServiceURL;
    /// The country's helpline page for children and young people; empty where the deployment sets none.
    std::string pHelplineURL;

    static Ref<CountrySettings> fromObject(std::string_view country, const Value& member);
};

}  // namespace tl
