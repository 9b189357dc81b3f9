/*
 * Turns launch parameters from an address or the program's arguments into one shared map, answers
 * typed lookups on it, and opens the maker's other apps through an edition object. Init empties
 * the map and picks the edition, so parsing has to come after it. On real mobile devices apps are
 * reached by their scheme, elsewhere by their store address. The last method turns a service
 * message into localized text and uses neither the map nor the edition.
 */
#include "client/managers/crossproduct/CrossProductController.h"

#include <cctype>
#include <charconv>

#include "base/Log.h"
#include "client/config/OSConfig.h"
#include "client/constants/CrossProductConstants.h"
#include "client/managers/application/NativeApplicationController.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/social/msgservice/HalvaneMsgServiceMessage.h"
#include "platform/system/SystemBrowser.h"

namespace tl {
namespace {

constexpr int32_t CROSS_PRODUCT_HEX_BASE = 16;

// Percent-decoding of one query part; '+' is a space. A broken escape is kept as written.
std::string CrossProductDecodeQueryPart(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded.push_back(' ');
            continue;
        }
        // Two characters must follow the percent sign; a text ending in "%4" keeps it as written.
        if (c == '%' && i + 2 < text.size()) {
            int value = 0;
            const char* begin = text.data() + i + 1;
            const auto [end, error] = std::from_chars(begin, begin + 2, value, CROSS_PRODUCT_HEX_BASE);
            // Both characters must be used up: "%41" gives 65, the letter A, while "%4z" stops
            // after one, so the percent sign is kept and "4z" follows as plain text.
            if (error == std::errc() && end == begin + 2) {
                // Each escape adds one raw byte, so "%C3%A9" becomes the two bytes of one UTF-8
                // character.
                decoded.push_back(static_cast<char>(value));
                // With the loop's own step this passes the three characters of the escape.
                i += 2;
                continue;
            }
        }
        decoded.push_back(c);
    }
    return decoded;
}

struct CrossProductMessageKey {
    std::string_view type;
    std::string_view key;
};

/// The texts of the platform messages of the maker's apps, by message type.
constexpr CrossProductMessageKey CROSS_PRODUCT_MESSAGE_KEYS[] = {
    {"DlvAutograph", "KT_DLV_AUTOGRAPH"},
    {"DlvCompetition", "KT_DLV_CONTEST"},
    {"DlvGift", "KT_DLV_GIFT"},
    {"PwHug", "KT_PW_HUG"},
    {"VmrCheer", "KT_NEW_XP_GIFT_MESSAGE"},
    {"ReportHandled", "MESSAGE_AUTOMATIC_WARNING"},
};

}  // namespace

// The transparent comparison lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>>& CrossProductController::Parameters() {
    static std::map<std::string, std::string, std::less<>> parameters;
    return parameters;
}

// A repeated Init drops the parsed parameters and replaces the edition and the data model.
void CrossProductController::Init() {
    Clean();
    if (OSConfig::IsRealMobile()) {
        sEdition = New<CrossProductControllerMobile>();
    } else {
        sEdition = New<CrossProductControllerWeb>();
    }
    pCrossProductDataModel = New<CrossProductDataModel>();
}

void CrossProductController::Clean() {
    Parameters().clear();
    // Lets the next ParseURLParams read an address again.
    sParsed = false;
}

// Adds the query's pairs to the map, where a later pair replaces an earlier one of the same name.
// "a=1&b&=x&a=2%263" leaves only a, with the value "2&3": "b" has no equals sign and "=x" has no
// name. Splitting comes before decoding, so an encoded "&" stays within its value.
void CrossProductController::ParseQuery(std::string_view query, std::map<std::string, std::string, std::less<>>& into) {
    size_t start = 0;
    // The start may equal the size, which gives one empty pair that is skipped; end + 1 then
    // passes the size and ends the loop.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string_view::npos) {
            end = query.size();
        }
        const std::string_view pair = query.substr(start, end - start);
        // Only the first equals sign divides the pair, so "t=x=y" gives t the value "x=y".
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos && equals > 0) {
            into[CrossProductDecodeQueryPart(pair.substr(0, equals))] =
                CrossProductDecodeQueryPart(pair.substr(equals + 1));
        }
        start = end + 1;
    }
}

