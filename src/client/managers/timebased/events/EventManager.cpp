/*
 * Keeps the set of running events in step with the clock, and the catalogues in step with that
 * set. InitByTime compares the events that run at a time with those of the previous evaluation,
 * ends and starts the changes that differ, and sets the next check, which Update waits for. An
 * EventOverrideChange hands untouched catalogue data to RememberPristine and calls
 * RebuildCatalogs, which lays the patches of the applied changes over a copy. Separately, FillWith
 * collects the events to announce, and MarkAnnounced records per player which notices have shown.
 */
#include "client/managers/timebased/events/EventManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "client/commonui/ui/events/EventCommunicationPopup.h"
#include "client/managers/timebased/events/EventOverrideChange.h"
#include "client/online/catalogs/CatalogBundle.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/catalogs/liveops/EventsCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr const char* KEY_EVENTS_TO_SHOW = "aets";
constexpr std::string_view ANNOUNCED_SUFFIX = "_announced_events";
constexpr double NO_CHECK = -1;

// The events whose notice the signed-in player has seen, kept in the local store so that none comes back.
std::optional<std::string> AnnouncedKey() {
    // Marks belong to one player: ActorId 42 gives "42_announced_events". Without a signed-in user
    // there is no key, so nothing counts as announced and nothing is stored.
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return std::nullopt;
    }
    return std::to_string(user->ActorId) + std::string(ANNOUNCED_SUFFIX);
}

Value AnnouncedEvents(const std::string& key) {
    Value marks = SmartSharedObject::GetObject(key);
    return marks.isMap() ? marks : Value::MakeMap();
}

bool WasAnnounced(int32_t uniqueId) {
    const std::optional<std::string> key = AnnouncedKey();
    return key && AnnouncedEvents(*key).has(std::to_string(uniqueId));
}

bool IsVisibleFor(const Ref<EventsCatalogItemValueObject>& event) {
    return !event->Invisible && event->BuyRules()->Validate();
}

}  // namespace

const Ref<EventManager>& EventManager::GetInstance() {
    static const Ref<EventManager> instance = New<EventManager>();
    return instance;
}

void EventManager::OnLogout() {
    // The names are copied out first, because the changes that own them go with mActiveOverrides;
    // that list must be empty before the rebuild so that no patch is laid on again.
    std::vector<std::string> patched;
    for (const auto& [event, change] : mActiveOverrides) {
        change->RevertChanges();
        for (const std::string& name : change->catalogNames()) {
            patched.push_back(name);
        }
    }
    mActiveOverrides.clear();
    mActiveEvents.clear();
    mActiveEventsToShow.clear();
    mPrevActiveEvents.clear();
    CatalogsModel::pEventsCatalog->ClearCache();
    // The next player starts from the catalogues as they are, with only the events that run for them.
    RebuildCatalogs(patched);
}

void EventManager::InitByTime(double time) {
    // Set before the early return, so that with no events to evaluate Update stays idle until the
    // next evaluation.
    mNextCheckTime = NO_CHECK;
    mCheckTime = time;
    const Ref<EventsCatalogItemCollection>& catalog = CatalogsModel::pEventsCatalog;
    // A load past its expiry still holds its events: they keep running and ending until new data arrives.
    if (!catalog->isLoaded() && catalog->valueObjects().empty()) {
        return;
    }
    Ref<EventManager> self(this);
    mPrevActiveEvents = mActiveEvents;
    catalog->ClearCache();
    catalog->GetActiveEventsIn(time, mActiveEvents);
    // With no running event the check stays at the largest double, which Update does not reach.
    // Ends at 5000 and 9000 give 5000.
    mNextCheckTime = std::numeric_limits<double>::max();
    for (const Ref<EventsCatalogItemValueObject>& event : mActiveEvents) {
        mNextCheckTime = std::min(mNextCheckTime, event->EndTime);
    }
    bool changed = false;
    std::vector<Ref<EventOverrideChange>> started;
    // Events are matched by reference. With A and B before and B and C now, B is taken out of the
    // previous list and keeps its change, C gets a new one, and A is left over as ended.
    for (const Ref<EventsCatalogItemValueObject>& event : mActiveEvents) {
        const auto previous = std::find(mPrevActiveEvents.begin(), mPrevActiveEvents.end(), event);
        if (previous != mPrevActiveEvents.end()) {
            mPrevActiveEvents.erase(previous);
            continue;
        }
        Ref<EventOverrideChange> change = New<EventOverrideChange>(event->Id);
        mActiveOverrides.emplace_back(event, change);
        started.push_back(change);
        changed = true;
    }
    std::vector<std::string> ended;
    for (const Ref<EventsCatalogItemValueObject>& event : mPrevActiveEvents) {
        if (Ref<EventOverrideChange> change = ChangeOf(event)) {
            change->RevertChanges();
            ended.insert(ended.end(), change->catalogNames().begin(), change->catalogNames().end());
        }
        RemoveChangeOf(event);
        changed = true;
    }
    mPrevActiveEvents.clear();
    // The new changes are listed but not yet applied, so this pass gives back the ended patches
    // and keeps those of events still running. ApplyChanges comes after it, when the lists are
    // complete, because its reply rebuilds from mActiveOverrides.
    RebuildCatalogs(ended);
    for (const Ref<EventOverrideChange>& change : started) {
        change->ApplyChanges();
    }
    if (changed && !pEventsChanged->isEmpty()) {
        pEventsChanged->dispatch();
    }
}

