/*
 * Reads the claims out of a token's middle part; every failing step ends in an empty result.
 */
#include "client/social/session/JWT.h"

#include "base/Base64.h"
#include "base/Json.h"

namespace tl {

std::optional<Value> JWT::decode(std::string_view token) {
    const size_t first = token.find('.');
    // A missing first dot carries over as npos, so one check covers both; for "a.b.c" the dots are
    // at 1 and 3, giving "b".
    const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    Result<Bytes> payload = DecodeBase64(token.substr(first + 1, second - first - 1), Base64Alphabet::Url);
    if (!payload) {
        return std::nullopt;
    }
    const Bytes& bytes = payload.value();
    Result<Value> claims = ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!claims || !claims.value().isMap()) {
        return std::nullopt;
    }
    return claims.value();
}

}  // namespace tl
