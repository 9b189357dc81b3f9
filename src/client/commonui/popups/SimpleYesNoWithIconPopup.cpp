/*
 * Adds an icon to the question popup. OpenWith puts the icon's resource id into the base class's
 * parameter map, and OnEnter loads it; answers and closing stay with the base class.
 */
#include "client/commonui/popups/SimpleYesNoWithIconPopup.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/popups/PopupManager.h"

namespace tl {

const std::vector<std::string>& SimpleYesNoWithIconPopup::RESOURCES_DEPENDENCIES() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> dependencies = {"jsonsprite.simple_yes_no_popup_json_sprite"};
    return dependencies;
}

void SimpleYesNoWithIconPopup::OpenWith(const std::string& message, const std::string& icon, const std::string& title,
                                        const Answered& callback, int32_t style) {
    Value params = ParamsFor(message, false, title, callback, style);
    params.set(PARAM_ICON_RESOURCE_ID, icon);
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<SimpleYesNoWithIconPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void SimpleYesNoWithIconPopup::OnEnter() {
    // The base call is needed: it shows the message, unwraps the callback and resets the answer.
    SimpleYesNoPopup::OnEnter();
    if (Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("icon_image")) {
        icon->Load(textParam(PARAM_ICON_RESOURCE_ID));
    }
}

}  // namespace tl
