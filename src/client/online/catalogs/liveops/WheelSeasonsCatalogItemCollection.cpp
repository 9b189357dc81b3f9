/*
 * Picks the wheel season to offer and decides when the player is reminded that the current one is
 * ending. The remaining days map to one of four tiers, and each pair of season and tier has its
 * own seen mark in a stored map per player. ShouldShowEndingSoon reads a mark and SetSeenInfo
 * writes it; both go through the same key helpers and ReminderTier, which must stay in step or a
 * seen reminder would come back.
 */
#include "client/online/catalogs/liveops/WheelSeasonsCatalogItemCollection.h"

#include "base/Value.h"
#include "client/game/components/ui/popups/WheelOfFortuneReminderPopup.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/storage/SmartSharedObject.h"

namespace tl {

namespace {

constexpr std::string_view SEEN_REMINDERS_SUFFIX = "_wheel_seasons";

/// The player's marks of seen reminders, by season id followed by the tier digit; none without a player.
std::optional<std::string> SeenRemindersKey() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return std::nullopt;
    }
    // The ActorId at the front keeps the marks of different players apart in shared storage.
    return std::to_string(user->ActorId) + std::string(SEEN_REMINDERS_SUFFIX);
}

std::string SeenReminderMember(int32_t season, int32_t tier) {
    // Season 12 with tier 3 gives "123". Tiers run from 0 to 3, so the last character is the tier
    // and two pairs cannot collide; a tier of two digits would break that.
    return std::to_string(season) + std::to_string(tier);
}

Value SeenReminders(const std::string& key) {
    Value marks = SmartSharedObject::GetObject(key);
    // Anything stored that is not a map is replaced by an empty one, so callers can read and set
    // members directly.
    return marks.isMap() ? marks : Value::MakeMap();
}

}  // namespace

Ref<WheelSeasonCatalogItemValueObject> WheelSeasonsCatalogItemCollection::GetActiveSeason(double time) const {
    Ref<WheelSeasonCatalogItemValueObject> latest;
    for (const Ref<WheelSeasonCatalogItemValueObject>& season : mValueObjectsList) {
        if (!season->Purchasable) {
            continue;
        }
        if (season->IsRunningAt(time)) {
            // A running season wins at once, even if a later entry in the list started more
            // recently.
            return season;
        }
        // A season whose start does not read never comes first.
        if (!latest || season->StartTime > latest->StartTime) {
            // The fallback ignores whether the season is over or still to come; of equal start
            // times the one listed first stays.
            latest = season;
        }
    }
    return latest;
}

int32_t WheelSeasonsCatalogItemCollection::ReminderTier(int32_t daysRemaining) {
    // The limits are tested from the smallest up, so 4 days fails the first two and lands in
    // REMINDER_TWO. Zero or negative days fall into the last tier, and counts above REMINDER_DAYS
    // into the first, which is why ShouldShowEndingSoon rejects those beforehand.
    if (daysRemaining <= 1) {
        return REMINDER_FOUR;
    }
    if (daysRemaining <= 3) {
        return REMINDER_THREE;
    }
    if (daysRemaining <= 5) {
        return REMINDER_TWO;
    }
    return REMINDER_ONE;
}

bool WheelSeasonsCatalogItemCollection::ShouldShowEndingSoon() const {
    const Ref<BaseSeasonCatalogItemValueObject> season = WheelSeasonManager::GetInstance()->GetSeason();
    const std::optional<std::string> key = SeenRemindersKey();
    if (!season || !key) {
        return false;
    }
    const int32_t days = season->DaysRemaining();
    if (days > REMINDER_DAYS) {
        return false;
    }
    // A reminder seen at 5 days (tier 1) does not silence the one at 3 days (tier 2), as each tier
    // has its own member.
    return !SeenReminders(*key).get(SeenReminderMember(season->UniqueId, ReminderTier(days))).asBool();
}

// The reminder marks itself seen when it shows, so a queue dropped before it loses nothing.
void WheelSeasonsCatalogItemCollection::TryToEnqueue(const Ref<PopupQueueHandler>& queue) const {
    if (ShouldShowEndingSoon()) {
        WheelOfFortuneReminderPopup::OpenWithQueue(queue);
    }
}

void WheelSeasonsCatalogItemCollection::SetSeenInfo(int32_t season, int32_t daysRemaining) const {
    const std::optional<std::string> key = SeenRemindersKey();
    if (!key) {
        return;
    }
    Value marks = SeenReminders(*key);
    // The mark is added to the map already stored, because the whole map is written back and the
    // other marks must survive.
    marks.set(SeenReminderMember(season, ReminderTier(daysRemaining)), Value(true));
    SmartSharedObject::SetObject(*key, marks);
}

}  // namespace tl
