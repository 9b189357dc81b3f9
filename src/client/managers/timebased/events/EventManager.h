#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Value.h"
#include "client/managers/timebased/TimeBasedManager.h"

namespace tl {

class EventOverrideChange;
class EventsCatalogItemValueObject;
class PopupQueueHandler;
class WireObject;

/// The timed events: which run now for the player, with their catalogue patches applied while they run, and
/// which the lobby announces. Only the ends of running events are scheduled; a start is taken up at the next
/// evaluation from any cause.
class EventManager final : public TimeBasedManager {
public:
    using EventList = std::vector<Ref<EventsCatalogItemValueObject>>;

    static const Ref<EventManager>& GetInstance();

    /// Forgets the running events and the announcements, and gives every patched catalogue back its own data.
    void OnLogout() override;
    void RefreshEvent() { CalculateCurrentStatus(); }
    /// Re-evaluates which events run at the time, applying the patches of those that start and giving back those
    /// of those that end.
    void InitByTime(double time) override;
    /// Runs the scheduled check at the earliest end of a running event; once a frame.
    void Update(double time, double deltaTime);
    /// Takes the events to announce from the user data ("aets").
    void FillWith(const WireObject& reply);
    const EventList& GetActiveEventsToShow() const { return mActiveEventsToShow; }
    /// Queues one announcement per event to announce; each is forgotten when its notice shows.
    void TryToEnqueueActiveEvents(const Ref<PopupQueueHandler>& queue);
    /// Forgets an event to announce once its notice has shown.
    void MarkAnnounced(const Ref<EventsCatalogItemValueObject>& event);
    void ClearActiveEventsToShow() { mActiveEventsToShow.clear(); }
    const EventList& GetActiveEvents() const { return mActiveEvents; }
    bool HasActiveVisibleEvents() const;
    bool HasActiveEvents() const { return !mActiveEvents.empty(); }
    /// Appends the visible events for the player that have not ended, in start order.
    void GetActiveAndUpcomingEvents(EventList& list) const;
    /// The time of the scheduled check, or -1.
    double nextCheckTime() const { return mNextCheckTime; }

    /// Keeps a catalogue's data as downloaded, before any patch; the patched catalogues are rebuilt from it.
    void RememberPristine(const std::string& catalogName, Value data, double updateTime);
    /// Reloads each catalogue from its untouched data with the patches of every running event applied.
    void RebuildCatalogs(const std::vector<std::string>& catalogNames);

    /// Events started or ended.
    const Ref<CustomSignal<>> pEventsChanged = New<CustomSignal<>>();

private:
    struct PristineCatalog {
        Value data;
        double updateTime = 0;
    };

    Ref<EventOverrideChange> ChangeOf(const Ref<EventsCatalogItemValueObject>& event) const;
    void RemoveChangeOf(const Ref<EventsCatalogItemValueObject>& event);

    EventList mActiveEvents;
    EventList mActiveEventsToShow;
    EventList mPrevActiveEvents;
    /// The change of each running event, by the event's identity, in the order of the starts.
    std::vector<std::pair<Ref<EventsCatalogItemValueObject>, Ref<EventOverrideChange>>> mActiveOverrides;
    std::map<std::string, PristineCatalog> mPristine;
    double mNextCheckTime = -1;
    double mCheckTime = 0;
};

}  // namespace tl
