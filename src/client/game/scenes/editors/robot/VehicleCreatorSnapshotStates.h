#pragma once

#include <cstdint>

#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/editor/BaseSnapshotState.h"

namespace tl {

class VehicleCreatorScene;

/// The robot editor's photo state: an opaque picture of the robot, stored as its picture or shared; the floating
/// weapon's anchor rests while the picture is taken.
class VehicleCreatorSnapshotState : public BaseSnapshotState {
public:
    explicit VehicleCreatorSnapshotState(const Ref<VehicleCreatorScene>& scene);

    bool lockPanning() const override { return true; }
    double GetSphereClampDistance() const override;
    int32_t GetButtonLayout() const override {
        return BaseEditorState::BUTTON_LAYOUT_CONTENT | BaseEditorState::BUTTON_LAYOUT_SHARE;
    }
    void Dispose() override;

protected:
    void OnBackFromSaveMode(bool success) override;
    void OnSnapshotEffect() override;
    void OnExit() override;

    Weak<VehicleCreatorScene> mScene;
};

/// The robot editor's viewer: the robot can only be turned and looked at.
class VehicleCreatorViewerState final : public VehicleCreatorSnapshotState {
public:
    using VehicleCreatorSnapshotState::VehicleCreatorSnapshotState;

protected:
    void OnEnter() override;
};

}  // namespace tl
