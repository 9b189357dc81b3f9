#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class PopupQueueHandler;

/// The closed set of states of a feature permission, one shared instance each; a state knows the popup that
/// explains it and leads through the missing step.
class UserGamePermissionState final : public virtual Object {
public:
    static const Ref<UserGamePermissionState> DISABLED;
    static const Ref<UserGamePermissionState> ALLOWED;
    static const Ref<UserGamePermissionState> TERMS_NON_ACCEPTED;
    static const Ref<UserGamePermissionState> DENIED_BY_PARENT;
    static const Ref<UserGamePermissionState> REQUIRES_PARENTS_EMAIL;
    static const Ref<UserGamePermissionState> AWAITING_FIRST_PARENTAL_APPROVAL;
    static const Ref<UserGamePermissionState> AWAITING_UPDATED_PARENTAL_APPROVAL;
    static const Ref<UserGamePermissionState> TERMS_EXPIRED;
    static const Ref<UserGamePermissionState> USER_ON_AGE;
    static const Ref<UserGamePermissionState> AWAITING_DATE_OF_BIRTH;
    static const Ref<UserGamePermissionState> USER_UNDER_AGE;
    static const Ref<UserGamePermissionState> AWAITING_PARENTAL_APPROVAL_BECAUSE_FAILURE;
    static const Ref<UserGamePermissionState> DENIED_UNKNOWN_USER;
    static const Ref<UserGamePermissionState> REQUIRES_PARENTS_EMAIL_COPPA;

    UserGamePermissionState(int32_t value, std::string_view popupName) : value(value), popupName(popupName) {}

    /// The state of a number; `DISABLED` for an unknown one.
    static const Ref<UserGamePermissionState>& fromInt(int32_t value);

    /// Opens this state's popup for the feature; states without a popup do nothing.
    void ShowFeedback(const std::string& key) const;
    void ShowFeedbackWithQueue(const std::string& key, const Ref<PopupQueueHandler>& queue) const;

    const int32_t value;
    /// The class of the explaining popup; empty for none.
    const std::string popupName;
};

}  // namespace tl
