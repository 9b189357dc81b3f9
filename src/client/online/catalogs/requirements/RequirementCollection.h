#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/online/catalogs/requirements/ConditionsCollectionBase.h"

namespace tl {

/// The buy, visibility or filter rules of a catalogue item, tested against the signed-in player.
class RequirementCollection final : public ConditionsCollectionBase {
public:
    /// The shared empty collection of items without rule text; it passes every test.
    static const Ref<RequirementCollection>& EMPTY();

    /// A new collection of the requirements that a rule text names.
    static Ref<RequirementCollection> CreateFromObject(std::optional<std::string_view> text);

    /// Adds the audience filters that gifts and promotions share, in their order: the platform word (always), the
    /// countries (when there are some) and the VIP filter ("VIP_ONLY" needs VIP status, any other value but "NONE"
    /// needs its absence).
    void AddAudienceFilters(const std::optional<std::string>& platform, const std::vector<std::string>& countries,
                            const std::optional<std::string>& vipFilter);
};

}  // namespace tl
