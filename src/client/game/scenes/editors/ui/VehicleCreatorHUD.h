#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/editors/ui/BaseEditorHUD.h"

namespace tl {

class GenericPickerSmall;
class NotificationIcon;
class VehicleSimpleWeaponEditorDisplayer;

/// The robot editor's HUD: the editors' HUD with the simple editor's panel, its own colour strip and its shop
/// button, whose badge tells of a free passive-skill slot. No chat and nobody to invite.
class VehicleCreatorHUD final : public BaseEditorHUD {
public:
    static constexpr const char* LAYOUT = "vehicle_creator_hud_json_sprite";
    /// The names of the simple editor's colour strip start with this.
    static constexpr const char* SIMPLE_PICKER_PREFIX = "editor_simple_";

    using BaseEditorHUD::BaseEditorHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    Ref<BaseButton> pSimpleEditorShopButton;
    Ref<NotificationIcon> pSimpleEditorShopNotification;
    Ref<GenericPickerSmall> pSimpleEditorColorPicker;
    Ref<VehicleSimpleWeaponEditorDisplayer> pSimpleWeaponEditorDisplayer;

    void setSimpleShopButtonShown(bool shown);

protected:
    void OnComponentsCreated() override;
    void OnInnerUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<Sprite> mSimpleShopContainer;
};

}  // namespace tl
