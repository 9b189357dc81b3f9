#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// The launch parameters handed over by the page address or by the installed application's launch arguments:
/// a login passed on by another app, or a creation to open directly.
class CrossProductController final {
public:
    static constexpr std::string_view PROFILE_ID = "profileid";
    static constexpr std::string_view COUNTRY_CODE = "countrycode";
    static constexpr std::string_view REDIRECT_TOKEN = "redirecttoken";
    static constexpr std::string_view CONTENT_ID = "content_id";
    static constexpr std::string_view CONTENT_VERSION = "content_version";
    static constexpr std::string_view CONTENT_TYPE = "content_type";
    static constexpr std::string_view CONTENT_COUNTRY = "content_country";

    /// Forgets the launch parameters.
    static void Init();
    /// Reads the query of a page address ("...?a=1&b=2"), replacing the launch parameters.
    static void ParseURLParams(std::string_view address);
    /// Reads launch arguments: "key=value" items, or one address or query among them; replaces the parameters.
    static void ParseURLParamsFromArguments(const std::vector<std::string>& arguments);
    /// All four content parameters are present.
    static bool ContainsContentViewParameters();
    /// The parameter's value, or none.
    static std::optional<std::string> GetParameter(std::string_view key);
    /// "content_type" as an integer; 0 when absent or not a number.
    static int32_t ContentType();

private:
    static void ParseQuery(std::string_view query, std::map<std::string, std::string, std::less<>>& into);
    static std::map<std::string, std::string, std::less<>>& Parameters();
};

}  // namespace tl
