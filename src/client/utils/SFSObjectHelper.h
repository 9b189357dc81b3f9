#pragma once

#include <optional>
#include <string_view>

#include "base/Bytes.h"
#include "base/Value.h"

namespace tl {

class WireObject;

/// Byte fields of multiplayer messages, which arrive as bytes, as one Base64 text, or as a list of Base64 texts.
class SFSObjectHelper final {
public:
    /// The bytes under the key: a byte value as it is, a list of Base64 texts decoded and joined, or one Base64
    /// text decoded; none for a missing or empty text or text that is not Base64.
    static std::optional<Bytes> getBytes(const Value& sfsObject, std::string_view key);
    /// Writes the bytes as a byte value; nothing for missing or empty bytes.
    static void putBytes(Value& sfsObject, std::string_view key, const std::optional<Bytes>& bytes);
    /// The same for a multiplayer message object.
    static std::optional<Bytes> getBytes(const WireObject& sfsObject, std::string_view key);
    static void putBytes(WireObject& sfsObject, std::string_view key, const std::optional<Bytes>& bytes);
};

}  // namespace tl
