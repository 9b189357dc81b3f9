/*
 * Looks up a request's values by name, telling an absent one from an empty one, and builds
 * handlers' replies, errors going through the JSON reply.
 */
#include "backend/core/HttpExchange.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tl::backend {
namespace {}  // namespace

std::optional<std::string> HttpRequest::queryValue(std::string_view name) const {
    auto found = query.find(std::string(name));
    if (found == query.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> HttpRequest::header(std::string_view name) const {
    // The map compares names exactly and holds them in lower case, so "Content-Type" must be
    // lowered to find "content-type".
    auto found = headers.find(Text::ToLowerAscii(name));
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Takes the text as it is, without checking that it parses, and keeps the default content type.
HttpReply HttpReply::Json(std::string json, int status) {
    HttpReply reply;
    reply.status = status;
    reply.body = std::move(json);
    return reply;
}

HttpReply HttpReply::Bytes(std::string bytes, std::string contentType) {
    HttpReply reply;
    reply.contentType = std::move(contentType);
    reply.body = std::move(bytes);
    return reply;
}

HttpReply HttpReply::Text(std::string text, std::string contentType) {
    HttpReply reply;
    reply.contentType = std::move(contentType);
    reply.body = std::move(text);
    return reply;
}

HttpReply HttpReply::Error(int status, std::string_view code, std::string_view message) {
    // The library escapes quotes in both texts, but dump() throws when either is not valid UTF-8.
    nlohmann::json body = {{"error", code}, {"message", message}};
    return Json(body.dump(), status);
}

}  // namespace tl::backend
