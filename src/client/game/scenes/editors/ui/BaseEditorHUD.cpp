/*
 * Binds the named components of an editor layout to fields, builds the camera ball and wheel
 * around two of them, and drives these parts every frame. OnComponentsCreated fills the fields, so
 * the prefab and pet variants call it first and then hide what they don't offer and lay their rows
 * out again. The picker and the two camera controls are created here rather than looked up, which
 * is why this class also disposes of them. OnUpdate is closed to the variants; their per-frame
 * work goes through OnInnerUpdate, after the shared parts and the opening spin.
 */
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"

#include <algorithm>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/InviteFriendsPopup.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/RotationMeshDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/config/OSConfig.h"
#include "client/constants/RendererConstants.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/input/mobile/VirtualJoystickDisplayer.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/utils/actions/GameAction.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// The render and hit area names must match the components in the editors' layouts. A layout
// without one of the two render components simply gets no such control.
constexpr const char* BALL_RENDER = "right_rotation_ball_render_to_texture";
constexpr const char* WHEEL_RENDER = "left_scroll_render_to_texture";
constexpr const char* BALL_HIT_AREA = "right_scroll_render_to_texture_hit_area";
constexpr const char* WHEEL_HIT_AREA = "left_scroll_render_to_texture_hit_area";
constexpr const char* BALL_MESH = "mesh.rotation_mesh";
constexpr const char* WHEEL_MESH = "mesh.scrolling_wheel";
constexpr const char* BALL_FALLBACK = "big_asset.rotation_ball_fallback";
constexpr const char* WHEEL_FALLBACK = "big_asset.scroll_wheel_fallback";

// A null component is skipped, since not every layout carries every button.
template <class T>
void HideComponent(const Ref<T>& component) {
    if (component) {
        component->setVisible(false);
    }
}

}  // namespace

void BaseEditorHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    pOptionsButton = GetComponentByName<BaseButton>(EDITOR_OPTIONS_BUTTON);
    pDefaultBackUIContainer = GetComponentByName<Sprite>("default_back_button_container");
    // Must run before the joystick and ball are adjusted further down, because this call is what
    // sets both fields.
    createCameraControls();
    pTopLeftActionsList = GetComponentByName<DisplayObjectList>("top_left_buttons_container");
    pExitButton = GetComponentByName<BaseButton>("lobby_button");
    pSaveButton = GetComponentByName<BaseButton>("editor_save_button");
    pDefaultBackButton = GetComponentByName<BaseButton>("default_back_button");
    pSnapshotCenterButton = GetComponentByName<BaseButton>("snapshot_ui_center");
    pSnatshotFinderContainer = GetComponentByName<Sprite>("snapshot_ui");
    // If the components are created a second time, the picker of the earlier pass is disposed
    // before its replacement takes the field.
    if (pColorPickerSmallDisplayer) {
        pColorPickerSmallDisplayer->Dispose();
    }
    pColorPickerSmallDisplayer = New<GenericPickerSmall>(Ref<DynamicSprite>(this));
    pColorPickerSmallDisplayer->Hide();
    mRightContainer = GetComponentByName<DisplayObjectList>("right_side_container");
    pModeToggleButton = GetComponentByName<BaseButton>("mode_change_button");
    // Starts hidden, like the test and invite buttons below; nothing in this class shows them
    // again, so whoever offers the action has to.
    HideComponent(pModeToggleButton);
    pTestButton = GetComponentByName<BaseButton>("test_world_button");
    HideComponent(pTestButton);
    pInviteFriendsButton = GetComponentByName<BaseButton>("invite_friends_button");
    if (pInviteFriendsButton) {
        pInviteFriendsButton->setVisible(false);
        pInviteFriendsButton->triggeredSignal()->add(Bind(this, &BaseEditorHUD::onInvite));
    }
    pToolsContainer = GetComponentByName<Sprite>("tools_container");
    // Records the x the layout gave the container, before anything here could move it; it is 0
    // when there is no container.
    pToolsContainerX = pToolsContainer ? pToolsContainer->x() : 0;
    pSelectedToolButton = GetComponentByName<BaseButton>("selected_tool_button");
    pSelectedToolIcon = GetComponentByName<DynamicImage>("selected_tool_icon");
    pUndoButton = GetComponentByName<BaseButton>("undo_tool_button");
    pUndoButtonLabel = GetComponentByName<TextField>("undo_key_label");
    pBrushButton = GetComponentByName<BaseButton>("selected_brush_button");
    pBrushIcon = GetComponentByName<DynamicImage>("selected_brush_icon");
    const bool mobile = OSConfig::IsMobile();
    // On a desktop the joystick is made untouchable as well as invisible. On mobile it keeps the
    // state the layout gave it.
    if (!mobile && pLeftVirtualJoystick) {
        pLeftVirtualJoystick->setVisible(false);
        pLeftVirtualJoystick->touchable = false;
    }
    if (pUndoButtonLabel) {
        const Ref<UserModel>& user = GameModels::pUser;
        // A missing user or missing settings count as QWERTY, as does keyboard type 0; any other
        // type gets the AZERTY label.
        const bool qwerty = !user || !user->Settings || user->Settings->KeyboardSetType == 0;
        pUndoButtonLabel->setText(qwerty ? GameEditorToolsCatalogItemCollection::UNDO_KEY_LABEL_QWERTY
                                         : GameEditorToolsCatalogItemCollection::UNDO_KEY_LABEL_AZERTY);
        // After the text: a field shows itself when it takes a text, which would undo the hiding on a touch screen.
        pUndoButtonLabel->setVisible(!mobile);
    }
    // This flips the sign of the current value, so 0.5 becomes -0.5 and a second flip would undo
    // it. It stays correct when this method runs again only because createCameraControls has built
    // a new ball by then.
    if (pRightRotationBallRender) {
        pRightRotationBallRender->pSpeedMultiplierY = -pRightRotationBallRender->pSpeedMultiplierY;
    }
}

