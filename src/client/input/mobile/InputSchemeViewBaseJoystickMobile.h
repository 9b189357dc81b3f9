#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/input/InputSchemeView.h"

namespace tl {

class VirtualJoystickDisplayer;

class BaseButton;

/// The on-screen controls of the mobile schemes, taken from the view's layout: the floating joystick and the jump and
/// shoot buttons.
class InputSchemeViewBaseJoystickMobile : public InputSchemeView {
public:
    void OnConstructed() override;

    void EnableUI() override;
    void DisableUI() override;

    Ref<VirtualJoystickDisplayer> pJoystick;
    Ref<BaseButton> pJumpButton;
    Ref<BaseButton> pShootButton;
    Ref<DisplayObject> pControlsContrainer;
    int32_t pControlType = 1;

    void dispose() override;

protected:
    void OnComponentsCreated() override;

private:
    void enableControls(bool enabled);
};

/// The battle scheme's controls, with their layout and the resources that it needs.
class InputSchemeViewBattleJoystickMobile final : public InputSchemeViewBaseJoystickMobile {
public:
    std::optional<std::string> resourceId() const override { return std::string(RESOURCE_ID); }

    static constexpr std::string_view RESOURCE_ID = "input_battle_mobile_virtual_joystick_json_sprite";
    /// What a scene that builds the scheme preloads, so that the controls exist once the view is constructed.
    static const std::vector<std::string>& RESOURCES_DEPENDENCIES() {
        static const std::vector<std::string> dependencies = {
            std::string(RESOURCE_ID), "input_virtual_joystick_json_sprite", "big_asset.battle_weapon_background"};
        return dependencies;
    }
};

}  // namespace tl
