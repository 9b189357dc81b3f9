/*
 * Creates the shared sanction kinds during static initialisation and finds them again by number or
 * by name. Each constant below is made through Create, which enters the same instance in both
 * tables, so a kind that was looked up can be compared by identity with a constant. The tables are
 * written only there and just read afterwards; a number or name without an entry yields NONE.
 */
#include "client/online/models/social/TovrinCategorisationAction.h"

namespace tl {

// Defined before the kinds, which enter themselves as they are made.
std::map<int32_t, Ref<TovrinCategorisationAction>> TovrinCategorisationAction::ACTION_BY_INTEGER_ID;
std::map<std::string, Ref<TovrinCategorisationAction>, std::less<>> TovrinCategorisationAction::ACTION_BY_STRING_ID;

// emplace keeps an entry that already exists, so number and name must both be unique: a second
// kind with number 3 would get its constant, but fromInt(3) would still return MUTE_FOR_MINUTES.
Ref<TovrinCategorisationAction> TovrinCategorisationAction::Create(int32_t value, std::string_view stringValue,
                                                                   bool isLockRelated, bool isChatRelated) {
    auto action = New<TovrinCategorisationAction>(value, stringValue, isLockRelated, isChatRelated);
    ACTION_BY_INTEGER_ID.emplace(value, action);
    ACTION_BY_STRING_ID.emplace(std::string(stringValue), action);
    return action;
}

const Ref<TovrinCategorisationAction> TovrinCategorisationAction::NONE = Create(0, "NoAction", false, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::FIRST_WARNING =
    Create(1, "FirstWarning", false, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::HELP_LINE = Create(2, "Helpline", false, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::MUTE_FOR_MINUTES =
    Create(3, "MuteForMinutes", false, true);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::MUTE_FINAL = Create(4, "MuteFinal", false, true);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::LOCK_FOR_MINUTES =
    Create(5, "LockForMinutes", true, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::LOCK_PERMANENT =
    Create(6, "LockPermanent", true, false);
// Receiving a lifted mute or lock while signed in closes the connections as a lock does.
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::UNMUTE = Create(7, "Unmute", true, false);
// Like Unmute, this kind carries the lock flag and not the chat flag, so
// TovrinCategorisationModel::IsLocked answers true for it.
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::UNLOCK = Create(8, "Unlock", true, false);
const Ref<TovrinCategorisationAction> TovrinCategorisationAction::LOCK_SOFT = Create(9, "LockSoft", true, false);

const Ref<TovrinCategorisationAction>& TovrinCategorisationAction::fromInt(int32_t value) {
    const auto found = ACTION_BY_INTEGER_ID.find(value);
    return found != ACTION_BY_INTEGER_ID.end() ? found->second : NONE;
}

const Ref<TovrinCategorisationAction>& TovrinCategorisationAction::fromString(std::string_view value) {
    // The transparent comparator of the table lets find take the string_view without building a
    // std::string.
    const auto found = ACTION_BY_STRING_ID.find(value);
    return found != ACTION_BY_STRING_ID.end() ? found->second : NONE;
}

}  // namespace tl
