#pragma once

#include <cstdint>
#include <string>

#include "base/Value.h"

namespace tl {

/// A login failure of the social platform client.
class ErrorResponse final : public virtual Object {
public:
    static constexpr std::string_view TYPE_LOGIN_INVALID_CREDENTIALS = "LOGIN_INVALID_CREDENTIALS";
    static constexpr std::string_view TYPE_LOGIN_LOCKED = "LOGIN_LOCKED";

    ErrorResponse(int32_t errorId, std::string type, Value data = {})
        : errorId(errorId), type(std::move(type)), data(std::move(data)) {}

    int32_t errorId;
    std::string type;
    /// Often a `RestError`.
    Value data;
};

}  // namespace tl
