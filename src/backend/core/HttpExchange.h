#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tl::backend {

/// One HTTP request as the handlers see it, free of the server library's types.
struct HttpRequest {
    std::string method;  // upper case: "GET", "POST", "PUT", ...
    std::string path;    // without the query, e.g. "/app/appsettings.json"
    std::multimap<std::string, std::string> query;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    std::string remoteAddress;  // the peer's IP address, e.g. "127.0.0.1"

    /// The first value of a query variable, if it was given.
    std::optional<std::string> queryValue(std::string_view name) const;
    /// A header by name, in any case.
    std::optional<std::string> header(std::string_view name) const;
};

/// What a handler answers: a status, a content type, a body and any extra headers.
struct HttpReply {
    static constexpr int STATUS_OK = 200;
    static constexpr int STATUS_BAD_REQUEST = 400;
    static constexpr int STATUS_NOT_FOUND = 404;
    static constexpr int STATUS_SERVER_ERROR = 500;

    int status = STATUS_OK;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;

    static HttpReply Json(std::string json, int status = STATUS_OK);
    static HttpReply Bytes(std::string bytes, std::string contentType = "application/octet-stream");
    static HttpReply Text(std::string text, std::string contentType = "text/plain; charset=utf-8");
    /// The error reply of every service: the status and a JSON body {"error": code, "message": text}.
    static HttpReply Error(int status, std::string_view code, std::string_view message);
};

}  // namespace tl::backend
