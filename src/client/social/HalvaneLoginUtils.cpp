/*
 * Turns a country into the forms the service platform expects and builds user names and token
 * context strings from them. The two tables are keyed in upper case, so input is converted before
 * each lookup, and a country without an entry falls back to itself or to the default culture.
 */
#include "client/social/HalvaneLoginUtils.h"

#include <cstdint>
#include <unordered_map>

#include "base/Text.h"

namespace tl {
namespace {

constexpr const char* DEFAULT_CULTURE = "en-US";

const std::unordered_map<std::string, std::string>& CulturesByCountry() {
    // Built on the first call and shared afterwards, so the reference returned stays valid.
    static const std::unordered_map<std::string, std::string> table = {
        {"ALPHA", "sq-AL"}, {"BETA", "en-SG"}, {"RC", "es-PR"}, {"DE", "de-DE"}, {"UK", "en-GB"}, {"GB", "en-GB"},
        {"FR", "fr-FR"},    {"NL", "nl-NL"},   {"PL", "pl-PL"}, {"SE", "sv-SE"}, {"DK", "da-DK"}, {"NO", "nb-NO"},
        {"FI", "fi-FI"},    {"COM", "en-US"},  {"US", "en-US"}, {"TR", "tr-TR"}, {"IE", "en-IE"}, {"AU", "en-AU"},
        {"NZ", "en-NZ"},    {"CA", "en-CA"},   {"IT", "it-IT"}, {"ES", "es-ES"}, {"BR", "pt-BR"}, {"TST", "es-PR"},
    };
    return table;
}

const std::unordered_map<std::string, std::string>& TestSites() {
    static const std::unordered_map<std::string, std::string> table = {{"ALPHA", "AL"}, {"BETA", "SG"}, {"RC", "PR"}};
    return table;
}

}  // namespace

std::optional<std::string> HalvaneLoginUtils::getCountryUpperCase(const std::optional<std::string>& country) {
    if (!country) {
        return std::nullopt;
    }
    std::string upper = Text::ToUpper(*country);
    auto site = TestSites().find(upper);
    // "beta" becomes "BETA" and then "SG"; "de" is no test site and stays "DE".
    return site == TestSites().end() ? upper : site->second;
}

std::string HalvaneLoginUtils::getCulture(std::string_view country) {
    // Takes the site as it came: "beta" finds "en-SG", but the converted "SG" is not a key and
    // gets the default.
    auto found = CulturesByCountry().find(Text::ToUpper(country));
    return found == CulturesByCountry().end() ? DEFAULT_CULTURE : found->second;
}

std::string HalvaneLoginUtils::getHalvaneUser(int32_t actorId, const std::optional<std::string>& country) {
    // Without a country the separator stays, so actor 42 gives "|42".
    return getCountryUpperCase(country).value_or("") + "|" + std::to_string(actorId);
}

std::string HalvaneLoginUtils::getHalvaneUserFromString(const std::string& userName,
                                                        const std::optional<std::string>& country) {
    return getCountryUpperCase(country).value_or("") + "|" + userName;
}

std::string HalvaneLoginUtils::getHalvaneAcrValues(const std::string& profileId, const std::string& gameId) {
    return "profileId:" + profileId + " gameId:" + gameId;
}

}  // namespace tl
