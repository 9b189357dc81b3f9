#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

/// One of the maker's products that the client can link to: its store pages, app scheme and localised name.
class CrossProductGameData final : public virtual Object {
public:
    /// Reads the product's addresses from `ApplicationUrls`.
    CrossProductGameData(std::string_view applicationId, std::string_view appNameLocale);

    /// The store page on iOS and Android, else the product's web address for the player's country.
    std::optional<std::string> GetStoreURL() const;
    std::optional<std::string> GetAppScheme() const { return mAppScheme; }
    std::string GetAppName() const;
    const std::string& applicationId() const { return mApplicationId; }

private:
    std::string mApplicationId;
    std::optional<std::string> mIosStoreUrl;
    std::optional<std::string> mAndroidStoreUrl;
    std::optional<std::string> mAppScheme;
    std::string mAppNameLocale;
};

/// The maker's products and the launch parameters by which another product hands a login or a content view over.
class CrossProductConstants final {
public:
    static constexpr std::string_view CROSS_LOGIN_PARAM_PROFILE_ID = "profileid";
    static constexpr std::string_view CROSS_LOGIN_PARAM_COUNTRY_CODE = "countrycode";
    static constexpr std::string_view CROSS_LOGIN_PARAM_TOKEN = "redirecttoken";
    static constexpr std::string_view CONTENT_VIEW_PARAM_CONTENT_ID = "content_id";
    static constexpr std::string_view CONTENT_VIEW_PARAM_COUNTRY = "content_country";
    static constexpr std::string_view CONTENT_VIEW_PARAM_CONTENT_TYPE = "content_type";
    static constexpr std::string_view CONTENT_VIEW_PARAM_CONTENT_VERSION = "content_version";
    /// Appended to another product's web address to hand the login over; the outgoing name is "userid".
    static constexpr std::string_view CROSS_LOGIN_PARAMS_STRING = "?userid={0}&countrycode={1}&redirecttoken={2}";

    /// Builds the product records anew; the game parameters call it after each load.
    static void Init();
    /// The record of a product by game id, application name or code; null for others and before `Init`.
    static Ref<CrossProductGameData> GetAppData(std::string_view applicationId);
    /// `CROSS_LOGIN_PARAMS_STRING` filled in, each value percent-encoded so that it stays one query value.
    static std::string FormatCrossLoginParams(std::string_view profileId, std::string_view country,
                                              std::string_view token);

private:
    static std::map<std::string, Ref<CrossProductGameData>, std::less<>>& Products();
};

}  // namespace tl
