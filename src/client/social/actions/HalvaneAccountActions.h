#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/social/actions/MingleronBaseAction.h"

namespace tl {

class RestError;

/// Creates a platform login, without a login: the reply must name the new login and profile.
class HalvaneCreateAccountAction final : public MingleronBaseAction {
public:
    static constexpr const char* FIREWALL_HEADER = "x-aws-waf-token";

    HalvaneCreateAccountAction(std::string userName, std::string password, std::string region, std::string checksum,
                               std::string recaptchaToken, Callback<void(const Value&)> success,
                               Callback<void(const Ref<RestError>&)> error, std::string wafToken);

private:
    void OnExecute() override;
    void onReply(const Value& reply);

    std::string mUserName;
    std::string mPassword;
    std::string mRegion;
    std::string mChecksum;
    std::string mRecaptchaToken;
    Callback<void(const Value&)> mSuccess;
    Callback<void(const Ref<RestError>&)> mError;
    std::string mWafToken;
};

/// A reCAPTCHA token from the game token store; "TOO_MANY_REQUESTS" is reported as 503.
class HalvaneReCaptchaGetAction final : public MingleronBaseAction {
public:
    static constexpr const char* REQUEST_LIMIT_FAIL_REASON = "TOO_MANY_REQUESTS";
    static constexpr const char* QUERY = "query ($username: String!){token(username: $username){success token error}}";

    HalvaneReCaptchaGetAction(std::string userName, Callback<void(const std::optional<std::string>&)> success,
                              Callback<void(const Ref<RestError>&)> error);

private:
    void OnExecute() override;

    std::string mUserName;
    Callback<void(const std::optional<std::string>&)> mSuccess;
    Callback<void(const Ref<RestError>&)> mError;
};

/// Free user names that the platform suggests for a culture.
class HalvaneGetUsernameSuggestionsAction final : public MingleronBaseAction {
public:
    HalvaneGetUsernameSuggestionsAction(std::string culture, std::string gameId, Callback<void(const Value&)> success,
                                        Callback<void(const Ref<RestError>&)> error);

private:
    void OnExecute() override;

    std::string mCulture;
    std::string mGameId;
    Callback<void(const Value&)> mSuccess;
    Callback<void(const Ref<RestError>&)> mError;
};

/// The platform's verdict on a new user name: {"valid", "reason"}.
class HalvaneUsernameValidateAction final : public MingleronBaseAction {
public:
    HalvaneUsernameValidateAction(std::string culture, std::string gameId, std::string name,
                                  Callback<void(const Value&)> success, Callback<void(const Ref<RestError>&)> error);

private:
    void OnExecute() override;

    std::string mCulture;
    std::string mGameId;
    std::string mName;
    Callback<void(const Value&)> mSuccess;
    Callback<void(const Ref<RestError>&)> mError;
};

}  // namespace tl
