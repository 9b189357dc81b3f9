#pragma once

#include <climits>
#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class GestureState;

/// The line tool: a press on a face, a drag and a release build a straight line of the selected block from the
/// cell where the press began to the cell under the finger, in cubes of the brush; Shift keeps the line on one
/// axis. The line is one undo step.
class LineTool final : public BaseEditorTool {
public:
    static constexpr int32_t UNSET = INT32_MIN;
    static constexpr const char* SOUND_START = "sound.editor.line_tool_start";
    static constexpr const char* SOUND_END = "sound.editor.line_tool_end";
    /// The rotation cases that turn a conveyor or a boost line towards -x, +x, -z and +z.
    static constexpr int32_t CASE_TOWARDS_MINUS_X = 4;
    static constexpr int32_t CASE_TOWARDS_PLUS_X = 31;
    static constexpr int32_t CASE_TOWARDS_MINUS_Z = 0;
    static constexpr int32_t CASE_TOWARDS_PLUS_Z = 34;

    LineTool(const Ref<EditorScene>& scene, bool useOffsets);

    bool isCompatible(const Ref<Object>& item) const override;
    void Update(double time, double deltaTime) override;

    bool originSet() const { return mOriginX != UNSET && mOriginY != UNSET && mOriginZ != UNSET; }
    int32_t endX() const { return mEndX; }
    int32_t endY() const { return mEndY; }
    int32_t endZ() const { return mEndZ; }

protected:
    void OnEnter() override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnHide() override;

private:
    void onDrag(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void onGestureEnded();
    void onGestureCanceled();
    /// Keeps the end on the axis along which it lies furthest from the origin, x before y before z.
    void straighten();
    /// The rotation case of the line's blocks: conveyors and boosts run along the line.
    int32_t lineRotationCase() const;

    bool mUseOffsets;
    int32_t mOriginX = UNSET;
    int32_t mOriginY = UNSET;
    int32_t mOriginZ = UNSET;
    int32_t mEndX = 0;
    int32_t mEndY = 0;
    int32_t mEndZ = 0;
    int32_t mTileId = 0;
    int32_t mShape = 0;
    bool mShift = false;
    bool mRotates = false;
    Ref<VoxelRayCastResult> mLastResult;
};

}  // namespace tl
