/*
 * Holds the table of HTTP routes and picks the row that serves a request. HttpRoutes builds the
 * table once and lends it out as a span; FindRoute searches such a span by method and path and
 * gives back a pointer to a row inside it, or null. A row's handler is a plain function pointer,
 * so choosing a route runs nothing. A handler behind a prefix row receives the whole path and cuts
 * the folder off itself, so the folder in the row and the one the handler cuts off must agree.
 */
#include "backend/core/HttpRoutes.h"

#include <vector>

#include "backend/http/AdHandlers.h"
#include "backend/http/ConfigHandlers.h"
#include "backend/http/ContentHandlers.h"
#include "backend/lobby/UserContentHandlers.h"
#include "backend/social/GameLoginServlet.h"
#include "backend/social/SocialHandlers.h"

namespace tl::backend {

// The span points into a static vector that is not changed once it is built, so rows and pointers
// to them may be kept for as long as the process serves requests. C++ makes the building on the
// first call happen once, even when several threads arrive together.
std::span<const HttpRoute> HttpRoutes() {
    // Each theme's handlers live in src/backend/<theme>/ and add their rows here, grouped under the theme's name.
    // A request that no row serves gets the error reply of BackendServer, with a log line.
    using http::AdHandlers;
    using http::ConfigHandlers;
    using http::ContentHandlers;
    // A path served for both regions has one row for "eu" and one for "us" with the same handler,
    // because matching knows no wildcards. A trailing slash means nothing by itself:
    // "/halvane/reports/" is Exact and serves that one path, while "/ugc/" is Prefix and serves
    // whatever begins with it. Order matters only between rows with the same method, path and
    // match, where the first one wins.
    static const std::vector<HttpRoute> table = {
        {"config", "GET", "/geo/country", RouteMatch::Exact, &ConfigHandlers::Location},
        {"config", "GET", "/app/appsettings.json", RouteMatch::Exact, &ConfigHandlers::AppSettings},
        {"config", "GET", "/endpoint/", RouteMatch::Prefix, &ConfigHandlers::EndpointFile},
        {"config", "GET", "/eu/clusterstat/serverinfo", RouteMatch::Exact, &ConfigHandlers::ServerInfo},
        {"config", "GET", "/us/clusterstat/serverinfo", RouteMatch::Exact, &ConfigHandlers::ServerInfo},
        {"config", "GET", "/connectivity.txt", RouteMatch::Exact, &ConfigHandlers::Connectivity},
        {"content", "GET", "/cdn/Content/GetVersioningData", RouteMatch::Exact, &ContentHandlers::VersioningData},
        {"content", "GET", "/cdn/6.0/", RouteMatch::Prefix, &ContentHandlers::Asset},
        {"content", "GET", "/eu/app/precompiled_catalogs.bin", RouteMatch::Exact, &ContentHandlers::CatalogueBundle},
        {"content", "GET", "/us/app/precompiled_catalogs.bin", RouteMatch::Exact, &ContentHandlers::CatalogueBundle},
        {"ads", "GET", "/ads/vast", RouteMatch::Exact, &AdHandlers::Vast},
        {"ads", "GET", "/ads/track/", RouteMatch::Prefix, &AdHandlers::Track},
        {"ads", "GET", "/ads/click/", RouteMatch::Prefix, &AdHandlers::Click},
        {"lobby", "GET", "/ugc/", RouteMatch::Prefix, &UserContentHandlers::Blob},
        {"lobby", "GET", "/halvane/cdn/avatars/", RouteMatch::Prefix, &UserContentHandlers::Avatar},
        {"lobby", "POST", "/eu/clusterstat/user/createaccount", RouteMatch::Exact, &UserContentHandlers::CreateAccount},
        {"lobby", "POST", "/us/clusterstat/user/createaccount", RouteMatch::Exact, &UserContentHandlers::CreateAccount},
        {"lobby", "GET", "/eu/clusterstat/user/getlatestrobot", RouteMatch::Exact, &UserContentHandlers::LatestRobot},
        {"lobby", "GET", "/us/clusterstat/user/getlatestrobot", RouteMatch::Exact, &UserContentHandlers::LatestRobot},
        {"lobby", "GET", "/eu/clusterstat/viewer/getcontentdata", RouteMatch::Exact,
         &UserContentHandlers::ViewerContent},
        {"lobby", "GET", "/us/clusterstat/viewer/getcontentdata", RouteMatch::Exact,
         &UserContentHandlers::ViewerContent},
        {"social", "POST", "/eu/clusterstat/user/login", RouteMatch::Exact, &GameLoginServlet::Login},
        {"social", "POST", "/us/clusterstat/user/login", RouteMatch::Exact, &GameLoginServlet::Login},
        {"social", "POST", "/halvane/loginidentity/v2/logins/create", RouteMatch::Exact, &SocialHandlers::CreateLogin},
        {"social", "POST", "/halvane/loginidentity/connect/token", RouteMatch::Exact, &SocialHandlers::Token},
        {"social", "GET", "/halvane/profileidentity/v1/profiles/names/suggestions", RouteMatch::Exact,
         &SocialHandlers::NameSuggestions},
        {"social", "GET", "/halvane/profileidentity/v1/profiles/me", RouteMatch::Exact, &SocialHandlers::OwnDetails},
        {"social", "POST", "/halvane/profileidentity/v1/profiles/details", RouteMatch::Exact,
         &SocialHandlers::ProfileDetails},
        {"social", "GET", "/halvane/profileidentity/v1/profiles/search", RouteMatch::Exact,
         &SocialHandlers::SearchProfiles},
        {"social", "GET", "/halvane/loginpersonaldetails/v1/details", RouteMatch::Exact,
         &SocialHandlers::PersonalDetails},
        {"social", "POST", "/halvane/loginpersonaldetails/v1/email", RouteMatch::Exact, &SocialHandlers::SetEmail},
        {"social", "GET", "/halvane/edgerelationships/v1/relationships", RouteMatch::Exact,
         &SocialHandlers::Relationships},
        {"social", "POST", "/halvane/profilerelationships/v1/", RouteMatch::Prefix,
         &SocialHandlers::ChangeRelationship},
        {"social", "GET", "/halvane/gamemessaging/v1/", RouteMatch::Prefix, &SocialHandlers::Messaging},
        {"social", "POST", "/halvane/gamemessaging/v1/", RouteMatch::Prefix, &SocialHandlers::Messaging},
        {"social", "PUT", "/halvane/gamemessaging/v1/", RouteMatch::Prefix, &SocialHandlers::Messaging},
        {"social", "POST", "/halvane/moderation/v1/filter", RouteMatch::Exact, &SocialHandlers::FilterText},
        {"social", "POST", "/halvane/reports/", RouteMatch::Exact, &SocialHandlers::Report},
        {"social", "POST", "/halvane/gamegtokenstore/graphql", RouteMatch::Exact, &SocialHandlers::RecaptchaToken},
        {"social", "GET", "/halvane/presence/getServer", RouteMatch::Exact, &SocialHandlers::PresenceServer},
        {"social", "POST", "/halvane/loginidentity/v1/redirecttokens", RouteMatch::Exact,
         &SocialHandlers::RedirectToken},
        {"social", "GET", "/halvane/profileidentity/v1/profiles/names/validate", RouteMatch::Exact,
         &SocialHandlers::ValidateName},
        {"social", "POST", "/halvane/emailvalidation/v1/password/reset", RouteMatch::Exact,
         &SocialHandlers::ResetPassword},
        {"social", "GET", "/halvane/geolocation/v1/location", RouteMatch::Exact, &SocialHandlers::GeoLocation},
        {"social", "GET", "/halvane/profileidentity/v1/memberships", RouteMatch::Exact, &SocialHandlers::Membership},
        {"social", "GET", "/halvane/profileidentity/v1/snapshots", RouteMatch::Exact, &SocialHandlers::Snapshots},
        {"social", "GET", "/halvane/edgerelationships/v1/requests", RouteMatch::Exact, &SocialHandlers::RequestPage},
    };
    return table;
}

// One pass finds both kinds of match. An exact row ends the search at once, while a prefix row is
// only remembered, since an exact one may still follow it. The result points into the memory
// behind `routes` and must not outlive it.
const HttpRoute* FindRoute(std::span<const HttpRoute> routes, std::string_view method, std::string_view path) {
    const HttpRoute* best = nullptr;
    for (const HttpRoute& route : routes) {
        // A known path asked for with the wrong method ends in null, just like an unknown path.
        // This is why "/halvane/gamemessaging/v1/" needs a row each for GET, POST and PUT.
        if (route.method != method) {
            continue;
        }
        // Paths are compared byte by byte, case included: "/ads/vast" is served, "/ads/vast/" and
        // "/Ads/vast" are not.
        if (route.match == RouteMatch::Exact) {
            if (route.path == path) {
                return &route;
            }
        } else if (path.starts_with(route.path) && (best == nullptr || route.path.size() > best->path.size())) {
            // "/ads/track/7/start" begins with the row "/ads/track/" and is kept here. The bare
            // "/ads/track/" matches too, so a prefix handler must cope with an empty rest.
            best = &route;
        }
    }
    return best;
}

}  // namespace tl::backend
