/*
 * Moves byte fields in and out of two message types, Value and WireObject, by the same rules for
 * both. Reading tests for bytes first, then for a list, and takes whatever remains as text. A
 * missing field and broken Base64 both come back as nullopt, so a caller cannot tell them apart.
 * Writing stores raw bytes and produces no Base64.
 */
#include "client/utils/SFSObjectHelper.h"

#include "base/Base64.h"
#include "protocol/WireValue.h"

namespace tl {

std::optional<Bytes> SFSObjectHelper::getBytes(const Value& sfsObject, std::string_view key) {
    const Value& raw = sfsObject.get(key);
    if (raw.isBytes()) {
        return raw.asBytes();
    }
    if (raw.isList()) {
        Bytes joined;
        // Each piece is decoded before joining because it may end in its own padding: "QUI=" and
        // "Qw==" give "AB" and "C", joined to the three bytes "ABC".
        for (const Value& piece : raw.asList()) {
            Result<Bytes> decoded = DecodeBase64(piece.asText());
            if (!decoded) {
                return std::nullopt;
            }
            joined.insert(joined.end(), decoded.value().begin(), decoded.value().end());
        }
        // An empty list gives present but empty bytes, where an empty text gives nullopt.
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
    // Returns without touching the key, so a value already stored there stays.
    if (!bytes || bytes->empty()) {
        return;
    }
    sfsObject.set(std::string(key), Value(*bytes));
}

namespace {

std::optional<Bytes> DecodeBase64Piece(const std::string& text) {
    Result<Bytes> decoded = DecodeBase64(text);
    if (!decoded) {
        return std::nullopt;
    }
    return std::move(decoded).value();
}

}  // namespace

std::optional<Bytes> SFSObjectHelper::getBytes(const WireObject& sfsObject, std::string_view key) {
    const WireValue& raw = sfsObject.get(key);
    if (raw.type() == WireType::Bytes) {
        return raw.asBytes();
    }
    if (raw.type() == WireType::Array) {
        Bytes joined;
        for (const WireValue& piece : raw.asArray()) {
            std::optional<Bytes> decoded = DecodeBase64Piece(piece.asText());
            // One bad piece drops the bytes joined so far, so no partial result gets out.
            if (!decoded) {
                return std::nullopt;
            }
            joined.insert(joined.end(), decoded->begin(), decoded->end());
        }
        return joined;
    }
    const std::string& text = raw.asText();
    if (text.empty()) {
        return std::nullopt;
    }
    return DecodeBase64Piece(text);
}

void SFSObjectHelper::putBytes(WireObject& sfsObject, std::string_view key, const std::optional<Bytes>& bytes) {
    if (!bytes || bytes->empty()) {
        return;
    }
    sfsObject.putBytes(key, *bytes);
}

}  // namespace tl
