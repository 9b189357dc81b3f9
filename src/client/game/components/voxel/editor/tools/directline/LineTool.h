#pragma once

#include <climits>
#include <cstdint>

#include "base/math/Vec3.h"

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class ColorFilter;
class DynamicMesh;
class GestureState;
class Pivot3D;
class SimpleVoxelMesh;

/// The line tool: a press on a face, a drag and a release build a straight line of the selected block from the
/// cell where the press began to the cell under the finger, in cubes of the brush; Shift keeps the line on one
/// axis. While dragging, a cube of the block stands at each end, joined by a rod in the block's colour. The line is
/// one undo step.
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
    static constexpr const char* LINE_MESH = "mesh.line_mesh";
    static constexpr const char* LINE_MESH_NAME = "line_mesh";
    /// The rod's node, stretched from end to end, and the rod's mesh, tinted.
    static constexpr const char* LINE_ANCHOR = "anchor";
    static constexpr const char* LINE_ROD = "in_line";
    /// The rod's thickness in cells.
    static constexpr double ROD_THICKNESS = 0.25;

    LineTool(const Ref<EditorScene>& scene, bool useOffsets);

    bool isCompatible(const Ref<Object>& item) const override;
    void Update(double time, double deltaTime) override;

    bool originSet() const { return mOriginX != UNSET && mOriginY != UNSET && mOriginZ != UNSET; }
    int32_t endX() const { return mEndX; }
    int32_t endY() const { return mEndY; }
    int32_t endZ() const { return mEndZ; }
    const Ref<SimpleVoxelMesh>& startPreview() const { return mStartPreview; }
    const Ref<SimpleVoxelMesh>& endPreview() const { return mEndPreview; }
    bool startShown() const { return mStartShown; }
    bool endShown() const { return mEndShown; }
    bool lineShown() const { return mLineShown; }
    uint32_t lineTint() const { return mTint; }

protected:
    void OnEnter() override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnHide() override;
    void OnDispose() override;

private:
    /// What the end's cube was built with, so that a pointer held on its cell builds nothing again.
    struct EndCube {
        int32_t size = 0;
        int32_t tileId = -1;
        int32_t color = 0;
        bool operator==(const EndCube&) const = default;
    };

    void onDrag(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void onGestureEnded();
    void onGestureCanceled();
    /// Keeps the end on the axis along which it lies furthest from the origin, x before y before z.
    void straighten();
    /// The rotation case of the line's blocks: conveyors and boosts run along the line.
    int32_t lineRotationCase() const;
    /// The world corner of a cell, with the main chunk manager's offset when offsets are on.
    Vec3 cornerOf(int32_t x, int32_t y, int32_t z) const;
    /// The cube of the brush at the end cell: the start's while placing the origin, else the end's.
    void showPreview(const Ref<BaseBlockCatalogItemValueObject>& block);
    /// Builds both ends again for a new brush.
    void buildPreviews();
    void disposePreviews();
    /// Stretches the rod from the origin's cube to the end's, or hides it when they meet.
    void placeLine(const Vec3& origin, const Vec3& end);
    void onLineMeshLoaded();
    /// Puts a node into the far-to-near pass, where it shows, or takes it out, where it is hidden.
    static void SetInPass(const Ref<Pivot3D>& node, bool& inPass, bool shown);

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
    bool mFirstStage = true;
    uint32_t mTint = 0xFFFFFF;
    Ref<VoxelRayCastResult> mLastResult;

    Ref<SimpleVoxelMesh> mStartPreview;
    Ref<SimpleVoxelMesh> mEndPreview;
    EndCube mEndCube;
    /// The brush that the two ends were built for.
    Ref<EditorToolConfig> mPreviewConfig;
    bool mStartShown = false;
    bool mEndShown = false;
    Ref<DynamicMesh> mLineMesh;
    Ref<ColorFilter> mLineTint;
    bool mLineShown = false;
};

}  // namespace tl