void CrossProductController::ParseURLParams(std::string_view address) {
    if (sParsed) {
        return;
    }
    // Set even when the address has no query, so the first address counts and later ones are
    // ignored until Clean.
    sParsed = true;
    std::map<std::string, std::string, std::less<>> parameters;
    const size_t question = address.find('?');
    if (question != std::string_view::npos) {
        std::string_view query = address.substr(question + 1);
        // Cuts off the fragment: "x=1#top" becomes "x=1". Without a "#" the whole query stays.
        query = query.substr(0, query.find('#'));
        ParseQuery(query, parameters);
    }
    // Replaces the map as a whole, so nothing from before is mixed in.
    Parameters() = std::move(parameters);
}

// Reads every argument, from after its first "?" or, without one, from its start: "x=1" gives x,
// while "--fast" gives nothing. Unlike ParseURLParams it runs even if parameters were parsed
// before, and it makes later ParseURLParams calls do nothing.
void CrossProductController::ParseURLParamsFromArguments(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string, std::less<>> parameters;
    for (const std::string& argument : arguments) {
        const size_t question = argument.find('?');
        ParseQuery(question == std::string::npos ? std::string_view(argument)
                                                 : std::string_view(argument).substr(question + 1),
                   parameters);
    }
    Parameters() = std::move(parameters);
    sParsed = true;
    // Logs the count alone, since the values can include a login redirect token.
    LogInfo("launch parameters: {}", Parameters().size());
}

// Tests that the names are present, not what they hold: an entry such as "name=" counts, with its
// empty value.
bool CrossProductController::ContainsSecureLoginParameters() {
    for (std::string_view key : {PROFILE_ID, REDIRECT_TOKEN, COUNTRY_CODE}) {
        if (Parameters().find(key) == Parameters().end()) {
            return false;
        }
    }
    return true;
}

