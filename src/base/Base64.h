#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Result.h"

namespace tl {

enum class Base64Alphabet : uint8_t {
    Standard,  // "+" and "/", padded with "="
    Url,       // "-" and "_", unpadded: the parts of a JSON Web Token
};

std::string EncodeBase64(std::span<const uint8_t> bytes, Base64Alphabet alphabet = Base64Alphabet::Standard);

/// Decodes Base64 of the given alphabet. Padding is optional, and blanks and line breaks are skipped; any other
/// character outside the alphabet, padding in the middle, or a dangling single character fails.
Result<Bytes> DecodeBase64(std::string_view text, Base64Alphabet alphabet = Base64Alphabet::Standard);

}  // namespace tl
