#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace tl {

class RestRequest;

/// A failed request of the social platform: an HTTP status or one of the negative codes below, the address of
/// the failed request (none for the client's own checks), the request and the reply body text, if any.
class RestError final : public virtual Object {
public:
    static constexpr int32_t ERROR_FORBIDDEN = 403;
    static constexpr int32_t ERROR_SERVICE_UNAVAILABLE = 503;
    /// A request that ended without any response status.
    static constexpr int32_t ERROR_TIMEOUT = 504;
    static constexpr int32_t ERROR_UNKNOWN = -999;
    static constexpr int32_t DATE_CODE_INAPPROPRIATE_USERNAME = -10;
    static constexpr int32_t DATE_CODE_CAPTCHA_REQUIRED = -100;
    static constexpr int32_t DATE_CODE_CAPTCHA_VALIDATION_FAILED = -101;
    static constexpr int32_t DATE_CODE_CAPTCHA_NOT_FOUND = -102;
    static constexpr int32_t DATE_CODE_RECAPTCHA_INVALID = -103;
    static constexpr int32_t DATE_CODE_RECAPTCHA_REQUIRED = -104;
    /// An account creation whose reply lacks the expected fields, and one with an empty reply.
    static constexpr int32_t CODE_MISSING_FIELDS = -636;
    static constexpr int32_t CODE_EMPTY_REPLY = -240;

    RestError(int32_t code, std::optional<std::string> message, Ref<RestRequest> originalRequest = nullptr,
              Value data = {});

    /// The code of one of the platform's edge error names; -999 for none or any other.
    static int32_t fromEdgeError(const std::optional<std::string>& error);

    int32_t code;
    std::optional<std::string> message;
    Ref<RestRequest> originalRequest;
    Value data;
};

}  // namespace tl
