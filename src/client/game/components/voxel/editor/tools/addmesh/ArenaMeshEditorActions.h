#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class Arena;
class BaseVoxelMeshValueObject;
class ByteArray;
class VoxelMeshObject;
class WorldItemCatalogItemValueObject;
struct EditorActionReadContext;

/// Puts a world item on the grid of the running world editor: its footprint's cells, the item with its behaviours,
/// pickable by the editor, and, for the second of a pair, linked with the first. Undo takes it away again and
/// unlinks the first. Its byte form is the item's unique id, the anchor cell, the face, the orientation's index and
/// the anchor cell of the item it pairs with (-1, -1, -1 for none).
///
/// One class serves three step types, told apart by the item's kind: a placed pet (`TYPE_ACTION_ADD_PET`), a
/// one-way portal (`TYPE_ACTION_ADD_ONE_WAY_TELEPORTER`), whose first end is the way in and starts active while the
/// end linked to it is the way out, and every other world item (`TYPE_MESH_ADD`).
class ArenaAddMeshEditorAction final : public BaseEditorAction {
public:
    /// No partner cell.
    static constexpr int32_t NO_PARTNER = -1;
    /// A one-way portal's active flag: the way in carries robots across, the way out does not.
    static constexpr int32_t WAY_IN = 1;
    static constexpr int32_t WAY_OUT = 0;

    ArenaAddMeshEditorAction(const Ref<WorldItemCatalogItemValueObject>& item, int32_t x, int32_t y, int32_t z,
                             int32_t face, int32_t rotation, int32_t partnerX = NO_PARTNER,
                             int32_t partnerY = NO_PARTNER, int32_t partnerZ = NO_PARTNER);

    /// A world item that the catalogue knows, on a cell of the grid; a face or orientation the item lacks gives a
    /// step that places nothing. An item whose kind belongs to another of the three step types is dropped.
    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);
    static Ref<BaseEditorAction> PetFromByteArray(ByteArray& bytes, const EditorActionReadContext& context);
    static Ref<BaseEditorAction> OneWayFromByteArray(ByteArray& bytes, const EditorActionReadContext& context);
    /// The step type that places an item of this world-item type.
    static int32_t TypeForItem(const WorldItemCatalogItemValueObject& item);

    int32_t type() const override;
    std::optional<std::string> itemId() const override;
    bool changesItemCounts() const override { return true; }
    const Ref<VoxelMeshObject>& mesh() const { return mMesh; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    static Ref<BaseEditorAction> Read(ByteArray& bytes, const EditorActionReadContext& context, int32_t type);
    /// The unlinked item of the same kind at the partner cell, or null.
    Ref<VoxelMeshObject> findPartner(const Arena& world) const;
    static void Link(BaseVoxelMeshValueObject& record, int32_t x, int32_t y, int32_t z);

    Ref<WorldItemCatalogItemValueObject> mItem;
    int32_t mFace;
    int32_t mRotation;
    int32_t mPartnerX;
    int32_t mPartnerY;
    int32_t mPartnerZ;
    Ref<VoxelMeshObject> mMesh;
    Ref<VoxelMeshObject> mPartner;
};

/// Takes the world item at a cell out of the world, with the item linked to it; undo puts both back. Its byte
/// form is the cell.
class ArenaRemoveMeshEditorAction final : public BaseEditorAction {
public:
    ArenaRemoveMeshEditorAction(int32_t x, int32_t y, int32_t z, const Ref<Arena>& world);

    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes, const EditorActionReadContext& context);

    int32_t type() const override { return TYPE_MESH_REMOVE; }
    std::optional<std::string> itemId() const override;
    bool changesItemCounts() const override { return true; }
    bool hidesChangeTool() const override { return true; }

protected:
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    Ref<VoxelMeshObject> takeOut(int32_t x, int32_t y, int32_t z);

    Weak<Arena> mLevel;
    Ref<VoxelMeshObject> mMesh;
    Ref<VoxelMeshObject> mConnectedMesh;
    Ref<WorldItemCatalogItemValueObject> mCatalogItem;
};

/// What the world editor's steps do to placed items: put one on the grid and in the world, or take it out.
class ArenaMeshPlacement final {
public:
    /// Marks the item's footprint, adds it to the world (with its behaviours when `process`) and to the picking.
    static void PutBack(Arena& world, const Ref<VoxelMeshObject>& mesh, bool process);
    /// Takes the item out of the picking and the world without disposing it; the world frees its cells.
    static void TakeOut(Arena& world, const Ref<VoxelMeshObject>& mesh);
};

}  // namespace tl
