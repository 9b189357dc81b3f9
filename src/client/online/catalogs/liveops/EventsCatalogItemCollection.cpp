/*
 * Keeps the events in the order of their starts and answers which of them run at a given time.
 * Loading sorts the typed list, copies that order to the base list and drops the cached answers.
 * GetActiveEventsIn fills a cache entry at the first request for a local hour and serves later
 * requests for that hour from it, without validating the rules again.
 */
#include "client/online/catalogs/liveops/EventsCatalogItemCollection.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "client/online/catalogs/requirements/RequirementCollection.h"

namespace tl {

namespace {

std::tuple<int, int, int> LocalHourOf(double time) {
    // The time is in milliseconds. On a clock set to UTC, 5,400,000 becomes 5,400 seconds, 01:30
    // on 1 January, and the key {1, 0, 1}, as tm_mon counts from 0.
    const std::time_t seconds = static_cast<std::time_t>(std::floor(time / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_mday, local.tm_mon, local.tm_hour};
}

}  // namespace

void EventsCatalogItemCollection::GetActiveEventsIn(double time, EventList& out) const {
    const HourKey key = LocalHourOf(time);
    auto cached = mActiveByHour.find(key);
    if (cached == mActiveByHour.end()) {
        EventList running;
        for (const Ref<EventsCatalogItemValueObject>& event : mValueObjectsList) {
            if (event->IsRunningAt(time) && event->BuyRules()->Validate()) {
                running.push_back(event);
            }
        }
        // An hour without running events is stored as an empty list, so it is not worked out again
        // either.
        cached = mActiveByHour.emplace(key, std::move(running)).first;
    }
    out = cached->second;
}

Ref<EventsCatalogItemValueObject> EventsCatalogItemCollection::GetEventByUniqueId(int32_t uniqueId) const {
    for (const Ref<EventsCatalogItemValueObject>& event : mValueObjectsList) {
        if (event->UniqueId == uniqueId) {
            return event;
        }
    }
    return nullptr;
}

void EventsCatalogItemCollection::OnItemsLoaded() {
    // Starts that do not read sort last, so that the order stays a strict one.
    std::stable_sort(mValueObjectsList.begin(), mValueObjectsList.end(), [](const auto& a, const auto& b) {
        const double first = std::isnan(a->StartTime) ? HUGE_VAL : a->StartTime;
        const double second = std::isnan(b->StartTime) ? HUGE_VAL : b->StartTime;
        return first < second;
    });
    // The base list has to repeat the sorted order, and the cached hours must go because they hold
    // events of the previous load.
    mBaseList.assign(mValueObjectsList.begin(), mValueObjectsList.end());
    mActiveByHour.clear();
}

}  // namespace tl
