/*
 * Stamps a prefab into the voxel grid and carries that step between editors in one of two byte
 * forms. A local step is built with a loaded prefab and can run at once. A received one comes
 * through Read with its data, or through TemporaryFromByteArray with an id alone; the latter
 * reports waitsForPrefabData until TakePrefabData has supplied the blocks, and has to get them
 * before it runs. OnExecute picks the composition's variant for the rotation case and writes its
 * cells relative to the grid cell.
 */
#include "client/game/components/voxel/editor/tools/prefab/PrefabAddEditorAction.h"

#include <memory>

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {
namespace {

// Valid rotation cases are 0 to 3; both readers refuse others before a step exists.
constexpr int32_t PREFAB_TURNS = 4;

/// Cells that a prefab may write over: empty ones, ones waiting for an animation and blocks; never placed items.
bool IsStampable(int32_t tile) {
    return tile == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE || tile == ChunkConstants::VOXEL_TYPE_WAITING_FOR_ANIMATION ||
           tile >= ChunkConstants::VOXEL_TYPE_NORMAL;
}

}  // namespace

PrefabAddEditorAction::PrefabAddEditorAction(const Ref<UserPrefabValueObject>& prefab, int32_t x, int32_t y, int32_t z,
                                             int32_t rotationCase)
    : mPrefab(prefab), mRotationCase(rotationCase) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

// The id form needs a temporary prefab with a positive id. The kind of step and its byte layout
// both hang on this one test, so the two cannot disagree.
bool PrefabAddEditorAction::travelsByPrefabId() const {
    return mPrefab && mPrefab->pTemporary && mPrefab->ContentId > 0;
}

int32_t PrefabAddEditorAction::type() const {
    // A copied area that the room did not store travels with its data, as any prefab does.
    return travelsByPrefabId() ? TYPE_ADD_TEMPORARY_PREFAB_AREA : TYPE_PREFAB_ADD;
}

// A missing composition is what marks the step as waiting; TakePrefabData ends the wait by setting
// it.
bool PrefabAddEditorAction::waitsForPrefabData() const {
    return mPrefab && mPrefab->pTemporary && !mPrefab->PrefabVoxelComposition;
}

int32_t PrefabAddEditorAction::temporaryPrefabId() const {
    return mPrefab && mPrefab->pTemporary ? mPrefab->ContentId : UserContentValueObject::UNSAVED_CONTENT_ID;
}

bool PrefabAddEditorAction::TakePrefabData(const UserPrefabValueObject& fetched) {
    if (!mPrefab || !fetched.ChunkData || fetched.ChunkData->empty()) {
        return false;
    }
    // The data is parsed into a new composition first, and the prefab is touched after that
    // succeeds. A failed read leaves the step waiting and unchanged.
    auto composition = std::make_shared<PrefabComposition>();
    if (!composition->LoadFromByteArray(fetched.ChunkDataVersion, *fetched.ChunkData).ok()) {
        return false;
    }
    // The id and the temporary mark stay as they are, so the step still travels by its id when it
    // is written out again.
    mPrefab->ChunkData = fetched.ChunkData;
    mPrefab->ChunkDataVersion = fetched.ChunkDataVersion;
    mPrefab->PrefabVoxelComposition = std::move(composition);
    return true;
}

Ref<BaseEditorAction> PrefabAddEditorAction::FromByteArray(ByteArray& bytes, const EditorActionReadContext& context) {
    return Read(bytes, context);
}

Ref<BaseEditorAction> PrefabAddEditorAction::TemporaryFromByteArray(ByteArray& bytes,
                                                                    const EditorActionReadContext& context) {
    // The order of the reads mirrors InnerToBytearray: the cell, the rotation case, then the id. A
    // change to one needs the same change in the other.
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t rotationCase = bytes.readInt();
    const int32_t id = bytes.readInt();
    if (!context.IsCell(x, y, z) || rotationCase < 0 || rotationCase >= PREFAB_TURNS || id <= 0) {
        return nullptr;
    }
    // The data comes by the id, before the step runs.
    auto prefab = New<UserPrefabValueObject>();
    prefab->ContentId = id;
    prefab->pTemporary = true;
    return New<PrefabAddEditorAction>(prefab, x, y, z, rotationCase);
}

Ref<BaseEditorAction> PrefabAddEditorAction::Read(ByteArray& bytes, const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t rotationCase = bytes.readInt();
    const int32_t version = bytes.readInt();
    const int32_t length = bytes.readInt();
    // The length is checked before it is cast to size_t, where a negative value would turn into a
    // huge one. A length of zero, as written for a prefab without data, is refused too.
    if (!context.IsCell(x, y, z) || rotationCase < 0 || rotationCase >= PREFAB_TURNS || length <= 0) {
        return nullptr;
    }
    bytes.require(static_cast<size_t>(length), "prefab data");
    const Bytes data = bytes.readBytes(static_cast<size_t>(length));
    auto composition = std::make_shared<PrefabComposition>();
    // Data that does not parse gives no step at all, so a step from here has a composition to
    // stamp.
    if (!composition->LoadFromByteArray(version, data).ok()) {
        return nullptr;
    }
    auto prefab = New<UserPrefabValueObject>();
    prefab->ChunkData = data;
    prefab->ChunkDataVersion = version;
    prefab->PrefabVoxelComposition = std::move(composition);
    return New<PrefabAddEditorAction>(prefab, x, y, z, rotationCase);
}

void PrefabAddEditorAction::OnExecute() {
    const std::shared_ptr<PrefabComposition> composition = mPrefab ? mPrefab->PrefabVoxelComposition : nullptr;
    // Covers a step that still waits for its data: it is marked not ready and writes nothing.
    if (!composition || !mChunkManager) {
        pReady = false;
        return;
    }
    if (!composition->variant(mRotationCase)) {
        composition->FinishCreation();
    }
    const Ref<PrefabCompositionData> variant = composition->variant(mRotationCase);
    if (!variant) {
        pReady = false;
        return;
    }
    bool wrote = false;
    for (const CompositionDataEntry& entry : variant->pEntries) {
        // Empty cells of the prefab are skipped, so they do not clear what already stands there.
        if (entry.pTileId == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
            continue;
        }
        // The prefab's base lands on the step's cell: with a base of 1, an entry at 3 and the step
        // at 10, the block goes to 12.
        const int32_t x = entry.pX + pGridX - variant->pCorrectedBaseX;
        const int32_t y = entry.pY + pGridY - variant->pCorrectedBaseY;
        const int32_t z = entry.pZ + pGridZ - variant->pCorrectedBaseZ;
        // Cells outside the grid are skipped one by one, so a prefab at the edge is stamped in
        // part. IsInsideGrid comes first, so the voxel lookup is made for cells inside the grid.
        if (!mChunkManager->IsInsideGrid(x, y, z) || !IsValidVoxelY(y) ||
            !IsStampable(mChunkManager->GetVoxelInTile(x, y, z))) {
            continue;
        }
        // WriteCell stands left of the || on purpose: the other way round, the first success would
        // short-circuit the remaining writes.
        wrote = WriteCell(x, y, z, entry.pTileId, entry.pColor, entry.pRotation, entry.pShape) || wrote;
    }
    // The step counts as done if at least one cell was written.
    pReady = wrote;
    RebuildMarked();
}

void PrefabAddEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mRotationCase);
    // Matches the choice made in type(). The id form ends here after five integers; the other goes
    // on with the version, the length and the data.
    if (travelsByPrefabId()) {
        bytes.writeInt(mPrefab->ContentId);
        return;
    }
    bytes.writeInt(mPrefab ? mPrefab->ChunkDataVersion : 0);
    const Bytes* data = mPrefab && mPrefab->ChunkData ? &*mPrefab->ChunkData : nullptr;
    bytes.writeInt(data ? static_cast<int32_t>(data->size()) : 0);
    if (data) {
        bytes.writeBytes(*data);
    }
}

void PrefabAddEditorAction::OnDispose() {
    BaseVoxelEditorAction::OnDispose();
    mPrefab = nullptr;
}

}  // namespace tl
