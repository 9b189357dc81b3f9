#pragma once

#include "client/game/components/editor/BaseSnapshotState.h"
#include "client/managers/scene/SceneState.h"

namespace tl {

class ArenaCreatorBaseState;
class ArenaCreatorScene;

/// The world editor's two editing modes. Each, on entering, gives back what the snapshot mode turned off: the
/// world items in edit mode, picking, the editing controls of the HUD and the mode toggle.
class ArenaCreatorEditState : public SceneState {
public:
    ArenaCreatorEditState(const Ref<ArenaCreatorScene>& scene, const Ref<ArenaCreatorBaseState>& editing);

    void Enter() override;
    void Dispose() override;

protected:
    /// The text id of the mode toggle: the mode that it leads to.
    virtual const char* toggleText() const = 0;
    virtual void OnEnter() {}
    /// The rotation ball, the scroll wheel and, on mobile devices, the HUD's joystick, which move the editor camera.
    void ShowEditorCameraControls(bool shown);

    Weak<ArenaCreatorScene> mScene;
    Weak<ArenaCreatorBaseState> mEditing;
};

/// The advanced mode: the editor camera is what the player moves, and the own robot is out of the world.
class ArenaCreatorEditStateAdvanced final : public ArenaCreatorEditState {
public:
    using ArenaCreatorEditState::ArenaCreatorEditState;

protected:
    const char* toggleText() const override { return "KT_EASY_EDITOR"; }
    void OnEnter() override;
};

/// The easy mode: the player walks the own robot through the world with the play camera and builds with the
/// smallest brush and the simple add tools.
class ArenaCreatorEditStateEasy final : public ArenaCreatorEditState {
public:
    using ArenaCreatorEditState::ArenaCreatorEditState;

    void Exit() override;

protected:
    const char* toggleText() const override { return "KT_ADVANCED_EDITOR"; }
    void OnEnter() override;
};

/// The world editor's photo mode: the world as in play, framed by the snapshot frame.
class ArenaCreatorSnapshotState : public BaseSnapshotState {
public:
    static constexpr int32_t PICTURE_BUTTONS = 6;

    ArenaCreatorSnapshotState(const Ref<ArenaCreatorScene>& scene, const Ref<ArenaCreatorBaseState>& editing);

    int32_t GetButtonLayout() const override { return PICTURE_BUTTONS; }
    Ref<CameraLockPoint> GetFloorCenter() const override;
    double GetSphereClampDistance() const override;

protected:
    void OnEnter() override;
    void OnExit() override;
    void OnBackFromSaveMode(bool success) override;

    Weak<ArenaCreatorScene> mScene;

private:
    Weak<ArenaCreatorBaseState> mEditing;
};

/// The world as a program started to show it sees it: the camera turns and moves round the world, and nothing
/// else is offered; there is no way out within the scene.
class ArenaCreatorViewerState final : public ArenaCreatorSnapshotState {
public:
    using ArenaCreatorSnapshotState::ArenaCreatorSnapshotState;

protected:
    void OnEnter() override;
    void OnBackFromSaveMode(bool /*success*/) override {}
};

}  // namespace tl
