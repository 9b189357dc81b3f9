#include "client/utils/SFSObjectHelper.h"

#include "base/Base64.h"

namespace tl {

std::optional<Bytes> SFSObjectHelper::getBytes(const Value& sfsObject, std::string_view key) {
    const Value& raw = sfsObject.get(key);
    if (raw.isBytes()) {
        return raw.asBytes();
    }
    if (raw.isList()) {
        Bytes joined;
        for (const Value& piece : raw.asList()) {
            Result<Bytes> decoded = DecodeBase64(piece.asText());
            if (!decoded) {
                return std::nullopt;
            }
            joined.insert(joined.end(), decoded.value().begin(), decoded.value().end());
        }
        return joined;
    }
    const std::string& text = raw.asText();
    if (text.empty()) {
        return std::nullopt;
    }
    Result<Bytes> decoded = DecodeBase64(text);
    if (!decoded) {
        return std::nullopt;
    }
    return std::move(decoded).value();
}

void SFSObjectHelper::putBytes(Value& sfsObject, std::string_view key, const std::optional<Bytes>& bytes) {
    if (!bytes || bytes->empty()) {
        return;
    }
    sfsObject.set(std::string(key), Value(*bytes));
}

}  // namespace tl
