#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

/// The closed set of moderation sanction kinds, one shared instance each, compared by identity.
class TovrinCategorisationAction final : public virtual Object {
public:
    static const Ref<TovrinCategorisationAction> NONE;
    static const Ref<TovrinCategorisationAction> FIRST_WARNING;
    static const Ref<TovrinCategorisationAction> HELP_LINE;
    static const Ref<TovrinCategorisationAction> MUTE_FOR_MINUTES;
    static const Ref<TovrinCategorisationAction> MUTE_FINAL;
    static const Ref<TovrinCategorisationAction> LOCK_FOR_MINUTES;
    static const Ref<TovrinCategorisationAction> LOCK_PERMANENT;
    static const Ref<TovrinCategorisationAction> UNMUTE;
    static const Ref<TovrinCategorisationAction> UNLOCK;
    static const Ref<TovrinCategorisationAction> LOCK_SOFT;

    TovrinCategorisationAction(int32_t value, std::string_view stringValue, bool isLockRelated, bool isChatRelated)
        : value(value), stringValue(stringValue), isLockRelated(isLockRelated), isChatRelated(isChatRelated) {}

    /// The kind of a number, or `NONE`.
    static const Ref<TovrinCategorisationAction>& fromInt(int32_t value);
    /// The kind of a name (case-sensitive), or `NONE`.
    static const Ref<TovrinCategorisationAction>& fromString(std::string_view value);

    const int32_t value;
    const std::string stringValue;
    const bool isLockRelated;
    const bool isChatRelated;

private:
    /// Makes a kind and enters it in the tables by number and by name.
    static Ref<TovrinCategorisationAction> Create(int32_t value, std::string_view stringValue, bool isLockRelated,
                                                  bool isChatRelated);

    static std::map<int32_t, Ref<TovrinCategorisationAction>> ACTION_BY_INTEGER_ID;
    static std::map<std::string, Ref<TovrinCategorisationAction>, std::less<>> ACTION_BY_STRING_ID;
};

}  // namespace tl