void EventManager::Update(double /*time*/, double deltaTime) {
    if (mNextCheckTime == NO_CHECK) {
        return;
    }
    // Time is added up from the last evaluation instead of read anew, so deltaTime must be in the
    // unit of EndTime. From 1000 with a check at 5000, frames of 16 reach it after 250 updates.
    mCheckTime += deltaTime;
    if (mCheckTime >= mNextCheckTime) {
        CalculateCurrentStatus();
    }
}

void EventManager::FillWith(const WireObject& reply) {
    mActiveEventsToShow.clear();
    if (!reply.containsKey(KEY_EVENTS_TO_SHOW)) {
        return;
    }
    for (const WireValue& id : reply.getArray(KEY_EVENTS_TO_SHOW)) {
        Ref<EventsCatalogItemValueObject> event = CatalogsModel::pEventsCatalog->GetEventByUniqueId(id.asInt());
        if (event && IsVisibleFor(event) && !WasAnnounced(event->UniqueId)) {
            mActiveEventsToShow.push_back(event);
        }
    }
}

// An event is forgotten when its notice shows, not when it is queued: a queue dropped before it loses nothing.
void EventManager::TryToEnqueueActiveEvents(const Ref<PopupQueueHandler>& queue) {
    for (const Ref<EventsCatalogItemValueObject>& event : mActiveEventsToShow) {
        EventCommunicationPopup::OpenEnqued(queue, event);
    }
}

void EventManager::MarkAnnounced(const Ref<EventsCatalogItemValueObject>& event) {
    mActiveEventsToShow.erase(std::remove(mActiveEventsToShow.begin(), mActiveEventsToShow.end(), event),
                              mActiveEventsToShow.end());
    // The stored marks are read, extended and written back whole, so earlier marks survive.
    // Without a user, only the list in memory changes.
    if (const std::optional<std::string> key = AnnouncedKey(); key && event) {
        Value marks = AnnouncedEvents(*key);
        marks.set(std::to_string(event->UniqueId), Value(true));
        SmartSharedObject::SetObject(*key, marks);
    }
}

bool EventManager::HasActiveVisibleEvents() const {
    return std::any_of(mActiveEvents.begin(), mActiveEvents.end(), IsVisibleFor);
}

void EventManager::GetActiveAndUpcomingEvents(EventList& list) const {
    const double now = GetCurrentTime();
    for (const Ref<EventsCatalogItemValueObject>& event : CatalogsModel::pEventsCatalog->valueObjects()) {
        // Both time comparisons are strict: at 100, events over 50 to 150 and 120 to 200 pass,
        // while one that ends at exactly 100 does not.
        if (event->Purchasable && (event->StartTime > now || event->EndTime > now) && IsVisibleFor(event)) {
            list.push_back(event);
        }
    }
}

void EventManager::RememberPristine(const std::string& catalogName, Value data, double updateTime) {
    mPristine[catalogName] = {std::move(data), updateTime};
}

void EventManager::RebuildCatalogs(const std::vector<std::string>& catalogNames) {
    std::vector<std::string> names = catalogNames;
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names) {
        const auto pristine = mPristine.find(name);
        ILoadeableCatalog* catalog = CatalogsModel::GetCatalogByFileName(name);
        if (pristine == mPristine.end() || !catalog) {
            continue;
        }
        // Patches go into this copy, since the stored data must stay as downloaded for later
        // rebuilds. They follow the order of the starts, so the later one wins: with a price of
        // 100, A setting 80 and B setting 60, the result is 60, and 80 again once B ends.
        Value data = pristine->second.data;
        for (const auto& [event, change] : mActiveOverrides) {
            if (change->isApplied()) {
                change->ApplyTo(name, data);
            }
        }
        catalog->MarkToRefresh();
        catalog->ReloadFromObject(data, CatalogBundle::TimeText(pristine->second.updateTime));
    }
}

Ref<EventOverrideChange> EventManager::ChangeOf(const Ref<EventsCatalogItemValueObject>& event) const {
    for (const auto& [running, change] : mActiveOverrides) {
        if (running == event) {
            return change;
        }
    }
    return nullptr;
}

void EventManager::RemoveChangeOf(const Ref<EventsCatalogItemValueObject>& event) {
    mActiveOverrides.erase(std::remove_if(mActiveOverrides.begin(), mActiveOverrides.end(),
                                          [&](const auto& entry) { return entry.first == event; }),
                           mActiveOverrides.end());
}

}  // namespace tl