void BaseEditorHUD::createCameraControls() {
    // Iterates over the addresses of the fields so that the fields themselves are cleared, not
    // copies. Old controls have to go first: if the new layout lacks a render component, the field
    // must end up null rather than point at a disposed control.
    for (Ref<RotationMeshDisplayer>* control : {&pRightRotationBallRender, &pLeftScrollBallRender}) {
        if (*control) {
            (*control)->Dispose();
            *control = nullptr;
        }
    }
    pLeftVirtualJoystick = GetComponentByName<VirtualJoystickDisplayer>("left_virtual_joystick");
    if (const auto ball = GetComponentByName<RenderToTextureHandler>(BALL_RENDER)) {
        pRightRotationBallRender = New<RotationMeshDisplayer>(ball, BALL_MESH, SoundConfig::EDITOR_ROTATE_CAM(),
                                                              nullptr, GetComponentByName<DisplayObject>(BALL_HIT_AREA),
                                                              GameAction::CAMERA_ROTATE, BALL_FALLBACK);
        pRightRotationBallRender->pHUD = Ref<BaseEditorHUD>(this);
        pRightRotationBallRender->pOverrideInitAnim = true;
    }
    if (const auto wheel = GetComponentByName<RenderToTextureHandler>(WHEEL_RENDER)) {
        pLeftScrollBallRender = New<RotationMeshDisplayer>(
            wheel, WHEEL_MESH, SoundConfig::EDITOR_ELEVATE_CAM(), RendererConstants::ROTATION_WHEEL_CAMERA,
            GetComponentByName<DisplayObject>(WHEEL_HIT_AREA), GameAction::CAMERA_MOVE_UP_DOWN, WHEEL_FALLBACK);
        pLeftScrollBallRender->pHorizontalAxis = false;
        pLeftScrollBallRender->pUseAcceleration = true;
        wheel->pOnlyRenderOnce = false;
        pLeftScrollBallRender->pHUD = Ref<BaseEditorHUD>(this);
    }
}

void BaseEditorHUD::onInvite(const Ref<BaseButton>& /*button*/) {
    InviteFriendsPopup::OpenWith();
}

void BaseEditorHUD::ReAlignRightContainer() {
    if (!mRightContainer) {
        return;
    }
    // The items are placed before the width is read, because the x below depends on the column's
    // final width.
    mRightContainer->PlaceItems();
    const double stageWidth = ApplicationStateHandler::screen ? ApplicationStateHandler::screen->stageWidth : 0;
    // With a stage 1000 wide, a column of 200 and a scale of 0.5, the margin is 5.5 and x becomes
    // 794.5.
    mRightContainer->setX(stageWidth - mRightContainer->width() -
                          RIGHT_MARGIN * ApplicationStateHandler::ScreenMinScale());
}

