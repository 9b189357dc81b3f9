#include "client/online/models/social/TovrinCategorisationAction.h"

namespace tl {

const Ref<TovrinCategorisationAction> TovrinCategorisationAction::NONE =
    New<TovrinCategorisationAction>(0, "NoAction", false, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::FIRST_WARNING =
    New<TovrinCategorisationAction>(1, "FirstWarning", false, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::HELP_LINE =
    New<TovrinCategorisationAction>(2, "Helpline", false, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::MUTE_FOR_MINUTES =
    New<TovrinCategorisationAction>(3, "MuteForMinutes", false, true);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::MUTE_FINAL =
    New<TovrinCategorisationAction>(4, "MuteFinal", false, true);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::LOCK_FOR_MINUTES =
    New<TovrinCategorisationAction>(5, "LockForMinutes", true, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::LOCK_PERMANENT =
    New<TovrinCategorisationAction>(6, "LockPermanent", true, false);
// Receiving a lifted mute or lock while signed in closes the connections as a lock does.
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::UNMUTE =
    New<TovrinCategorisationAction>(7, "Unmute", true, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::UNLOCK =
    New<TovrinCategorisationAction>(8, "Unlock", true, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::LOCK_SOFT =
    New<TovrinCategorisationAction>(9, "LockSoft", true, false);

namespace {

// Every kind, in the order of its number; the tables by number and by name are this one list.
const Ref<TovrinCategorisationAction>* const ALL_ACTIONS[] = {
    &TovrinCategorisationAction::NONE,           &TovrinCategorisationAction::FIRST_WARNING,
    &TovrinCategorisationAction::HELP_LINE,      &TovrinCategorisationAction::MUTE_FOR_MINUTES,
    &TovrinCategorisationAction::MUTE_FINAL,     &TovrinCategorisationAction::LOCK_FOR_MINUTES,
    &TovrinCategorisationAction::LOCK_PERMANENT, &TovrinCategorisationAction::UNMUTE,
    &TovrinCategorisationAction::UNLOCK,         &TovrinCategorisationAction::LOCK_SOFT,
};

}  // namespace

const Ref<TovrinCategorisationAction>& TovrinCategorisationAction::fromInt(int32_t value) {
    for (const Ref<TovrinCategorisationAction>* action : ALL_ACTIONS) {
        if ((*action)->value == value) {
            return *action;
        }
    }
    return NONE;
}

const Ref<TovrinCategorisationAction>& TovrinCategorisationAction::fromString(std::string_view value) {
    for (const Ref<TovrinCategorisationAction>* action : ALL_ACTIONS) {
        if ((*action)->stringValue == value) {
            return *action;
        }
    }
    return NONE;
}

}  // namespace tl
