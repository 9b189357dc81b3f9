#pragma once

#include <cstdint>

#include "client/game/components/voxel/editor/tools/BaseVoxelEditorAction.h"

namespace tl {

class ByteArray;
class UserPrefabValueObject;
struct EditorActionReadContext;

/// Stamps a prefab's blocks, turned by a rotation case, with its base on a cell; cells of placed items and layers
/// below the editable ones keep what they hold. Undo writes back what it overwrote. A prefab copied from an area is
/// a temporary one and travels as its own kind of step. Its byte form is the cell, the rotation case, the prefab
/// data's version and the prefab data (an int32 length and the bytes), so that a co-editor needs nothing else.
class PrefabAddEditorAction final : public BaseVoxelEditorAction {
public:
    PrefabAddEditorAction(const Ref<UserPrefabValueObject>& prefab, int32_t x, int32_t y, int32_t z,
                          int32_t rotationCase);

    /// A prefab kept by the player or the catalogue.
    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);
    /// A prefab copied from an area.
    static Ref<BaseEditorAction> TemporaryFromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override;
    bool hidesChangeTool() const override { return true; }
    const Ref<UserPrefabValueObject>& prefab() const { return mPrefab; }
    int32_t rotationCase() const { return mRotationCase; }

protected:
    void OnExecute() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    static Ref<BaseEditorAction> Read(ByteArray& bytes, const EditorActionReadContext& context, bool temporary);

    Ref<UserPrefabValueObject> mPrefab;
    int32_t mRotationCase;
};

}  // namespace tl
