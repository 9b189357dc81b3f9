#include "backend/http/ConfigHandlers.h"

#include <nlohmann/json.hpp>

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "backend/http/HttpAddresses.h"
#include "base/Log.h"

namespace tl::backend::http {
namespace {

using nlohmann::ordered_json;

constexpr std::string_view ENDPOINT_PREFIX = "server_endpoint_";
constexpr std::string_view ENDPOINT_SUFFIX = ".json";

struct RegionCountries {
    std::string_view region;
    std::span<const std::string_view> countries;
};

// Lower-case country codes by region; "ca" is the client's fallback and must be listed. Every country that the game
// offers on its login form has a region, or a login from it finds no server.
constexpr std::string_view EU_COUNTRIES[] = {"de", "dk", "fr", "be", "nl", "pl", "se", "no", "fi", "tr", "es", "gb"};
constexpr std::string_view US_COUNTRIES[] = {"us", "ca", "mx", "br", "au", "nz", "ie", "it", "pt", "at", "ch"};
constexpr std::array<RegionCountries, 2> REGION_COUNTRIES = {{
    {"eu", EU_COUNTRIES},
    {"us", US_COUNTRIES},
}};

struct HelplinePage {
    std::string_view country;
    std::string_view address;
};

// The helplines for children and young people that the moderation warning's help button opens, by country; a
// country without one gets no address and the button does nothing there.
constexpr std::array<HelplinePage, 15> HELPLINE_PAGES = {{
    {"dk", "https://bornetelefonen.dk"},
    {"au", "https://kidshelpline.com.au"},
    {"ca", "https://kidshelpphone.ca"},
    {"de", "https://www.nummergegenkummer.de"},
    {"es", "https://www.anar.org"},
    {"fi", "https://www.mll.fi"},
    {"fr", "https://www.119.fr"},
    {"gb", "https://www.childline.org.uk"},
    {"ie", "https://www.childline.ie"},
    {"nl", "https://www.kindertelefoon.nl"},
    {"no", "https://www.alarmtelefonen.no"},
    {"nz", "https://www.youthline.co.nz"},
    {"pl", "https://116111.pl"},
    {"se", "https://www.bris.se"},
    {"us", "https://www.childhelphotline.org"},
}};

ordered_json CountrySettings(const BackendContext& context) {
    const std::string& base = context.baseAddress;
    std::string platform = base + std::string(HttpAddresses::PLATFORM_FOLDER);
    ordered_json settings = {
        {"messages_server_url", platform + "messages/"},
        {"halvane_base_url", platform},
        {"halvane_cdn_url", platform + "cdn/"},
        {"halvane_reports_service_url", platform + "reports/"},
    };
    if (context.presencePort != 0) {
        // A full address: the presence client asks it for the presence server ("getServer") as it stands.
        settings["presence_service_url"] = platform + "presence";
    }
    return settings;
}

ordered_json Configs(const BackendContext& context) {
    const std::string& base = context.baseAddress;
    ordered_json configs = {
        {"game_version", ConfigHandlers::GAME_VERSION},
        {"server_version", ConfigHandlers::SERVER_VERSION},
        {"cdn_url", base + std::string(HttpAddresses::USER_CONTENT_FOLDER)},
        {"cdn_game", ConfigHandlers::CDN_GAME},
        {"content_server_host", base + std::string(HttpAddresses::CDN_FOLDER)},
        {"halvane_vmr_game_id", ConfigHandlers::PLATFORM_GAME_ID},
    };
    // The socket servers bind their own ports; the client connects to the ones announced here.
    if (context.multiplayerPort != 0) {
        configs["multiplayer_port"] = context.multiplayerPort;
    }
    if (context.presencePort != 0) {
        configs["presence_port"] = context.presencePort;
    }
    return configs;
}

}  // namespace

HttpReply ConfigHandlers::Location(BackendContext&, const HttpRequest&) {
    ordered_json reply = {{"targetCountry", LOCAL_COUNTRY}, {"clientCountry", LOCAL_COUNTRY}};
    return HttpReply::Json(reply.dump());
}

HttpReply ConfigHandlers::AppSettings(BackendContext& context, const HttpRequest&) {
    ordered_json countries = ordered_json::object();
    ordered_json perCountry = CountrySettings(context);
    for (const RegionCountries& region : REGION_COUNTRIES) {
        for (std::string_view country : region.countries) {
            ordered_json settings = perCountry;
            for (const HelplinePage& page : HELPLINE_PAGES) {
                if (page.country == country) {
                    settings["helpline_url"] = page.address;
                }
            }
            countries[std::string(country)] = std::move(settings);
        }
    }
    ordered_json reply = {{"configs", Configs(context)}, {"configscountry", countries}};
    return HttpReply::Json(reply.dump());
}

HttpReply ConfigHandlers::EndpointFile(BackendContext& context, const HttpRequest& request) {
    std::string_view name = request.path;
    name.remove_prefix(HttpAddresses::ENDPOINT_FOLDER.size());
    if (!name.starts_with(ENDPOINT_PREFIX) || !name.ends_with(ENDPOINT_SUFFIX)) {
        return HttpReply::Error(HttpReply::STATUS_NOT_FOUND, "not_found", "no such endpoint file");
    }
    std::string_view version =
        name.substr(ENDPOINT_PREFIX.size(), name.size() - ENDPOINT_PREFIX.size() - ENDPOINT_SUFFIX.size());
    // Any other version is a client that the current servers no longer speak to: it is sent to update.
    bool active = version == SERVER_VERSION;
    if (!active) {
        LogInfo("endpoint file asked for server version {}, which is not active", version);
    }
    ordered_json platforms = {
        {"ios", {{"active", active}}}, {"android", {{"active", active}}}, {"web", {{"active", active}}}};
    ordered_json regions = ordered_json::object();
    for (const RegionCountries& region : REGION_COUNTRIES) {
        regions[std::string(region.region)] = {
            {"url", HttpAddresses::RegionAddress(context.baseAddress, region.region)},
            {"countries", std::vector<std::string_view>(region.countries.begin(), region.countries.end())},
            {"under_maintenance", false},
        };
    }
    ordered_json reply = {{"platforms", platforms}, {"regions", regions}};
    return HttpReply::Json(reply.dump());
}

HttpReply ConfigHandlers::ServerInfo(BackendContext& context, const HttpRequest&) {
    ordered_json reply = {{"publicHost", HttpAddresses::Host(context.baseAddress)}};
    return HttpReply::Json(reply.dump());
}

HttpReply ConfigHandlers::Connectivity(BackendContext&, const HttpRequest&) {
    return HttpReply::Text("ok\n");
}

}  // namespace tl::backend::http
