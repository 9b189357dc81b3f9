#pragma once

#include <optional>
#include <string_view>

#include "base/Value.h"

namespace tl {

/// The claims of a JSON Web Token: the base64url-decoded JSON object of its second part. The signature is not
/// checked: the client only reads what its own server signed, and the servers check it.
class JWT final {
public:
    /// The claims object; none for a token that is not three parts or whose payload is not a JSON object.
    static std::optional<Value> decode(std::string_view token);
};

}  // namespace tl
