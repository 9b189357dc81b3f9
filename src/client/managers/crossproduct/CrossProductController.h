#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

class CrossProductDataModel;
class HalvaneMsgServiceMessage;

/// How an edition opens another of the maker's apps or its store page.
class ICrossProductController : public virtual Object {
public:
    virtual bool CanOpenApp(std::string_view appType) = 0;
    virtual void OpenApp(std::string_view appType, std::string_view redirectToken) = 0;
    virtual void OpenStore(std::string_view appType) = 0;
};

/// The browser and desktop editions: the app's web or store address, handing the login over in its query while
/// the game parameters allow it.
class CrossProductControllerWeb final : public ICrossProductController {
public:
    bool CanOpenApp(std::string_view appType) override;
    void OpenApp(std::string_view appType, std::string_view redirectToken) override;
    void OpenStore(std::string_view appType) override;
};

/// The mobile editions: the installed app through its address scheme, without the redirect token.
class CrossProductControllerMobile final : public ICrossProductController {
public:
    bool CanOpenApp(std::string_view appType) override;
    void OpenApp(std::string_view appType, std::string_view redirectToken) override;
    void OpenStore(std::string_view appType) override;
};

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

    /// Forgets the launch parameters and makes the edition's controller and the active-user list.
    static void Init();
    /// Reads the query of a page address ("...?a=1&b=2") when no launch parameters were read yet.
    static void ParseURLParams(std::string_view address);
    /// Reads launch arguments: "key=value" items, or one address or query among them; replaces the parameters.
    static void ParseURLParamsFromArguments(const std::vector<std::string>& arguments);
    /// A login handed over by another app: profile, redirect token and country are present.
    static bool ContainsSecureLoginParameters();
    /// All four content parameters are present.
    static bool ContainsContentViewParameters();
    /// The parameter's value, or none.
    static std::optional<std::string> GetParameter(std::string_view key);
    /// "content_type" as an integer; 0 when absent or not a number.
    static int32_t ContentType();
    /// A parameter as a whole integer; none when absent or not one.
    static std::optional<int32_t> IntegerParameter(std::string_view key);
    /// A parameter as a country: two letters, in lower case; none when absent or anything else, so that it can
    /// stand in an address.
    static std::optional<std::string> CountryParameter(std::string_view key);
    /// Forgets the launch parameters.
    static void Clean();

    static bool CanOpenApp(std::string_view appType);
    static void OpenApp(std::string_view appType, std::string_view redirectToken);
    static void OpenStore(std::string_view appType);
    /// The text to show for a platform message that another of the maker's apps sent: by the message's type, or
    /// the text of its parsed message as a key; a handled report names the reported player.
    static std::string GetHalvaneCrossProductRelatedMessage(const HalvaneMsgServiceMessage& message);

    /// The players recently active on this device; made by `Init`.
    static inline Ref<CrossProductDataModel> pCrossProductDataModel;

private:
    static void ParseQuery(std::string_view query, std::map<std::string, std::string, std::less<>>& into);
    static std::map<std::string, std::string, std::less<>>& Parameters();
    static inline bool sParsed = false;
    static inline Ref<ICrossProductController> sEdition;
};

}  // namespace tl
