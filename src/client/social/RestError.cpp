/*
 * Carries the details of a failed request and turns the platform's textual error names into the
 * client's negative codes, so that callers can compare plain integers.
 */
#include "client/social/RestError.h"

#include <array>
#include <utility>

#include "client/social/service/rest/RestRequest.h"

namespace tl {

RestError::RestError(int32_t code, std::optional<std::string> message, Ref<RestRequest> originalRequest, Value data)
    : code(code), message(std::move(message)), originalRequest(std::move(originalRequest)), data(std::move(data)) {}

int32_t RestError::fromEdgeError(const std::optional<std::string>& error) {
    static constexpr std::array<std::pair<std::string_view, int32_t>, 6> EDGE_ERRORS = {{
        {"CAPTCHA_REQUIRED", DATE_CODE_CAPTCHA_REQUIRED},
        {"CAPTCHA_VALIDATION_FAIL", DATE_CODE_CAPTCHA_VALIDATION_FAILED},
        {"CAPTCHA_NOT_FOUND", DATE_CODE_CAPTCHA_NOT_FOUND},
        {"USERNAME_INVALID", DATE_CODE_INAPPROPRIATE_USERNAME},
        {"RECAPTCHA_INVALID", DATE_CODE_RECAPTCHA_INVALID},
        {"RECAPTCHA_REQUIRED", DATE_CODE_RECAPTCHA_REQUIRED},
    }};
    if (!error) {
        return ERROR_UNKNOWN;
    }
    // The match is exact and case-sensitive: "CAPTCHA_NOT_FOUND" gives -102, while
    // "captcha_not_found" or an empty text falls through to -999.
    for (const auto& [name, code] : EDGE_ERRORS) {
        if (*error == name) {
            return code;
        }
    }
    return ERROR_UNKNOWN;
}

}  // namespace tl