bool CrossProductController::ContainsContentViewParameters() {
    for (std::string_view key : {CONTENT_ID, CONTENT_VERSION, CONTENT_TYPE, CONTENT_COUNTRY}) {
        if (Parameters().find(key) == Parameters().end()) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> CrossProductController::GetParameter(std::string_view key) {
    const auto found = Parameters().find(key);
    if (found == Parameters().end()) {
        return std::nullopt;
    }
    // Returns a copy, which stays valid when the map is cleared or replaced.
    return found->second;
}

int32_t CrossProductController::ContentType() {
    // 0 stands both for an absent type and for one that is not a number.
    return IntegerParameter(CONTENT_TYPE).value_or(0);
}

// The whole text must be a decimal number that fits 32 bits: "12" gives 12, while "12a", "+5", an
// empty text and 3000000000 give nullopt.
std::optional<int32_t> CrossProductController::IntegerParameter(std::string_view key) {
    const std::optional<std::string> text = GetParameter(key);
    int32_t value = 0;
    if (!text) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

// Accepts exactly two letters and returns them in lower case: "US" gives "us", while "USA" and
// "U1" give nullopt. Whether such a country exists is not checked.
std::optional<std::string> CrossProductController::CountryParameter(std::string_view key) {
    constexpr size_t COUNTRY_LETTERS = 2;
    std::optional<std::string> text = GetParameter(key);
    if (!text || text->size() != COUNTRY_LETTERS) {
        return std::nullopt;
    }
    for (char& letter : *text) {
        // The cast matters because isalpha and tolower are undefined for negative values, which a
        // plain char can hold for bytes above 127.
        if (!std::isalpha(static_cast<unsigned char>(letter))) {
            return std::nullopt;
        }
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

bool CrossProductController::CanOpenApp(std::string_view appType) {
    // Before Init there is no edition, so no app can be opened.
    return sEdition && sEdition->CanOpenApp(appType);
}

void CrossProductController::OpenApp(std::string_view appType, std::string_view redirectToken) {
    if (sEdition) {
        sEdition->OpenApp(appType, redirectToken);
    }
}

void CrossProductController::OpenStore(std::string_view appType) {
    if (sEdition) {
        sEdition->OpenStore(appType);
    }
}

// The browser and desktop editions.

bool CrossProductControllerWeb::CanOpenApp(std::string_view appType) {
    const Ref<CrossProductGameData> app = CrossProductConstants::GetAppData(appType);
    return app && app->GetStoreURL();
}

void CrossProductControllerWeb::OpenApp(std::string_view appType, std::string_view redirectToken) {
    const Ref<CrossProductGameData> app = CrossProductConstants::GetAppData(appType);
    const std::optional<std::string> address = app ? app->GetStoreURL() : std::nullopt;
    // An unknown app and an app without a store address both end here, and nothing is opened.
    if (!address) {
        return;
    }
    std::string opened = *address;
    const Ref<UserModel>& player = GameModels::pUser;
    // The login parameters are added only with the game parameters loaded, their switch on and a
    // player present; otherwise the plain store address is opened.
    if (CatalogsModel::pGameParameters && CatalogsModel::pGameParameters->pCrossLoginEnableRemoteLoginToken && player) {
        // A player without a Halvane model gives an empty profile id, and a missing country
        // becomes empty text below.
        const std::string profileId = player->Halvane ? player->Halvane->ProfileId : std::string();
        opened += CrossProductConstants::FormatCrossLoginParams(profileId, player->Country.value_or(""), redirectToken);
    }
    SystemBrowser::Open(opened);
}

void CrossProductControllerWeb::OpenStore(std::string_view appType) {
    const Ref<CrossProductGameData> app = CrossProductConstants::GetAppData(appType);
    if (const std::optional<std::string> address = app ? app->GetStoreURL() : std::nullopt) {
        SystemBrowser::Open(*address);
    }
}

// The mobile editions.

bool CrossProductControllerMobile::CanOpenApp(std::string_view appType) {
    const Ref<CrossProductGameData> app = CrossProductConstants::GetAppData(appType);
    const std::optional<std::string> scheme = app ? app->GetAppScheme() : std::nullopt;
    // Tests the same text that OpenApp opens; the check itself cuts it at the first colon.
    return scheme && NativeApplicationController::CheckUrlSchemeSupport(*scheme);
}

// Does not ask CanOpenApp first and does not fall back to the store; without a known scheme it
// does nothing.
void CrossProductControllerMobile::OpenApp(std::string_view appType, std::string_view /*redirectToken*/) {
    const Ref<CrossProductGameData> app = CrossProductConstants::GetAppData(appType);
    if (const std::optional<std::string> scheme = app ? app->GetAppScheme() : std::nullopt) {
        SystemBrowser::Open(*scheme);
    }
}

void CrossProductControllerMobile::OpenStore(std::string_view appType) {
    const Ref<CrossProductGameData> app = CrossProductConstants::GetAppData(appType);
    if (const std::optional<std::string> address = app ? app->GetStoreURL() : std::nullopt) {
        SystemBrowser::Open(*address);
    }
}

std::string CrossProductController::GetHalvaneCrossProductRelatedMessage(const HalvaneMsgServiceMessage& message) {
    std::vector<std::string> parameters;
    // Only this message type supplies a parameter, the reported name; the others are localized
    // with an empty list.
    if (const auto* handled = dynamic_cast<const HalvaneMsgServiceReportHandledMessage*>(&message)) {
        parameters.push_back(handled->ReportedName);
    }
    // The message's own text is the fallback key, and a table entry for its type replaces it.
    std::string key = message.parsedMessage().value_or("");
    for (const CrossProductMessageKey& entry : CROSS_PRODUCT_MESSAGE_KEYS) {
        if (entry.type == message.messageType()) {
            key = entry.key;
            break;
        }
    }
    // Reached when the type is not in the table and the message has no text; the caller gets an
    // empty string.
    if (key.empty()) {
        return {};
    }
    const std::string userName = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    // The parameters are filled in first, and the user name is then applied to that result.
    return localizeWithUsername(localizeWithParams(key, parameters), userName);
}

}  // namespace tl
