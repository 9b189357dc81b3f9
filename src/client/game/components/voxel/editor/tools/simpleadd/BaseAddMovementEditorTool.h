#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddEditorTool.h"

namespace tl {

class BaseButton;
class EditorChangeActionsDisplayer;

/// An add tool with the change widget's vertical move control: a press on it that slides up or down hands the tool
/// whole steps of cells, up positive.
class BaseAddMovementEditorTool : public BaseAddEditorTool {
public:
    /// Screen units of slide a step, at scale 1.
    static constexpr double MOVE_Y_THRESHOLD = 40;
    static constexpr double INVALID = -999;

    explicit BaseAddMovementEditorTool(const Ref<EditorScene>& scene);

    // A press on the control: its start, each slide as its changed signal reports the pointer's screen point, its
    // release.
    void OnVerticalMoveStarted();
    void OnVerticalMoveChanged(double x, double y);
    void OnVerticalMoveReleased();

protected:
    /// Whole steps of vertical movement; up is positive.
    virtual void AddYAndShowItem(int32_t /*difY*/) {}

    void OnAddListeners() override;
    void OnRemoveListeners() override;

private:
    void listen(bool value);

    double mThreshold;
    double mReferenceY = INVALID;
    bool mListening = false;
};

}  // namespace tl
