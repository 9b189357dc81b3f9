#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
class UserPrefabValueObject;
struct EditorActionReadContext;

/// Stamps a prefab's blocks, turned by a rotation case, with its base on a cell; cells of placed items and layers
/// below the editable ones keep what they hold. Undo writes back what it overwrote. Its byte form is the cell, the
/// rotation case, the prefab data's version and the prefab data (an int32 length and the bytes), so that a co-editor
/// needs nothing else. A prefab copied from an area that the room stores (a temporary one with its id) travels as
/// its own kind of step, the cell, the rotation case and the id: a copied area may be larger than a message holds,
/// so the co-editors fetch its data by the id before the step runs.
class PrefabAddEditorAction final : public BaseVoxelEditorAction {
public:
    PrefabAddEditorAction(const Ref<UserPrefabValueObject>& prefab, int32_t x, int32_t y, int32_t z,
                          int32_t rotationCase);

    /// A prefab kept by the player or the catalogue.
    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);
    /// A prefab copied from an area.
    static Ref<BaseEditorAction> TemporaryFromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override;
    /// A co-editor's step of a stored temporary prefab whose data has not been fetched yet.
    bool waitsForPrefabData() const;
    /// The id of the stored temporary prefab, or the unsaved id.
    int32_t temporaryPrefabId() const;
    /// Gives a waiting step the fetched data of its prefab; false when the data does not read.
    bool TakePrefabData(const UserPrefabValueObject& fetched);
    bool hidesChangeTool() const override { return true; }
    const Ref<UserPrefabValueObject>& prefab() const { return mPrefab; }
    int32_t rotationCase() const { return mRotationCase; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    static Ref<BaseEditorAction> Read(ByteArray& bytes, const EditorActionReadContext& context);
    /// Whether the step names its prefab by the room's id rather than by its data.
    bool travelsByPrefabId() const;

    Ref<UserPrefabValueObject> mPrefab;
    int32_t mRotationCase;
};

}  // namespace tl
