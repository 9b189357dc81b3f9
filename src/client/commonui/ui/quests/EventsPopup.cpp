#include "client/commonui/ui/quests/EventsPopup.h"

#include <algorithm>
#include <string_view>

#include "base/Numbers.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* STARTS_IN = "KT_EVENTS_STARTS_IN";
// The time to an event's start in its two largest units, as the time left of a running one is written in days and
// hours: far off in days and hours, within a day in hours and minutes, within the hour in minutes.
constexpr const char* DAYS_AND_HOURS = "KT_EVENTS_DAYS_HOURS";
constexpr const char* HOURS_AND_MINUTES = "KT_EVENTS_HOURS_MINUTES";
constexpr const char* MINUTES = "KT_EVENTS_MINUTES";
constexpr double MS_A_MINUTE = 60000;
constexpr int32_t MINUTES_AN_HOUR = 60;
constexpr int32_t HOURS_A_DAY = 24;
constexpr uint32_t SKY = 0x3FA9F5;

/// The panel colours of the events' colour schemes.
constexpr std::pair<std::string_view, uint32_t> SCHEME_COLOURS[] = {
    {"blue", SKY}, {"lightBlue", 0x7CC8FF}, {"yellow", 0xFFC93C}, {"purple", 0x9B6BFF}, {"green", 0x5CCB3A},
};

double Now() {
    return EventManager::GetInstance()->GetCurrentTime();
}

/// How long until an event starts, from `milliseconds` before it; within its last minute it says one minute, never
/// none.
std::string TimeToTheStart(double milliseconds) {
    const int32_t minutes = std::max(ToInt32(milliseconds / MS_A_MINUTE), 1);
    const int32_t hours = minutes / MINUTES_AN_HOUR;
    const int32_t days = hours / HOURS_A_DAY;
    if (days > 0) {
        return localizeWithParams(DAYS_AND_HOURS, {std::to_string(days), std::to_string(hours % HOURS_A_DAY)});
    }
    if (hours > 0) {
        return localizeWithParams(HOURS_AND_MINUTES,
                                  {std::to_string(hours), std::to_string(minutes % MINUTES_AN_HOUR)});
    }
    return localizeWithParams(MINUTES, {std::to_string(minutes)});
}

}  // namespace

// A row.

void EventItemRenderer::OnInnerComponentsCreated() {
    mActionButton = GetComponentByName<BaseButton>("action_button");
    if (mActionButton) {
        mActionButton->triggeredSignal()->add(Bind(this, &EventItemRenderer::onAction));
        RegisterForDeactivationAtScroll(mActionButton);
    }
    RefreshData();
}

void EventItemRenderer::OnSetData(const Value& data) {
    mEvent = data.asObjectOf<EventsCatalogItemValueObject>();
    if (!mEvent) {
        return;
    }
    const double now = Now();
    if (const Ref<DisplayObject> band = GetComponentByName<DisplayObject>("event_band")) {
        band->setColor(EventsPopup::ColourOf(mEvent->ColorScheme));
    }
    if (const Ref<TextField> title = GetComponentByName<TextField>("event_title")) {
        title->setText(localize(mEvent->PopupTitle.value_or(mEvent->Name)));
    }
    if (const Ref<TextField> text = GetComponentByName<TextField>("event_text")) {
        const bool running = mEvent->IsRunningAt(now);
        const std::optional<std::string>& shown = running ? mEvent->PopupText : mEvent->TeaserText;
        text->setText(localize(shown.value_or(mEvent->TeaserText.value_or(""))));
    }
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("event_icon")) {
        const std::string picture = mEvent->GetIconId(now);
        icon->setVisible(!picture.empty());
        if (!picture.empty()) {
            icon->Load(picture);
        }
    }
    if (mActionButton) {
        const bool leads = mEvent->IsRunningAt(now) && mEvent->ShortcutAction && !mEvent->ShortcutAction->empty();
        mActionButton->setVisible(leads);
        if (leads) {
            mActionButton->setText(localize(mEvent->ShortcutText.value_or("KT_QUEST_GO")));
        }
    }
    ShowTime(now);
}

