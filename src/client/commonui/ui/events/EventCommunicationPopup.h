#pragma once

#include <optional>
#include <string>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class EventsCatalogItemValueObject;
class PopupQueueHandler;

/// Announces a timed event in its own colours, with its picture and a button that leads into it.
class EventCommunicationPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "event_communication_popup_json_sprite";
    static constexpr const char* PARAM_TITLE = "title";
    static constexpr const char* PARAM_MESSAGE = "message";
    static constexpr const char* PARAM_ACTION = "action";
    static constexpr const char* PARAM_COLOR_SCHEME = "colorScheme";
    static constexpr const char* PARAM_ICON_ID = "iconId";
    /// The announced event, which the event manager forgets once its notice shows.
    static constexpr const char* PARAM_EVENT = "event";

    static void OpenWith(const Ref<EventsCatalogItemValueObject>& event);
    static void OpenEnqued(const Ref<PopupQueueHandler>& queueHandler, const Ref<EventsCatalogItemValueObject>& event);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "EventsCommunicationPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

protected:
    void OnComponentsCreated() override;

private:
    static Value ParamsFor(const Ref<EventsCatalogItemValueObject>& event);
    void onAction(const Ref<BaseButton>& button);
};

}  // namespace tl
