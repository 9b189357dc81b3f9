/*
 * Builds records of linked products from a fixed table and answers look-ups on them. Init makes
 * one record per row, keyed by code, and each record reads its store pages and app scheme as it is
 * built. GetAppData turns the id it gets into such a code before it searches the same map. The web
 * address and display name are worked out at each call instead.
 */
#include "client/constants/CrossProductConstants.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "client/config/OSConfig.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/social/ApplicationId.h"
#include "client/social/ApplicationUrls.h"

namespace tl {
namespace {

struct CrossProductEntry {
    std::string_view code;
    std::string_view nameKey;
};

constexpr CrossProductEntry CROSS_PRODUCT_ENTRIES[] = {
    {ApplicationId::VMR, "Vomara"},
    {ApplicationId::PW, "Pellowyn"},
    {ApplicationId::DLV, "FORUM_DALVOREN"},
    {ApplicationId::DLV_2, "Dalvoren 2"},
};

// Everything but the unreserved characters of RFC 3986 is escaped.
std::string PercentEncodeQueryValue(std::string_view value) {
    // Works byte by byte, so one UTF-8 character can give several escapes: a space becomes %20, é
    // becomes %C3%A9.
    std::string encoded;
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            encoded.push_back(static_cast<char>(c));
        } else {
            encoded.append(fmt::format("%{:02X}", c));
        }
    }
    return encoded;
}

}  // namespace

CrossProductGameData::CrossProductGameData(std::string_view applicationId, std::string_view appNameLocale)
    : mApplicationId(applicationId), mIosStoreUrl(ApplicationUrls::getStoreUrl(applicationId, false)),
      mAndroidStoreUrl(ApplicationUrls::getStoreUrl(applicationId, true)),
      mAppScheme(ApplicationUrls::getMobileUrlScheme(applicationId)), mAppNameLocale(appNameLocale) {}

std::optional<std::string> CrossProductGameData::GetStoreURL() const {
    if (OSConfig::IsIOS()) {
        return mIosStoreUrl;
    }
    if (OSConfig::IsAndroid()) {
        return mAndroidStoreUrl;
    }
    // With no user, or a user without a country, the address is asked for with an empty country.
    const std::string country = GameModels::pUser ? GameModels::pUser->Country.value_or("") : "";
    return ApplicationUrls::getWebUrl(mApplicationId, country);
}

std::string CrossProductGameData::GetAppName() const {
    return localize(mAppNameLocale);
}

std::map<std::string, Ref<CrossProductGameData>, std::less<>>& CrossProductConstants::Products() {
    // Allocated at the first call and never freed, so code that runs during static destruction
    // still finds a live map.
    static auto* products = new std::map<std::string, Ref<CrossProductGameData>, std::less<>>();
    return *products;
}

void CrossProductConstants::Init() {
    auto& products = Products();
    // `emplace` leaves an existing key alone, so without the clear a second call would keep the
    // old records and their addresses.
    products.clear();
    for (const CrossProductEntry& entry : CROSS_PRODUCT_ENTRIES) {
        products.emplace(std::string(entry.code), New<CrossProductGameData>(entry.code, entry.nameKey));
    }
}

Ref<CrossProductGameData> CrossProductConstants::GetAppData(std::string_view applicationId) {
    const std::optional<std::string> code = ApplicationId::GetHumanReadableGameId(applicationId);
    if (!code) {
        return nullptr;
    }
    auto& products = Products();
    auto found = products.find(*code);
    return found == products.end() ? nullptr : found->second;
}

std::string CrossProductConstants::FormatCrossLoginParams(std::string_view profileId, std::string_view country,
                                                          std::string_view token) {
    // Each replacement runs over text that already holds the earlier values. Encoding keeps them
    // apart: a profile id of {1} goes in as %7B1%7D, so the country step cannot take it for its
    // own placeholder.
    std::string query = Text::ReplaceAll(CROSS_LOGIN_PARAMS_STRING, "{0}", PercentEncodeQueryValue(profileId));
    query = Text::ReplaceAll(query, "{1}", PercentEncodeQueryValue(country));
    return Text::ReplaceAll(query, "{2}", PercentEncodeQueryValue(token));
}

}  // namespace tl
