#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class UserBehaviorResult;
class Value;

/// A moderation service's answer about one text, as a server's JSON carries it.
class FilterTextOutput final : public virtual Object {
public:
    static constexpr const char* KEY_IS_MESSAGE_OK = "IsMessageOk";
    static constexpr const char* KEY_ORIGINAL_TEXT = "OriginalText";
    static constexpr const char* KEY_UNRESTRICTED = "UnrestrictedMessage";
    static constexpr const char* KEY_RESTRICTED = "RestrictedMessage";
    static constexpr const char* KEY_TIMESTAMP = "Timestamp";
    static constexpr const char* KEY_POLICY = "PolicyGuide";

    /// Reads the object parsed from the JSON; missing keys mean not ok, no texts, time 0 and the under-age policy.
    static Ref<FilterTextOutput> fromObject(const Value& object);

    Ref<UserBehaviorResult> toUserBehaviorResult() const;

    bool IsMessageOk = false;
    std::optional<std::string> OriginalText;
    std::optional<std::string> UnrestrictedMessage;
    std::optional<std::string> RestrictedMessage;
    int64_t Timestamp = 0;
    int32_t PolicyGuide = 1;
};

}  // namespace tl
