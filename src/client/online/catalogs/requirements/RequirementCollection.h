#pragma once

#include <optional>
#include <string_view>

#include "client/online/catalogs/requirements/ConditionsCollectionBase.h"

namespace tl {

/// The buy, visibility or filter rules of a catalogue item, tested against the signed-in player.
class RequirementCollection final : public ConditionsCollectionBase {
public:
    /// The shared empty collection of items without rule text; it passes every test.
    static const Ref<RequirementCollection>& EMPTY();

    /// A new collection of the requirements that a rule text names.
    static Ref<RequirementCollection> CreateFromObject(std::optional<std::string_view> text);
};

}  // namespace tl
