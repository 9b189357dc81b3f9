#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class UserBehaviorResult;

/// The embedded filtered message of chat texts: character 29, the unrestricted variant (older players),
/// character 31, the restricted variant (younger players), character 29; and the choice of the text to show by
/// age policy.
class UserBehaviorMessageFormatter final : public virtual Object {
public:
    static constexpr char EMBED_CHAR = '\x1D';
    static constexpr char INTERNAL_SEPERATOR = '\x1F';
    static constexpr char CENSOR_REPLACE_CHARACTER = '#';

    static const Ref<UserBehaviorMessageFormatter>& getInstance();

    /// The unrestricted variant of a text that embeds both; any other text as it is, code characters included.
    std::string getFilteredMessageFromEmbeddedString(std::string_view text) const;
    std::string getFilteredMessageFromUserBehaviorResult(const UserBehaviorResult& result) const;
    /// Policy 1: the restricted variant, else the unrestricted one; no fallback from one to the other. Without
    /// it, the original with every character but line feeds as "#"; else the empty text.
    std::string getFilteredMessageFromStrings(const std::optional<std::string>& unrestricted,
                                              const std::optional<std::string>& restricted,
                                              const std::optional<std::string>& original, int32_t policy) const;
    /// Note the order: restricted before unrestricted. Both must be non-empty, else the original comes back.
    std::string embedFilteredMessages(const std::string& original, const std::optional<std::string>& restricted,
                                      const std::optional<std::string>& unrestricted) const;
    std::string embedFilteredMessages2(const std::string& original, const UserBehaviorResult& result) const;
    std::string embedFilteredMessages3(const UserBehaviorResult& result) const;
};

}  // namespace tl
