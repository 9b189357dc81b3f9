#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tl {

enum class HttpMethod : uint8_t { Get, Post, Put };

/// Name and value pairs: query variables or headers, in the order given.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// One HTTP request to make: address, method, variables or body, headers and limits.
///
/// Variables go into the query of a GET. For POST and PUT they go into the query as well when a body is given,
/// otherwise they become a form-encoded body, as the runtime's loaders did.
struct HttpRequest {
    /// Used when the request sets no idle timeout of its own.
    static constexpr int32_t DEFAULT_IDLE_TIMEOUT_MS = 30000;
    static constexpr size_t DEFAULT_MAX_REPLY_BYTES = 64 * 1024 * 1024;

    std::string url;  // http or https only
    HttpMethod method = HttpMethod::Get;
    HttpFields variables;
    std::string body;         // a JSON text, a form or bytes
    std::string contentType;  // sent when not empty
    HttpFields headers;
    /// A transfer that receives nothing for this long fails with `HttpFailureKind::Timeout`; 0 means the default.
    int32_t idleTimeoutMs = 0;
    /// Asks every cache on the way to neither answer nor keep this request.
    bool noCache = false;
    size_t maxReplyBytes = DEFAULT_MAX_REPLY_BYTES;
};

/// A reply that arrived, whatever its status: error replies carry their bodies too.
struct HttpResponse {
    int32_t status = 0;
    HttpFields headers;  // names as the server sent them
    std::vector<uint8_t> body;

    bool isSuccess() const { return status >= 200 && status < 400; }
    std::string_view text() const { return {reinterpret_cast<const char*>(body.data()), body.size()}; }
    /// The first header of that name, in any case; empty when absent.
    std::string header(std::string_view name) const;
};

enum class HttpFailureKind : uint8_t {
    BadRequest,  // not an http or https address, or a header that cannot be sent
    Connection,  // the host could not be reached or the transfer broke
    Timeout,     // nothing arrived within the idle timeout
    TooLarge,    // the reply passed the request's size limit
};

/// The kind's name in logs: "bad-request", "connection", "timeout" or "too-large".
const char* HttpFailureKindName(HttpFailureKind kind);

/// A transfer that ended without a complete reply.
struct HttpFailure {
    HttpFailureKind kind = HttpFailureKind::Connection;
    std::string message;
    int32_t status = 0;  // the status, when one had arrived before the failure
};

}  // namespace tl
