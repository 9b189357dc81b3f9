#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

/// The verdict of moderation on one text, with the variants that players of each age group may see.
class UserBehaviorResult final : public virtual Object {
public:
    static constexpr int32_t POLICY_UNDER_AGE = 1;
    static constexpr int32_t POLICY_OVER_AGE = 2;

    /// A missing verdict, and a text refused before it was asked about: not safe, no texts. Never modified.
    static const Ref<UserBehaviorResult> DEFAULT_FAILURE;

    UserBehaviorResult(bool safe, std::optional<std::string> message,
                       std::optional<std::string> unrestrictedMessage = std::nullopt,
                       std::optional<std::string> restrictedMessage = std::nullopt, int64_t timestamp = 0,
                       int32_t policyGuide = POLICY_UNDER_AGE);

    /// The restricted variant, else the unrestricted one, else the judged text (empty ones do not count).
    std::optional<std::string> textToDisplay() const;

    const bool isSafe;
    const std::optional<std::string> message;
    const std::optional<std::string> unrestrictedMessage;
    const std::optional<std::string> restrictedMessage;
    const int64_t timestamp;
    const int32_t policyGuide;
};

}  // namespace tl
