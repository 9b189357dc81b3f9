/*
 * Sets up the robot editor's HUD on top of the common editor HUD and passes frame updates to its
 * weapon panel. The colour picker is built before the panel, which receives it together with the
 * scene's robot. Both start hidden, as do the shop button and the chat, and both are disposed with
 * the HUD.
 */
#include "client/game/scenes/editors/ui/VehicleCreatorHUD.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/scenes/editors/ui/VehicleSimpleWeaponEditorDisplayer.h"
#include "client/game/scenes/game/GameScene.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

void VehicleCreatorHUD::OnComponentsCreated() {
    BaseEditorHUD::OnComponentsCreated();
    mSimpleShopContainer = GetComponentByName<Sprite>("simple_editor_shop_container");
    pSimpleEditorShopButton = GetComponentByName<BaseButton>("simple_editor_shop_button");
    pSimpleEditorShopNotification = GetComponentByName<NotificationIcon>("simple_editor_shop_notification_icon");
    // A picker or panel left from an earlier run is disposed before its replacement is made, so
    // that two don't work on the same layout.
    if (pSimpleEditorColorPicker) {
        pSimpleEditorColorPicker->Dispose();
    }
    const Ref<DynamicSprite> self(this);
    pSimpleEditorColorPicker = New<GenericPickerSmall>(self, SIMPLE_PICKER_PREFIX);
    if (pSimpleWeaponEditorDisplayer) {
        pSimpleWeaponEditorDisplayer->Dispose();
    }
    const Ref<GameScene> owner = scene();
    // Without a scene the panel gets a null robot.
    pSimpleWeaponEditorDisplayer = New<VehicleSimpleWeaponEditorDisplayer>(
        self, pSimpleEditorColorPicker, owner ? owner->pMainUserRobot : nullptr, false);
    pSimpleWeaponEditorDisplayer->Shine();
    // Hide follows Shine, so that the panel ends up hidden.
    pSimpleWeaponEditorDisplayer->Hide();
    pSimpleEditorColorPicker->Hide();
    setSimpleShopButtonShown(false);
    if (pModeToggleButton) {
        pModeToggleButton->setVisible(true);
    }
    ReAlignRightContainer();
    if (pChatLogContainer) {
        pChatLogContainer->setVisible(false);
    }
    if (pChatLogDisplayer) {
        pChatLogDisplayer->Disable();
        pChatLogDisplayer->setVisible(false);
    }
    if (pInviteFriendsButton) {
        pInviteFriendsButton->setVisible(false);
    }
    // Placed last, once the invite button's visibility is settled.
    if (pTopLeftActionsList) {
        pTopLeftActionsList->PlaceItems();
    }
}

void VehicleCreatorHUD::setSimpleShopButtonShown(bool shown) {
    // The container and the button are switched together, and either may be absent from the
    // layout.
    if (mSimpleShopContainer) {
        mSimpleShopContainer->setVisible(shown);
    }
    if (pSimpleEditorShopButton) {
        pSimpleEditorShopButton->setVisible(shown);
    }
}

void VehicleCreatorHUD::OnInnerUpdate(double time, double deltaTime) {
    if (pSimpleWeaponEditorDisplayer) {
        pSimpleWeaponEditorDisplayer->Update(time, deltaTime);
    }
}

void VehicleCreatorHUD::OnDispose() {
    BaseEditorHUD::OnDispose();
    // The member gives up its reference before Dispose runs, so the HUD no longer reaches the
    // picker through it.
    if (Ref<GenericPickerSmall> picker = std::move(pSimpleEditorColorPicker)) {
        picker->Dispose();
    }
    if (Ref<VehicleSimpleWeaponEditorDisplayer> panel = std::move(pSimpleWeaponEditorDisplayer)) {
        panel->Dispose();
    }
    mSimpleShopContainer = nullptr;
}

}  // namespace tl
