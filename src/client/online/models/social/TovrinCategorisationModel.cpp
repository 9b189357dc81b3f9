/*
 * Fills the sanction model from pushed JSON, a parsed object or the body of a refused login, and
 * derives from it the time left and the popup texts. Text goes through FromString to FromObject,
 * which clears the model and picks one of two readers by the keys present. FromRestError joins
 * that path when it finds a sanction object and otherwise builds a lock from the remaining
 * seconds. The action field decides whether there is a sanction at all; it is set to NONE rather
 * than null, so the queries use it without a check.
 */
#include "client/online/models/social/TovrinCategorisationModel.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <string_view>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/social/TovrinCategorisationAction.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_OLDER_ACTION = "TovrinAction";
constexpr std::string_view KEY_OLDER_DURATION = "DurationMinutes";
constexpr std::string_view KEY_OLDER_DATE = "DateCreated";
// The older form spells this key with Centre and the current one with Center, so each reader needs
// its own constant.
constexpr std::string_view KEY_OLDER_HELP_CENTRE = "AlertShowHelpCentre";
constexpr std::string_view KEY_SANCTION = "Sanction";
constexpr std::string_view KEY_MINUTES_REMAINING = "MinutesRemaining";
constexpr std::string_view KEY_HELP_CENTER = "AlertShowHelpCenter";
constexpr std::string_view KEY_TITLE = "AlertTitle";
constexpr std::string_view KEY_TEXT = "AlertText";
constexpr std::string_view KEY_HELPLINE = "AlertShowHelpline";
constexpr std::string_view KEY_RULES = "AlertShowRules";
constexpr std::string_view KEY_LOCK_REASON = "lockReason";
constexpr std::string_view LOCK_REASON_SOFT = "LockSoft";
constexpr std::string_view KEY_REST_SANCTION = "TovrinCategorisation";
constexpr std::string_view KEY_REST_LOCKED_SECONDS = "LockedSecondsRemaining";
constexpr std::string_view KEY_PUSHED_SANCTION = "mc";
constexpr std::string_view PLACEHOLDER = "{0}";

// A double, so that minutes times this is computed in floating point; in int32_t the product would
// overflow from 35,792 minutes on.
constexpr double MS_PER_MINUTE = 60000;
constexpr int32_t MINUTES_PER_HOUR = 60;
constexpr int32_t HOURS_PER_DAY = 24;
constexpr int32_t SECONDS_PER_MINUTE = 60;
// A lock of more days than this is permanent.
constexpr int32_t PERMANENT_LOCK_DAYS = 1000;

std::optional<std::string> OptionalText(const Value& object, std::string_view key) {
    const Value& value = object.get(key);
    return value.isText() ? std::optional<std::string>(value.asText()) : std::nullopt;
}

