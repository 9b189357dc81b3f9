#pragma once

#include <cstdint>
#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class ByteArray;
class VoxelMeshObject;
struct EditorActionReadContext;

/// Turns a placed item to another orientation of its face: the cells it takes and the way its model stands. Undo
/// puts the old orientation back. Its byte form is the item's anchor cell and the new orientation's index.
class BaseChangeMeshRotationAction final : public BaseEditorAction {
public:
    BaseChangeMeshRotationAction(const Ref<VoxelMeshObject>& mesh, int32_t rotation);

    /// Finds the item by its anchor cell in the running editor; a cell without an item gives no step.
    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_MESH_ROTATE; }
    int32_t rotation() const { return mRotation; }
    const Ref<VoxelMeshObject>& mesh() const { return mMesh; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    /// Moves the item to orientation `rotation` of its face; false when the face has no such orientation.
    bool turnTo(int32_t rotation);

    Ref<VoxelMeshObject> mMesh;
    int32_t mRotation;
    int32_t mOldRotation = 0;
};

}  // namespace tl
