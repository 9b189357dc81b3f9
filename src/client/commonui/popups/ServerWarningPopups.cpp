/*
 * Puts the localised title and message of the concrete notice into the parameters, keeping entries
 * such as the style, before the base set-up runs.
 */
#include "client/commonui/popups/ServerWarningPopups.h"

#include "client/managers/localization/Localize.h"

namespace tl {

void ServerWarningPopup::OnComponentsCreated() {
    if (!pParams.isMap()) {
        pParams = Value::MakeMap();
    }
    pParams.set(PARAM_TITLE, Value(localize(titleKey())));
    pParams.set(PARAM_MESSAGE, Value(localize(messageKey())));
    SimpleTextPopup::OnComponentsCreated();
}

}  // namespace tl
