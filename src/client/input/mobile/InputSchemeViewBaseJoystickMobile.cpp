#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"

#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

// The scenes preload the layout, so that the controls exist once the view is constructed. Without it (a layout that
// failed to load) the view still has a joystick of its own, so that the scheme always has one to read.
void InputSchemeViewBaseJoystickMobile::OnConstructed() {
    InputSchemeView::OnConstructed();
    if (!pJoystick) {
        pJoystick = New<VirtualJoystickDisplayer>();
        addChild(pJoystick);
    }
}

void InputSchemeViewBaseJoystickMobile::OnComponentsCreated() {
    pControlType = 1;
    pJoystick = GetComponentByName<VirtualJoystickDisplayer>("virtual_joystick");
    pJumpButton = GetComponentByName<BaseButton>("jump_button");
    pShootButton = GetComponentByName<BaseButton>("shoot_button");
    pControlsContrainer = GetComponentByName<DisplayObject>("controls_container");
}

void InputSchemeViewBaseJoystickMobile::EnableUI() {
    enableControls(true);
    InputSchemeView::EnableUI();
}

void InputSchemeViewBaseJoystickMobile::DisableUI() {
    enableControls(false);
    InputSchemeView::DisableUI();
}

void InputSchemeViewBaseJoystickMobile::enableControls(bool enabled) {
    for (const Ref<BaseButton>& button : {pJumpButton, pShootButton}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
    pJoystick->SetGestureEnable(enabled);
    pJoystick->setAlpha(enabled ? 1 : 0);
}

void InputSchemeViewBaseJoystickMobile::dispose() {
    pJoystick->dispose();
    InputSchemeView::dispose();
}

}  // namespace tl
