/*
 * Builds an HTTP request from loose arguments and runs it through a RestRequest, whose text reply
 * is parsed before the caller hears of it. HTTP failures go straight from RestRequest to the
 * failure callback, while a reply that arrives but does not parse is turned into a failure here.
 */
#include "client/social/service/rest/HalvaneRequest.h"

#include "base/Json.h"
#include "client/social/RestError.h"
#include "client/social/service/rest/RestRequest.h"

namespace tl {
namespace {

HttpMethod MethodOf(std::string_view name) {
    if (name == HalvaneRequest::GET) {
        return HttpMethod::Get;
    }
    if (name == HalvaneRequest::PUT) {
        return HttpMethod::Put;
    }
    // Any other name, an empty one included, is sent as POST.
    return HttpMethod::Post;
}

}  // namespace

Result<Value> JsonReplyParser::parse(std::string_view reply) const {
    return ParseJson(reply);
}

void HalvaneRequest::sendHalvaneRequest(const std::string& url, const std::optional<HttpFields>& variables,
                                        const std::optional<std::string>& accessToken, const SuccessCallback& success,
                                        std::string_view method, const std::optional<std::string>& body,
                                        const FailureCallback& failure, const Ref<IReplyParser>& parser,
                                        std::string_view contentType, std::string_view expectedMethod,
                                        const HttpFields& headers) {
    HttpRequest request;
    request.url = url;
    // expectedMethod wins when given: method POST with expectedMethod PUT goes out as PUT.
    request.method = MethodOf(expectedMethod.empty() ? method : expectedMethod);
    request.variables = variables.value_or(HttpFields());
    request.body = body.value_or("");
    request.contentType = std::string(contentType);
    request.headers = headers;
    request.noCache = true;
    if (accessToken && !accessToken->empty()) {
        request.headers.emplace_back("Authorization", "Bearer " + *accessToken);
    }
    // Captured by copy, because the reply may arrive after this call has returned.
    auto onReply = [success, failure, parser, url](const std::string& reply) {
        if (!parser) {
            if (success) {
                success(Value(reply));
            }
            return;
        }
        Result<Value> parsed = parser->parse(reply);
        if (!parsed) {
            if (failure) {
                failure(New<RestError>(RestError::ERROR_UNKNOWN, url, nullptr, Value(reply)));
            }
            return;
        }
        if (success) {
            success(parsed.value());
        }
    };
    // Nothing here keeps the request: execute registers it with RequestController, which holds it
    // until it ends.
    New<RestRequest>(std::move(request), RestRequest::SuccessCallback(onReply), failure)->execute();
}

}  // namespace tl
