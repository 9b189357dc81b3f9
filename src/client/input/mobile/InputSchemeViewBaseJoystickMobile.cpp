#include "client/input/mobile/InputSchemeViewBaseJoystickMobile.h"

#include "base/NotBuiltYet.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"

namespace tl {

InputSchemeViewBaseJoystickMobile::InputSchemeViewBaseJoystickMobile() : pJoystick(New<VirtualJoystickDisplayer>()) {}

// The controls come from the layout reader; until it exists the joystick is made here and the buttons are absent.
void InputSchemeViewBaseJoystickMobile::OnConstructed() {
    InputSchemeView::OnConstructed();
    NotBuiltYet("layout of the mobile controls");
    pControlType = 1;
    addChild(pJoystick);
}

void InputSchemeViewBaseJoystickMobile::EnableUI() {
    pJoystick->SetGestureEnable(true);
    pJoystick->setAlpha(1);
    InputSchemeView::EnableUI();
}

void InputSchemeViewBaseJoystickMobile::DisableUI() {
    pJoystick->SetGestureEnable(false);
    pJoystick->setAlpha(0);
    InputSchemeView::DisableUI();
}

void InputSchemeViewBaseJoystickMobile::dispose() {
    pJoystick->dispose();
    InputSchemeView::dispose();
}

}  // namespace tl