void BaseEditorHUD::StartInitAnim() {
    mEntering = true;
    // -1 means "no start time yet". The first updateInitAnim call fills in its own frame time, so
    // loading time between this call and the first frame does not shorten the spin. Calling this
    // again restarts the spin from full speed.
    mEnterTime = -1;
}

void BaseEditorHUD::StopInitAnim() {
    mEntering = false;
    if (pRightRotationBallRender && pRightRotationBallRender->pRenderToTextureImage) {
        pRightRotationBallRender->pRenderToTextureImage->setLock(false);
    }
}

// Spins the ball at a speed that falls in a straight line from 1 to 0 over INIT_ANIM_DURATION: 500
// ms in it is 0.75, at 1500 ms it is 0.25, and from 2000 ms on it is 0 and the animation ends
// itself.
void BaseEditorHUD::updateInitAnim(double time) {
    if (!mEntering) {
        return;
    }
    if (mEnterTime < 0) {
        mEnterTime = time;
    }
    const double elapsed = time - mEnterTime;
    // The lower bound matters for a late last frame: at 2100 ms the formula gives -0.05, which
    // would turn the ball backwards.
    const double speed = std::max(0.0, 1 - elapsed / INIT_ANIM_DURATION);
    if (pRightRotationBallRender) {
        pRightRotationBallRender->RotateBall(speed, 0);
        if (pRightRotationBallRender->pRenderToTextureImage) {
            pRightRotationBallRender->pRenderToTextureImage->setLock(false);
        }
    }
    if (elapsed >= INIT_ANIM_DURATION) {
        StopInitAnim();
    }
}

void BaseEditorHUD::OnUpdate(double time, double deltaTime) {
    GameSceneHUD::OnUpdate(time, deltaTime);
    if (pColorPickerSmallDisplayer) {
        pColorPickerSmallDisplayer->Update(time, deltaTime);
    }
    if (pRightRotationBallRender) {
        pRightRotationBallRender->Update(time, deltaTime);
    }
    if (pLeftScrollBallRender) {
        pLeftScrollBallRender->Update(time, deltaTime);
    }
    if (pChangeDisplayer) {
        pChangeDisplayer->Update(time, deltaTime);
    }
    // Comes after the ball's own Update, and the variants' hook comes last, so a variant sees the
    // shared parts already updated for this frame.
    updateInitAnim(time);
    OnInnerUpdate(time, deltaTime);
}

void BaseEditorHUD::OnDispose() {
    GameSceneHUD::OnDispose();
    // The picker is moved into a local first, so the field no longer holds it while it is being
    // disposed.
    if (Ref<GenericPickerSmall> picker = std::move(pColorPickerSmallDisplayer)) {
        picker->Dispose();
    }
    // Clearing the fields also makes the null checks in OnUpdate and StopInitAnim skip the
    // controls from here on.
    for (Ref<RotationMeshDisplayer>* control : {&pRightRotationBallRender, &pLeftScrollBallRender}) {
        if (*control) {
            (*control)->Dispose();
            *control = nullptr;
        }
    }
}

void PrefabCreatorHUD::OnComponentsCreated() {
    // Has to come first: the fields hidden below are only filled by the base method.
    BaseEditorHUD::OnComponentsCreated();
    HideComponent(pModeToggleButton);
    HideComponent(pInviteFriendsButton);
    HideComponent(pChatLogContainer);
    if (pChatLogDisplayer) {
        // The chat log is disabled as well as hidden, so that it is not merely out of sight.
        pChatLogDisplayer->Disable();
        pChatLogDisplayer->setVisible(false);
    }
    // Both rows are laid out only after the hiding above, so that the placement works with the
    // final set of visible buttons.
    if (pTopLeftActionsList) {
        pTopLeftActionsList->PlaceItems();
    }
    ReAlignRightContainer();
}

void PetEditorHUD::OnComponentsCreated() {
    BaseEditorHUD::OnComponentsCreated();
    HideComponent(pModeToggleButton);
    // The pet editor also drops the brush and selected tool buttons, which the prefab editor
    // keeps; the undo button stays in both.
    HideComponent(pBrushButton);
    HideComponent(pSelectedToolButton);
    HideComponent(pInviteFriendsButton);
    HideComponent(pChatLogContainer);
    if (pChatLogDisplayer) {
        pChatLogDisplayer->Disable();
        pChatLogDisplayer->setVisible(false);
    }
    ReAlignRightContainer();
    if (pTopLeftActionsList) {
        pTopLeftActionsList->PlaceItems();
    }
}

}  // namespace tl
