#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
struct EditorActionReadContext;

/// Recolours the blocks of the brush's cube from a corner cell (the change tool's colour button uses a brush of
/// one, the draw tool the current brush). Its byte form is the cell, the colour, then the brush size.
class BaseChangeVoxelColorAction final : public BaseVoxelEditorAction {
public:
    BaseChangeVoxelColorAction(int32_t x, int32_t y, int32_t z, int32_t color, Ref<EditorToolConfig> config = nullptr);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_VOXEL_CHANGE_COLOR; }
    bool ShouldCloseColorPicker() const override { return false; }
    /// Folds the old cells of a later recolour of the same drag into this one.
    void Merge(BaseChangeVoxelColorAction& other);
    int32_t color() const { return mColor; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mColor;
};

/// Turns one block to a rotation case. Its byte form is the cell and the case.
class BaseChangeVoxelRotationAction final : public BaseVoxelEditorAction {
public:
    BaseChangeVoxelRotationAction(int32_t x, int32_t y, int32_t z, int32_t rotationCase);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_VOXEL_CHANGE_ROTATION; }
    int32_t rotationCase() const { return mRotation; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mRotation;
};

/// Switches one block between the full block and the slope; the new shape is taken when the step is made, so that
/// a co-editor's copy writes the same. Its byte form is the cell and the new shape.
class BaseChangeVoxelShapeAction final : public BaseVoxelEditorAction {
public:
    /// Toggles the cell's shape as it stands now.
    BaseChangeVoxelShapeAction(int32_t x, int32_t y, int32_t z);
    BaseChangeVoxelShapeAction(int32_t x, int32_t y, int32_t z, int32_t shape);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_VOXEL_CHANGE_SHAPE; }
    int32_t shape() const { return mShape; }

protected:
    void Init() override;
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mShape;
    bool mToggle;
};

/// Recolours the block at a cell and every block joined to it face by face that shows the same block in the same
/// colour, at most `MAX_CELLS` of them. Its byte form is the cell and the colour.
class BasePaintBucketAction final : public BaseVoxelEditorAction {
public:
    static constexpr int32_t MAX_CELLS = 4096;

    BasePaintBucketAction(int32_t x, int32_t y, int32_t z, int32_t color);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_PAINT_BUCKET; }
    bool ShouldCloseColorPicker() const override { return false; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;

private:
    int32_t mColor;
};

}  // namespace tl
