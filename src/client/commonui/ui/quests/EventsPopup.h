#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class EventsCatalogItemValueObject;
class ItemList;
class ScrollBar;

/// One event of the list, in its colour: its picture, title and text, how long it still runs or when it starts, and
/// the button that leads to it while it runs.
class EventItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.events.event_item_renderer_json_sprite";
    static constexpr const char* ALIAS = "EventItemRenderer";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    const Ref<EventsCatalogItemValueObject>& event() const { return mEvent; }
    /// Writes the time left or the time to the start at `nowMs` (ms since 1970).
    void ShowTime(double nowMs);

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnClean() override;

private:
    void onAction(const Ref<BaseButton>& button);

    Ref<EventsCatalogItemValueObject> mEvent;
    Ref<BaseButton> mActionButton;
};

/// The timed events that the player may see, running ones first and then those to come, each with its time; with
/// none a friendly line shows. The times move while it is open.
class EventsPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "jsonsprite.events.events_popup_json_sprite";
    /// The times are written again this often.
    static constexpr double TICK_MS = 1000;

    EventsPopup();

    /// Queues the popup, removing an open one first.
    static void Open();
    /// The panel colour of an event's colour scheme; the sky's for an unknown one.
    static uint32_t ColourOf(const std::optional<std::string>& scheme);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "EventsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;
    void Enter() override;

    const std::vector<Ref<EventsCatalogItemValueObject>>& shownEvents() const { return mShown; }
    const Ref<ItemList>& list() const { return mList; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void fillList();
    void showTimes();
    void onEventsChanged();
    void onClose(const Ref<BaseButton>& button);

    std::vector<Ref<EventsCatalogItemValueObject>> mShown;
    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;  // null when the layout has none
    Callback<void()> mEventsChanged;
    double mSinceTickMs = 0;
};

}  // namespace tl
