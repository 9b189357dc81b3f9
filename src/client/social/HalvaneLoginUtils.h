#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tl {

/// The service platform's country, culture and user-name helpers, used far beyond the platform client: the
/// multiplayer login name, the user-name check, comment thread ids and reports.
class HalvaneLoginUtils final {
public:
    /// The country in upper case, with the test sites "ALPHA", "BETA" and "RC" as "AL", "SG" and "PR"; none for none.
    static std::optional<std::string> getCountryUpperCase(const std::optional<std::string>& country);
    /// The platform culture of a country, matched in upper case, such as "de-DE"; "en-US" for one it does not know.
    static std::string getCulture(std::string_view country);
    /// The platform user of an actor: upper-case country, "|", the actor id.
    static std::string getHalvaneUser(int32_t actorId, const std::optional<std::string>& country);
    static std::string getHalvaneUserFromString(const std::string& userName, const std::optional<std::string>& country);
    /// The authentication context of a token request.
    static std::string getHalvaneAcrValues(const std::string& profileId, const std::string& gameId);
};

}  // namespace tl