int32_t ReadNumber(std::string_view text) {
    int32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Ms since 1970 of "YYYY-MM-DDTHH:MM:SS.fraction" in UTC; none for text of another shape.
std::optional<double> ParseUtcDate(const std::string& text) {
    const size_t timeStart = text.find('T');
    if (timeStart == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view date = std::string_view(text).substr(0, timeStart);
    // For "2024-05-01T10:20:30.123" the T is at 10 and the point at 19, so 19 - 10 - 1 = 8
    // characters are taken, "10:20:30". Without a point, find returns npos and substr cuts the
    // huge count at the end of the text.
    const std::string_view time =
        std::string_view(text).substr(timeStart + 1, text.find('.', timeStart) - timeStart - 1);
    // These lengths keep the fixed offsets below inside the text, since substr throws when its
    // start lies past the end.
    if (date.size() != std::string_view("YYYY-MM-DD").size() || time.size() < std::string_view("HH:MM:SS").size()) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day day{year{ReadNumber(date.substr(0, 4))},
                             month{static_cast<unsigned>(ReadNumber(date.substr(5, 2)))},
                             std::chrono::day{static_cast<unsigned>(ReadNumber(date.substr(8, 2)))}};
    // Rejects days the calendar does not have, such as 2024-02-30, and a month or day of 0, which
    // is what ReadNumber returns when it finds no digits.
    if (!day.ok()) {
        return std::nullopt;
    }
    const auto at = sys_days(day) + hours(ReadNumber(time.substr(0, 2))) + minutes(ReadNumber(time.substr(3, 2))) +
                    seconds(ReadNumber(time.substr(6, 2)));
    return static_cast<double>(duration_cast<milliseconds>(at.time_since_epoch()).count());
}

}  // namespace

TovrinCategorisationModel::TovrinCategorisationModel() : action(TovrinCategorisationAction::NONE) {}

// shownTime is reset as well, so a sanction read after this counts as not yet shown and
// HasPendingPrompt turns true for it.
void TovrinCategorisationModel::Clean() {
    action = TovrinCategorisationAction::NONE;
    durationInMinutes = 0;
    dateCreated.reset();
    shownTime = 0;
    mPopupTitleResourceId.reset();
    mPopupTextResourceId.reset();
    popupShowHelpline = false;
    popupShowHelpCenter = false;
    popupShowRules = false;
}

Ref<TovrinCategorisationModel> TovrinCategorisationModel::Clone() const {
    auto copy = New<TovrinCategorisationModel>();
    copy->action = action;
    copy->durationInMinutes = durationInMinutes;
    copy->dateCreated = dateCreated;
    copy->shownTime = shownTime;
    copy->popupShowHelpline = popupShowHelpline;
    copy->popupShowHelpCenter = popupShowHelpCenter;
    copy->popupShowRules = popupShowRules;
    copy->mPopupTitleResourceId = mPopupTitleResourceId;
    copy->mPopupTextResourceId = mPopupTextResourceId;
    return copy;
}

bool TovrinCategorisationModel::HasData() const {
    return action != TovrinCategorisationAction::NONE;
}

void TovrinCategorisationModel::FromString(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        FromObject(Value());
        return;
    }
    Result<Value> parsed = ParseJson(*text);
    if (!parsed) {
        LogWarn("moderation sanction ignored: {}", parsed.error());
        FromObject(Value());
        return;
    }
    FromObject(parsed.value());
}

void TovrinCategorisationModel::FromSFSObject(const WireObject& params) {
    FromString(params.getOptionalText(KEY_PUSHED_SANCTION));
}

// Clearing comes first so that nothing of an earlier sanction survives, also when the value is not
// a map and the method stops there. The presence of "TovrinAction" alone selects the older reader.
void TovrinCategorisationModel::FromObject(const Value& object) {
    Clean();
    if (!object.isMap()) {
        return;
    }
    if (object.has(KEY_OLDER_ACTION)) {
        readOlderForm(object);
    } else {
        readCurrentForm(object);
    }
}

void TovrinCategorisationModel::readCurrentForm(const Value& object) {
    action = TovrinCategorisationAction::fromString(object.get(KEY_SANCTION).asText());
    durationInMinutes = ToInt32(object.get(KEY_MINUTES_REMAINING).asNumber());
    mPopupTitleResourceId = OptionalText(object, KEY_TITLE);
    mPopupTextResourceId = OptionalText(object, KEY_TEXT);
    popupShowHelpline = object.get(KEY_HELPLINE).asBool();
    popupShowHelpCenter = object.get(KEY_HELP_CENTER).asBool();
    popupShowRules = object.get(KEY_RULES).asBool();
    // A soft lock replaces the texts and flags read above, so this has to come last; action and
    // duration stay as the object gave them.
    if (object.get(KEY_LOCK_REASON).asText() == LOCK_REASON_SOFT) {
        mPopupTitleResourceId = "KT_LONG_WORLD_BACKGROUND_TITLE";
        mPopupTextResourceId = "KT_LOGIN_REFUND_LOCKED";
        popupShowHelpline = false;
        popupShowHelpCenter = true;
        popupShowRules = true;
    }
}

// The older form gives the kind as a number and, unlike the current one, a creation date, from
// which GetRemainingTime counts down.
void TovrinCategorisationModel::readOlderForm(const Value& object) {
    action = TovrinCategorisationAction::fromInt(ToInt32(object.get(KEY_OLDER_ACTION).asNumber()));
    durationInMinutes = ToInt32(object.get(KEY_OLDER_DURATION).asNumber());
    dateCreated = OptionalText(object, KEY_OLDER_DATE);
    mPopupTitleResourceId = OptionalText(object, KEY_TITLE);
    mPopupTextResourceId = OptionalText(object, KEY_TEXT);
    popupShowHelpline = object.get(KEY_HELPLINE).asBool();
    popupShowHelpCenter = object.get(KEY_OLDER_HELP_CENTRE).asBool();
    popupShowRules = object.get(KEY_RULES).asBool();
}

