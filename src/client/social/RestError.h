#pragma once

#include <cstdint>
#include <string>

#include "base/Value.h"

namespace tl {

/// A failed request of the social platform; `data` holds the response body text when there is one.
class RestError final : public virtual Object {
public:
    static constexpr int32_t CODE_USER_NAME_INVALID = -10;
    static constexpr int32_t CODE_CAPTCHA_REQUIRED = -100;
    static constexpr int32_t CODE_CAPTCHA_VALIDATION_FAILED = -101;
    static constexpr int32_t CODE_CAPTCHA_NOT_FOUND = -102;
    static constexpr int32_t CODE_RECAPTCHA_INVALID = -103;
    static constexpr int32_t CODE_RECAPTCHA_REQUIRED = -104;
    static constexpr int32_t CODE_OTHER = -999;

    RestError(int32_t code, std::string message, Value data = {}, Value originalRequest = {})
        : code(code), message(std::move(message)), originalRequest(std::move(originalRequest)), data(std::move(data)) {}

    int32_t code;
    std::string message;
    Value originalRequest;
    Value data;
};

}  // namespace tl
