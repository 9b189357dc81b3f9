#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "client/online/catalogs/requirements/ConditionBase.h"

namespace tl {

/// Turns a rule text, entries "key[:parameters]" separated by ";", into conditions of one family.
class ConditionFactoryBase : public virtual Object {
public:
    static constexpr char ENTRY_SEPARATOR = ';';
    static constexpr char KEY_SEPARATOR = ':';

    /// Appends one condition per recognised entry, in the order of the entries; nothing for no or empty text.
    void GetConditions(std::optional<std::string_view> text, std::vector<Ref<ConditionBase>>& out);

protected:
    /// The family's condition for one entry; `params` is the text after the entry's first ":", none without one.
    virtual Ref<ConditionBase> GetConditionInstance(std::string_view key, std::optional<std::string_view> params);
};

}  // namespace tl