// A sanction object takes precedence, and the seconds are then not looked at. Without one and
// without a positive number of seconds the model stays clean.
void TovrinCategorisationModel::FromRestError(const Value& object) {
    Clean();
    const Value& sanction = object.get(KEY_REST_SANCTION);
    if (sanction.isMap()) {
        FromObject(sanction);
        return;
    }
    const double lockedSeconds = object.get(KEY_REST_LOCKED_SECONDS).asNumber();
    if (!(lockedSeconds > 0)) {
        return;
    }
    durationInMinutes = ToInt32(lockedSeconds / SECONDS_PER_MINUTE);
    // Whole-number division drops the rest: 90,000 seconds are 1,500 minutes, 25 hours and so 1
    // day, a timed lock. The lock becomes permanent from 1,001 full days, or 1,441,440 minutes.
    const int32_t days = durationInMinutes / MINUTES_PER_HOUR / HOURS_PER_DAY;
    if (days > PERMANENT_LOCK_DAYS) {
        action = TovrinCategorisationAction::LOCK_PERMANENT;
        mPopupTitleResourceId = "COMBAT_SANCTION_PERMALOCK";
    } else {
        action = TovrinCategorisationAction::LOCK_FOR_MINUTES;
        mPopupTitleResourceId = "COMBAT_SANCTION_LOCK";
    }
    mPopupTextResourceId = "COMBAT_BROKENRULES_CS_LVL1";
    popupShowHelpCenter = true;
    popupShowRules = true;
    popupShowHelpline = false;
}

bool TovrinCategorisationModel::IsLocked() const {
    return action->isLockRelated;
}

bool TovrinCategorisationModel::IsMuted() const {
    return action->isChatRelated;
}

// With a creation date the elapsed time is taken off: 30 minutes created 10 minutes ago give
// 1,800,000 - 600,000 = 1,200,000 ms, and the result does not fall below 0. Without a date the
// minutes count in full, and a date that cannot be read gives 0.
double TovrinCategorisationModel::GetRemainingTime() const {
    if (!HasData()) {
        return 0;
    }
    const double whole = durationInMinutes * MS_PER_MINUTE;
    if (!dateCreated) {
        return whole;
    }
    const std::optional<double> created = ParseUtcDate(*dateCreated);
    if (!created) {
        return 0;
    }
    return std::max(0.0, whole - (SFSConnection::GetLocalUtcTime() - *created));
}

std::string TovrinCategorisationModel::formatted(const std::optional<std::string>& key,
                                                 std::string_view fallback) const {
    // A key that is missing, empty or unknown to the localisation gives way to the fallback.
    std::string text = key && !key->empty() && hasLocaleKey(*key) ? localize(*key) : localize(fallback);
    if (durationInMinutes == 0) {
        return text;
    }
    int32_t shown = durationInMinutes;
    // A timed lock is shown in days: 2,880 minutes give 2, while 60 minutes round to 0 days and
    // are raised to 1. Mutes longer than an hour are shown in hours, so 120 minutes give 2 but 60
    // stay 60. Other kinds show the minutes unchanged.
    if (action == TovrinCategorisationAction::LOCK_FOR_MINUTES) {
        shown = std::max(1, RoundHalfUp(durationInMinutes / static_cast<double>(MINUTES_PER_HOUR * HOURS_PER_DAY)));
    } else if ((action == TovrinCategorisationAction::MUTE_FOR_MINUTES ||
                action == TovrinCategorisationAction::MUTE_FINAL) &&
               durationInMinutes > MINUTES_PER_HOUR) {
        shown = RoundHalfUp(durationInMinutes / static_cast<double>(MINUTES_PER_HOUR));
    }
    return Text::ReplaceFirst(text, PLACEHOLDER, std::to_string(shown));
}

std::string TovrinCategorisationModel::GetFormattedTitle() const {
    return formatted(mPopupTitleResourceId, DEFAULT_TITLE);
}

std::string TovrinCategorisationModel::GetFormattedMessage() const {
    return formatted(mPopupTextResourceId, DEFAULT_MESSAGE);
}

}  // namespace tl
