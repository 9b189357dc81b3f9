#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Result.h"
#include "base/Value.h"
#include "platform/net/HttpRequest.h"

namespace tl {

class RestError;

/// Turns the reply text of one kind of platform request into what its success callback receives.
class IReplyParser : public virtual Object {
public:
    virtual Result<Value> parse(std::string_view reply) const = 0;
};

/// The reply text read as JSON.
class JsonReplyParser final : public IReplyParser {
public:
    Result<Value> parse(std::string_view reply) const override;
};

/// The sender of every request of the platform client. The access token travels as "Authorization: Bearer",
/// and a request that the service expects as GET or PUT is sent with that method. A reply that the parser
/// refuses reaches the failure callback as a `RestError` of code -999 with the reply as its data.
class HalvaneRequest final {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using FailureCallback = Callback<void(const Ref<RestError>&)>;

    static constexpr std::string_view POST = "POST";
    static constexpr std::string_view GET = "GET";
    static constexpr std::string_view PUT = "PUT";
    static constexpr std::string_view JSON = "application/json";
    static constexpr std::string_view FORM = "application/x-www-form-urlencoded";

    /// Sends one request: the full address; query or form variables; the access token, or none for the calls
    /// made without a login; the success callback (the parsed reply, or the reply text without a parser); the
    /// transport method; the body; the failure callback; the parser; the content type; the method that the
    /// service expects when it is not the transport method; extra headers.
    static void sendHalvaneRequest(const std::string& url, const std::optional<HttpFields>& variables,
                                   const std::optional<std::string>& accessToken, const SuccessCallback& success,
                                   std::string_view method, const std::optional<std::string>& body,
                                   const FailureCallback& failure, const Ref<IReplyParser>& parser,
                                   std::string_view contentType, std::string_view expectedMethod = {},
                                   const HttpFields& headers = {});
};

}  // namespace tl
