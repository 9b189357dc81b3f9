/*
 * Asks the popup manager afresh at each call and holds nothing between turns; the typed lookups
 * narrow that one answer by class.
 */
#include "scenarios/ScenarioPopups.h"

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/ProgramWorld.h"

namespace tl::test {

Ref<BasePopup> PopupAtRest() {
    const Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
    // A popup without a transition counts as not at rest, the same as one still moving.
    if (!current || !current->pIsLoaded || !current->pTransition || !current->pTransition->pIdle) {
        return nullptr;
    }
    return current;
}

Ref<ChoiceOverlayBasePopup> ShownOverlay() {
    return ShownPopup<ChoiceOverlayBasePopup>();
}

Ref<BrowserBasePopup> ShownBrowser() {
    return ShownPopup<BrowserBasePopup>();
}

bool TapPartOf(ProgramWorld& world, const Ref<BasePopup>& popup, const char* name) {
    // A null popup, such as `ShownPopup` gives for another class, ends in false here, so callers
    // need no check.
    const Ref<DisplayObject> part = popup ? popup->GetComponentByName<DisplayObject>(name) : nullptr;
    if (!part || !part->visible()) {
        return false;
    }
    // Nothing checks `Reachable` first: true means the tap was made, not that it landed on the
    // part.
    world.TapOn(part);
    return true;
}

}  // namespace tl::test
