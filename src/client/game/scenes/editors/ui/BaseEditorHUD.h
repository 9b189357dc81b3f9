#pragma once

#include <optional>
#include <string>

#include "client/game/scenes/game/ui/GameSceneHUD.h"

namespace tl {

class BaseButton;
class DisplayObjectList;
class DynamicImage;
class GenericPickerSmall;
class RotationMeshDisplayer;
class Sprite;
class TextField;
class VirtualJoystickDisplayer;

/// The 2D display of every editor: the tool, brush and undo buttons, the camera ball and wheel, the small picker,
/// the save, exit, options, mode and invite buttons, the snapshot frame and the back button of the photo and try-out
/// modes. The editor states show, hide and wire its parts; each editor names its layout.
class BaseEditorHUD : public GameSceneHUD {
public:
    static constexpr const char* EDITOR_OPTIONS_BUTTON = "editor_options_button";
    /// How long the rotation ball spins when the editor opens, in ms.
    static constexpr double INIT_ANIM_DURATION = 2000;
    /// The right column's distance from the stage's right edge, times the screen's smaller scale.
    static constexpr double RIGHT_MARGIN = 11;

    using GameSceneHUD::GameSceneHUD;

    Ref<Sprite> pDefaultBackUIContainer;
    Ref<VirtualJoystickDisplayer> pLeftVirtualJoystick;
    Ref<RotationMeshDisplayer> pRightRotationBallRender;
    Ref<RotationMeshDisplayer> pLeftScrollBallRender;
    Ref<DisplayObjectList> pTopLeftActionsList;
    Ref<BaseButton> pSaveButton;
    Ref<BaseButton> pExitButton;
    Ref<BaseButton> pDefaultBackButton;
    Ref<Sprite> pSnatshotFinderContainer;
    Ref<BaseButton> pSnapshotCenterButton;
    Ref<GenericPickerSmall> pColorPickerSmallDisplayer;
    Ref<BaseButton> pModeToggleButton;
    /// The world editor's way into its try-out; absent from the other editors' layouts.
    Ref<BaseButton> pTestButton;
    Ref<BaseButton> pInviteFriendsButton;
    double pToolsContainerX = 0;
    Ref<Sprite> pToolsContainer;
    Ref<BaseButton> pSelectedToolButton;
    Ref<DynamicImage> pSelectedToolIcon;
    Ref<BaseButton> pUndoButton;
    Ref<TextField> pUndoButtonLabel;
    Ref<BaseButton> pBrushButton;
    Ref<DynamicImage> pBrushIcon;

    /// Lays the right column out again against the stage's right edge.
    void ReAlignRightContainer();
    void StartInitAnim();
    void StopInitAnim();
    bool initAnimRunning() const { return mEntering; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) final;
    void OnDispose() override;
    /// The variants' per-frame hook, called last.
    virtual void OnInnerUpdate(double /*time*/, double /*deltaTime*/) {}

private:
    void createCameraControls();
    void onInvite(const Ref<BaseButton>& button);
    void updateInitAnim(double time);

    Ref<DisplayObjectList> mRightContainer;
    bool mEntering = false;
    double mEnterTime = -1;
};

/// The world editor's HUD.
class ArenaCreatorHUD final : public BaseEditorHUD {
public:
    static constexpr const char* LAYOUT = "arena_creator_hud_json_sprite";
    using BaseEditorHUD::BaseEditorHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
};

/// The prefab editor's HUD: no modes, no chat and nobody to invite.
class PrefabCreatorHUD final : public BaseEditorHUD {
public:
    static constexpr const char* LAYOUT = "prefab_creator_hud_json_sprite";
    using BaseEditorHUD::BaseEditorHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnComponentsCreated() override;
};

/// The pet editor's HUD, on the editors' plain layout: no modes, tools, brushes, chat or invite.
class PetEditorHUD final : public BaseEditorHUD {
public:
    static constexpr const char* LAYOUT = "editor_base_hud_json_sprite";
    using BaseEditorHUD::BaseEditorHUD;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

protected:
    void OnComponentsCreated() override;
};

}  // namespace tl
