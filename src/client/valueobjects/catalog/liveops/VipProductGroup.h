#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class KeyValueCollection;

/// The product group of one VIP category ("regular_vip", "star_vip" ...) with the effects that its tier gives.
class VipProductGroup final : public virtual Object {
public:
    explicit VipProductGroup(std::string group) : Group(std::move(group)) {}

    /// The category id.
    const std::string Group;
    /// Effect name to value; null when no product of the group names effects.
    Ref<KeyValueCollection> Effects;
    /// The first non-empty effects text among the group's products.
    std::optional<std::string> RawEffects;
};

}  // namespace tl
