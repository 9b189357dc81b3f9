#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

/// Reads the moderated variants that the platform embeds in a text: character 29, the text as a player without
/// restrictions may see it, character 31, the restricted text, character 29.
class UserBehaviorMessageFormatter final : public virtual Object {
public:
    static const Ref<UserBehaviorMessageFormatter>& getInstance();

    /// The unrestricted variant of an embedding text; when that is empty, the whole text masked with "#"; a
    /// text without variants as it is.
    std::string getFilteredMessageFromEmbeddedString(std::string_view text) const;
};

}  // namespace tl
