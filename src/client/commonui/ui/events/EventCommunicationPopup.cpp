/*
 * Turns an event record into a parameter map, queues the notice with it and later fills the layout
 * from that map. OpenWith hands the notice to the popup manager itself, while OpenEnqued adds it
 * to a queue handler that the caller holds; both use the same layer and dock. The texts, icon id
 * and colours are settled when the notice is queued, not when it shows. The event travels in the
 * map as well, so that Enter can report it as announced.
 */
#include "client/commonui/ui/events/EventCommunicationPopup.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/events/EventColors.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

// The event must not be null here; both callers check it first. A missing title or text is passed
// on as an empty key, and a missing shortcut as an empty value.
Value EventCommunicationPopup::ParamsFor(const Ref<EventsCatalogItemValueObject>& event) {
    // The icon of the event at its own start: the real picture, never the silhouette of one to come.
    return Value::MakeMap({{PARAM_TITLE, localize(event->PopupTitle.value_or(""))},
                           {PARAM_MESSAGE, localize(event->PopupText.value_or(""))},
                           {PARAM_ACTION, event->ShortcutAction ? Value(*event->ShortcutAction) : Value()},
                           {PARAM_COLOR_SCHEME, Value(Ref<Object>(EventColors::GetByColor(event->ColorScheme)))},
                           {PARAM_ICON_ID, event->GetIconId(event->StartTime)},
                           {PARAM_EVENT, Value(Ref<Object>(event))}});
}

void EventCommunicationPopup::OpenWith(const Ref<EventsCatalogItemValueObject>& event) {
    // A null event queues nothing.
    if (event) {
        PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<EventCommunicationPopup>(),
                                                  ClassOf<BasePopupTransition>(), ParamsFor(event),
                                                  PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    }
}

void EventCommunicationPopup::OpenEnqued(const Ref<PopupQueueHandler>& queueHandler,
                                         const Ref<EventsCatalogItemValueObject>& event) {
    // Either argument being null makes the call do nothing.
    if (queueHandler && event) {
        queueHandler->AddPopup(ClassOf<BasePopup>::Of<EventCommunicationPopup>(), ClassOf<BasePopupTransition>(),
                               ParamsFor(event), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    }
}

// Each part is optional: one that the layout lacks is skipped and the others are still filled.
void EventCommunicationPopup::OnComponentsCreated() {
    if (const Ref<TextField> title = GetComponentByName<TextField>("title_text")) {
        title->setHtmlText(pParams.get(PARAM_TITLE).asText());
    }
    if (const Ref<TextField> message = GetComponentByName<TextField>("message_text")) {
        message->setHtmlText(pParams.get(PARAM_MESSAGE).asText());
    }
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("event_icon")) {
        icon->Load(pParams.get(PARAM_ICON_ID).asText());
    }
    // The scheme was already resolved in ParamsFor, so an unknown name arrives here as the blue
    // colours. Without a colours object the layout keeps its own.
    if (const auto colors = pParams.get(PARAM_COLOR_SCHEME).asObjectOf<EventColors>()) {
        if (const Ref<DisplayObject> top = GetComponentByName<DisplayObject>("background_top_part")) {
            top->setColor(colors->pFillColor);
        }
        if (const Ref<DisplayObject> border = GetComponentByName<DisplayObject>("background_border")) {
            border->setColor(colors->pBorderColor);
        }
        if (const Ref<DisplayObject> background = GetComponentByName<DisplayObject>("content_background")) {
            background->setVertexColorValues(colors->pCommunicationColors);
        }
    }
    if (const Ref<BaseButton> action = GetComponentByName<BaseButton>("action_button")) {
        action->triggeredSignal()->add(Bind(this, &EventCommunicationPopup::onAction));
    }
}

void EventCommunicationPopup::Enter() {
    // The event is marked on entering and not on queuing, so a notice that still waits in a queue
    // does not count as announced.
    if (const auto event = pParams.get(PARAM_EVENT).asObjectOf<EventsCatalogItemValueObject>()) {
        EventManager::GetInstance()->MarkAnnounced(event);
    }
}

// The link closes every popup first, this one among them; a notice without one only closes.
void EventCommunicationPopup::onAction(const Ref<BaseButton>& /*button*/) {
    GameShortcut::ExecuteShortcutAction(pParams.get(PARAM_ACTION).asText());
}

}  // namespace tl