void EventItemRenderer::ShowTime(double nowMs) {
    const Ref<TextField> time = GetComponentByName<TextField>("event_time");
    if (!time || !mEvent) {
        return;
    }
    if (nowMs < mEvent->StartTime) {
        time->setText(localizeWithParams(STARTS_IN, {TimeToTheStart(mEvent->StartTime - nowMs)}));
        return;
    }
    time->setText(StringFormatter::FormatMillisecondsInDH(std::max(mEvent->EndTime - nowMs, 0.0)));
}

// The link closes every popup first, this one among them.
void EventItemRenderer::onAction(const Ref<BaseButton>& /*button*/) {
    if (mEvent && mEvent->ShortcutAction) {
        GameShortcut::ExecuteShortcutAction(*mEvent->ShortcutAction);
    }
}

void EventItemRenderer::OnClean() {
    mEvent = nullptr;
}

// The popup.

EventsPopup::EventsPopup() {
    RegisterAliasClass(EventItemRenderer::ALIAS, ClassOf<Object>::Of<EventItemRenderer>());
}

void EventsPopup::Open() {
    const Ref<PopupManager>& popups = PopupManager::GetInstance();
    popups->RemoveByClass(ClassOf<BasePopup>::Of<EventsPopup>());
    popups->EnqueuePopup(ClassOf<BasePopup>::Of<EventsPopup>(), ClassOf<BasePopupTransition>(), Value::MakeMap(),
                         PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

uint32_t EventsPopup::ColourOf(const std::optional<std::string>& scheme) {
    for (const auto& [name, colour] : SCHEME_COLOURS) {
        if (scheme && *scheme == name) {
            return colour;
        }
    }
    return SKY;
}

std::vector<std::string> EventsPopup::dynamicDependencies() const {
    return {EventItemRenderer::LAYOUT};
}

void EventsPopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("events_list");
    mScrollBar = GetComponentByName<ScrollBar>("events_scroll_bar");
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &EventsPopup::onClose));
    }
    mEventsChanged = Bind(this, &EventsPopup::onEventsChanged);
    EventManager::GetInstance()->pEventsChanged->add(mEventsChanged);
}

void EventsPopup::Enter() {
    fillList();
}

void EventsPopup::fillList() {
    mShown.clear();
    EventManager::GetInstance()->GetActiveAndUpcomingEvents(mShown);
    // Running events come before those to come; each group keeps the start order.
    const double now = Now();
    std::stable_partition(mShown.begin(), mShown.end(),
                          [now](const Ref<EventsCatalogItemValueObject>& event) { return event->IsRunningAt(now); });
    if (const Ref<DisplayObject> none = GetComponentByName<DisplayObject>("no_events_legend")) {
        none->setVisible(mShown.empty());
    }
    if (!mList) {
        return;
    }
    Value rows = Value::MakeList();
    for (const Ref<EventsCatalogItemValueObject>& event : mShown) {
        rows.push(Value(Ref<Object>(event)));
    }
    mList->FillWithData(rows);
    for (const Ref<ItemRenderer>& row : mList->availableItems()) {
        row->setTapEnable(false);
    }
    // The bar measures the list as it is filled now, hides when every event shows, and scrolls the list by its thumb
    // and by the mouse wheel.
    if (mScrollBar) {
        mScrollBar->AttachToItemList(mList);
    }
}

void EventsPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    mSinceTickMs += deltaTime;
    if (mSinceTickMs >= TICK_MS) {
        mSinceTickMs = 0;
        showTimes();
    }
}

void EventsPopup::showTimes() {
    if (!mList) {
        return;
    }
    const double now = Now();
    for (const Ref<ItemRenderer>& row : mList->visibleItems()) {
        if (const auto eventRow = As<EventItemRenderer>(row)) {
            eventRow->ShowTime(now);
        }
    }
}

// An event that starts or ends while the popup is open moves in the list or leaves it.
void EventsPopup::onEventsChanged() {
    if (pIsLoaded) {
        fillList();
    }
}

void EventsPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void EventsPopup::OnInnerDispose() {
    EventManager::GetInstance()->pEventsChanged->remove(mEventsChanged);
    // The callback keeps this popup alive: held on, it would keep a closed popup for good.
    mEventsChanged = nullptr;
    mShown.clear();
    mList = nullptr;
    mScrollBar = nullptr;
}

}  // namespace tl
