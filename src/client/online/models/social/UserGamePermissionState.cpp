/*
 * Creates one shared instance per permission state, finds a state by its number and opens the
 * popup that explains it. A state holds its popup only as a name; ShowFeedback and
 * ShowFeedbackWithQueue look that name up in a table of functions and call the direct or the
 * queued one. A new state therefore needs a place in STATES and, if it names a popup, an entry in
 * PERMISSION_POPUPS; without them fromInt yields DISABLED and the feedback does nothing.
 */
#include "client/online/models/social/UserGamePermissionState.h"

#include "client/commonui/popups/permissions/PermissionTermsPopups.h"

namespace tl {

const Ref<UserGamePermissionState> UserGamePermissionState::DISABLED = New<UserGamePermissionState>(0, "");
const Ref<UserGamePermissionState> UserGamePermissionState::ALLOWED = New<UserGamePermissionState>(1, "");
const Ref<UserGamePermissionState> UserGamePermissionState::TERMS_NON_ACCEPTED =
    New<UserGamePermissionState>(2, "PermissionTermsRegularPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::DENIED_BY_PARENT =
    New<UserGamePermissionState>(3, "PermissionParentsDeniedPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::REQUIRES_PARENTS_EMAIL =
    New<UserGamePermissionState>(4, "PermissionParentsEmailRequiredPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::AWAITING_FIRST_PARENTAL_APPROVAL =
    New<UserGamePermissionState>(5, "PermissionParentsEmailSentPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::AWAITING_UPDATED_PARENTAL_APPROVAL =
    New<UserGamePermissionState>(6, "PermissionParentsEmailSentPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::TERMS_EXPIRED =
    New<UserGamePermissionState>(7, "PermissionTermsUpdatedPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::USER_ON_AGE =
    New<UserGamePermissionState>(8, "PermissionTermsAgeBasedPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::AWAITING_DATE_OF_BIRTH =
    New<UserGamePermissionState>(9, "PermissionUserBirthPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::USER_UNDER_AGE = New<UserGamePermissionState>(10, "");
const Ref<UserGamePermissionState> UserGamePermissionState::AWAITING_PARENTAL_APPROVAL_BECAUSE_FAILURE =
    New<UserGamePermissionState>(11, "PermissionParentsEmailFailedPopup");
const Ref<UserGamePermissionState> UserGamePermissionState::DENIED_UNKNOWN_USER = New<UserGamePermissionState>(12, "");
// Names the same popup as REQUIRES_PARENTS_EMAIL, so both reach the same opener and are told apart
// only by identity or number.
const Ref<UserGamePermissionState> UserGamePermissionState::REQUIRES_PARENTS_EMAIL_COPPA =
    New<UserGamePermissionState>(13, "PermissionParentsEmailRequiredPopup");

namespace {

// Every state by its number: the one table `STATES` of the permission service's numbers.
const Ref<UserGamePermissionState>* const STATES[] = {
    &UserGamePermissionState::DISABLED,
    &UserGamePermissionState::ALLOWED,
    &UserGamePermissionState::TERMS_NON_ACCEPTED,
    &UserGamePermissionState::DENIED_BY_PARENT,
    &UserGamePermissionState::REQUIRES_PARENTS_EMAIL,
    &UserGamePermissionState::AWAITING_FIRST_PARENTAL_APPROVAL,
    &UserGamePermissionState::AWAITING_UPDATED_PARENTAL_APPROVAL,
    &UserGamePermissionState::TERMS_EXPIRED,
    &UserGamePermissionState::USER_ON_AGE,
    &UserGamePermissionState::AWAITING_DATE_OF_BIRTH,
    &UserGamePermissionState::USER_UNDER_AGE,
    &UserGamePermissionState::AWAITING_PARENTAL_APPROVAL_BECAUSE_FAILURE,
    &UserGamePermissionState::DENIED_UNKNOWN_USER,
    &UserGamePermissionState::REQUIRES_PARENTS_EMAIL_COPPA,
};

}  // namespace

// Matches on the value field and not on the position in STATES, so the order of the table does not
// matter. The reference returned is to the static constant itself, so it compares equal to that
// constant and does not dangle after the call; 7 gives TERMS_EXPIRED, 14 gives DISABLED.
const Ref<UserGamePermissionState>& UserGamePermissionState::fromInt(int32_t value) {
    for (const Ref<UserGamePermissionState>* state : STATES) {
        if ((*state)->value == value) {
            return *state;
        }
    }
    return DISABLED;
}

namespace {

// Binds a popup name to two plain function pointers of fixed shape. Popups whose functions take no
// key are wrapped in lambdas without captures, since only such lambdas convert to function
// pointers; the key is dropped there, so those popups are not told which feature they were opened
// for.
struct PermissionPopupOpener {
    std::string_view popupName;
    void (*open)(const std::string& key);
    void (*queue)(const std::string& key, const Ref<PopupQueueHandler>& queue);
};

// The explaining popups by name; every name of a state above is here.
constexpr PermissionPopupOpener PERMISSION_POPUPS[] = {
    {"PermissionTermsRegularPopup", &PermissionTermsRegularPopup::OpenWith,
     &PermissionTermsRegularPopup::OpenWithQueue},
    {"PermissionTermsAgeBasedPopup", &PermissionTermsAgeBasedPopup::OpenWith,
     &PermissionTermsAgeBasedPopup::OpenWithQueue},
    {"PermissionTermsUpdatedPopup", &PermissionTermsUpdatedPopup::OpenWith,
     &PermissionTermsUpdatedPopup::OpenWithQueue},
    {"PermissionParentsDeniedPopup", [](const std::string&) { PermissionParentsDeniedPopup::OpenWith(); },
     [](const std::string&, const Ref<PopupQueueHandler>& queue) {
         PermissionParentsDeniedPopup::OpenWithQueue(queue);
     }},
    {"PermissionUserBirthPopup", &PermissionUserBirthPopup::OpenWith, &PermissionUserBirthPopup::OpenWithQueue},
    {"PermissionParentsEmailRequiredPopup", &PermissionParentsEmailRequiredPopup::OpenWith,
     &PermissionParentsEmailRequiredPopup::OpenWithQueue},
    {"PermissionParentsEmailSentPopup", [](const std::string&) { PermissionParentsEmailSentPopup::OpenWith(); },
     [](const std::string&, const Ref<PopupQueueHandler>& queue) {
         PermissionParentsEmailSentPopup::OpenWithQueue(queue);
     }},
    {"PermissionParentsEmailFailedPopup", &PermissionParentsEmailFailedPopup::OpenWith,
     &PermissionParentsEmailFailedPopup::OpenWithQueue},
};

// The name must match exactly. The result points into the static table, or is null for a name
// without an entry, in which case both callers open nothing.
const PermissionPopupOpener* PermissionPopupNamed(std::string_view name) {
    for (const PermissionPopupOpener& opener : PERMISSION_POPUPS) {
        if (opener.popupName == name) {
            return &opener;
        }
    }
    return nullptr;
}

}  // namespace

// TERMS_EXPIRED, for example, finds PermissionTermsUpdatedPopup and calls its OpenWith with the
// feature key. DISABLED, ALLOWED, USER_UNDER_AGE and DENIED_UNKNOWN_USER have an empty popup name
// and return at once.
void UserGamePermissionState::ShowFeedback(const std::string& key) const {
    if (popupName.empty()) {
        return;
    }
    if (const PermissionPopupOpener* opener = PermissionPopupNamed(popupName)) {
        opener->open(key);
    }
}

// Takes the same path as ShowFeedback but hands the queue to the popup's queued opener. For a
// state without a popup the queue is not touched, and the caller gets no sign of that.
void UserGamePermissionState::ShowFeedbackWithQueue(const std::string& key, const Ref<PopupQueueHandler>& queue) const {
    if (popupName.empty()) {
        return;
    }
    if (const PermissionPopupOpener* opener = PermissionPopupNamed(popupName)) {
        opener->queue(key, queue);
    }
}

}  // namespace tl
