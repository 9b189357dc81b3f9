#include "client/social/UserBehaviorResult.h"

namespace tl {
namespace {

constexpr int64_t NO_TIMESTAMP = -1;

bool HasText(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace

const Ref<UserBehaviorResult> UserBehaviorResult::DEFAULT_FAILURE =
    New<UserBehaviorResult>(false, std::nullopt, std::nullopt, std::nullopt, NO_TIMESTAMP, POLICY_UNDER_AGE);

UserBehaviorResult::UserBehaviorResult(bool safe, std::optional<std::string> message,
                                       std::optional<std::string> unrestrictedMessage,
                                       std::optional<std::string> restrictedMessage, int64_t timestamp,
                                       int32_t policyGuide)
    : isSafe(safe), message(std::move(message)), unrestrictedMessage(std::move(unrestrictedMessage)),
      restrictedMessage(std::move(restrictedMessage)), timestamp(timestamp), policyGuide(policyGuide) {}

std::optional<std::string> UserBehaviorResult::textToDisplay() const {
    if (HasText(restrictedMessage)) {
        return restrictedMessage;
    }
    if (HasText(unrestrictedMessage)) {
        return unrestrictedMessage;
    }
    return message;
}

}  // namespace tl
