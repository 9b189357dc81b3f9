/*
 * Changes blocks that already stand in the grid: their colour, rotation or shape, for one cell, a
 * brush or a joined area. A step reads the whole cell and writes it back with one property
 * replaced, so the others survive. Execution sets pReady from the outcome of its writes, and the
 * tools use that to drop steps without effect. Each FromByteArray reads its numbers in the order
 * in which InnerToBytearray wrote them, so the two must be changed together.
 */
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeVoxelActions.h"

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/VoxelFloodFill.h"

namespace tl {
namespace {

/// Reads a block's cell into `cell`; false for a cell outside the world or one without a block.
bool ReadBlockCell(const ChunkManager* chunks, int32_t x, int32_t y, int32_t z, CompositionDataEntry& cell) {
    // The bounds test has to come before the tile is read. On false `cell` may hold nothing
    // useful, so callers use it only after a true result.
    if (!chunks || !chunks->IsInsideGrid(x, y, z) ||
        chunks->GetVoxelInTile(x, y, z) < ChunkConstants::VOXEL_TYPE_NORMAL) {
        return false;
    }
    return chunks->GetVoxelData(x, y, z, cell, true, true, true, true);
}

}  // namespace

// Colour.

BaseChangeVoxelColorAction::BaseChangeVoxelColorAction(int32_t x, int32_t y, int32_t z, int32_t color,
                                                       Ref<EditorToolConfig> config)
    : BaseVoxelEditorAction(std::move(config)), mColor(color) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

Ref<BaseEditorAction> BaseChangeVoxelColorAction::FromByteArray(ByteArray& bytes,
                                                                const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t color = bytes.readInt();
    // The brush size is the last number of the byte form. A size that yields no brush refuses the
    // step, as does a bad cell or colour.
    const Ref<EditorToolConfig> brush = EditorToolConfig::GetBySize(bytes.readInt());
    if (!brush || !context.IsCell(x, y, z) || !context.IsColor(color)) {
        return nullptr;
    }
    return New<BaseChangeVoxelColorAction>(x, y, z, color, brush);
}

void BaseChangeVoxelColorAction::OnExecute() {
    CompositionDataEntry cell;
    // Blocks that already have the colour are passed over: of eight blocks under the brush with
    // three in that colour, five are written. The shared `cell` is refilled for each position
    // before its colour is compared, which the order of the && terms ensures.
    pReady = ForEachBrushCell([&](int32_t x, int32_t y, int32_t z) {
        return IsValidVoxelY(y) && ReadBlockCell(mChunkManager.get(), x, y, z, cell) && cell.pColor != mColor &&
               WriteCell(x, y, z, cell.pTileId, mColor, cell.pRotation, cell.pShape);
    });
    RebuildMarked();
}

void BaseChangeVoxelColorAction::Merge(BaseChangeVoxelColorAction& other) {
    // The other step has already run, so its blocks have their new colour; what this step lacks is
    // how they looked before. Once merged, the other step can be disposed of, as DrawTool does.
    MergeCompositionData(&mOldData, &other.mOldData);
}

void BaseChangeVoxelColorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mColor);
    // A step without a config is written as size 1, because the reader expects a fifth number in
    // every case.
    bytes.writeInt(mConfig ? mConfig->pSize : 1);
}

// Rotation.

BaseChangeVoxelRotationAction::BaseChangeVoxelRotationAction(int32_t x, int32_t y, int32_t z, int32_t rotationCase)
    : mRotation(rotationCase) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

Ref<BaseEditorAction> BaseChangeVoxelRotationAction::FromByteArray(ByteArray& bytes,
                                                                   const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t rotation = bytes.readInt();
    if (!context.IsCell(x, y, z) || !context.IsRotation(rotation)) {
        return nullptr;
    }
    return New<BaseChangeVoxelRotationAction>(x, y, z, rotation);
}

void BaseChangeVoxelRotationAction::OnExecute() {
    CompositionDataEntry cell;
    // WriteCell comes last in the chain because it takes tile, colour and shape from `cell`, which
    // is filled only when ReadBlockCell succeeds.
    pReady = IsValidVoxelY(pGridY) && ReadBlockCell(mChunkManager.get(), pGridX, pGridY, pGridZ, cell) &&
             WriteCell(pGridX, pGridY, pGridZ, cell.pTileId, cell.pColor, mRotation, cell.pShape);
    RebuildMarked();
}

void BaseChangeVoxelRotationAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mRotation);
}

// Shape.

BaseChangeVoxelShapeAction::BaseChangeVoxelShapeAction(int32_t x, int32_t y, int32_t z)
    : mShape(ChunkConstants::VOXEL_SHAPE_TYPE_CUBE), mToggle(true) {
    // The cube is only a starting value; Init replaces it with the opposite of the shape found in
    // the cell.
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

// Used for steps read from bytes. The shape is fixed, so the result does not depend on what the
// receiving world has in the cell.
BaseChangeVoxelShapeAction::BaseChangeVoxelShapeAction(int32_t x, int32_t y, int32_t z, int32_t shape)
    : mShape(shape), mToggle(false) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

void BaseChangeVoxelShapeAction::Init() {
    BaseVoxelEditorAction::Init();
    // Settles the toggle into a definite shape, since InnerToBytearray writes mShape and not the
    // toggle. A cube gives a triangle, and every other shape gives a cube. For a cell outside the
    // grid the cube remains, and ReadBlockCell later refuses that cell.
    if (mToggle && mChunkManager && mChunkManager->IsInsideGrid(pGridX, pGridY, pGridZ)) {
        mShape = mChunkManager->GetVoxelShapeInTile(pGridX, pGridY, pGridZ) == ChunkConstants::VOXEL_SHAPE_TYPE_CUBE
                     ? ChunkConstants::VOXEL_SHAPE_TYPE_TRIANGLE
                     : ChunkConstants::VOXEL_SHAPE_TYPE_CUBE;
    }
}

Ref<BaseEditorAction> BaseChangeVoxelShapeAction::FromByteArray(ByteArray& bytes,
                                                                const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t shape = bytes.readInt();
    if (!context.IsCell(x, y, z) || !context.IsShape(shape)) {
        return nullptr;
    }
    return New<BaseChangeVoxelShapeAction>(x, y, z, shape);
}

void BaseChangeVoxelShapeAction::OnExecute() {
    CompositionDataEntry cell;
    // The rotation stored in the cell is kept, so a block that becomes a slope faces as that
    // rotation says. Facing it another way takes a rotation step as well.
    pReady = IsValidVoxelY(pGridY) && ReadBlockCell(mChunkManager.get(), pGridX, pGridY, pGridZ, cell) &&
             WriteCell(pGridX, pGridY, pGridZ, cell.pTileId, cell.pColor, cell.pRotation, mShape);
    RebuildMarked();
}

void BaseChangeVoxelShapeAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mShape);
}

// Paint bucket.

BasePaintBucketAction::BasePaintBucketAction(int32_t x, int32_t y, int32_t z, int32_t color) : mColor(color) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

Ref<BaseEditorAction> BasePaintBucketAction::FromByteArray(ByteArray& bytes, const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t color = bytes.readInt();
    if (!context.IsCell(x, y, z) || !context.IsColor(color)) {
        return nullptr;
    }
    return New<BasePaintBucketAction>(x, y, z, color);
}

void BasePaintBucketAction::OnExecute() {
    CompositionDataEntry start;
    pReady = false;
    // A start block that already has the wanted colour ends the step here, with pReady false and
    // no walk made.
    if (!IsValidVoxelY(pGridY) || !ReadBlockCell(mChunkManager.get(), pGridX, pGridY, pGridZ, start) ||
        start.pColor == mColor) {
        return;
    }
    const ChunkManager& chunks = *mChunkManager;
    // The walk is finished before the first write. Its test compares with the start block's old
    // colour, which painting changes. In an area larger than MAX_CELLS the blocks beyond the limit
    // keep their colour.
    const std::vector<FloodCell>& cells = VoxelFloodFill::Collect(
        chunks, {pGridX, pGridY, pGridZ}, false, MAX_CELLS, [&](int32_t x, int32_t y, int32_t z) {
            // Only tile and colour are compared. A slope and a cube of the same tile and colour
            // are therefore painted together, and the loop below hands each its own rotation and
            // shape back.
            return IsValidVoxelY(y) && chunks.GetVoxelInTile(x, y, z) == start.pTileId &&
                   chunks.GetVoxelColorCaseInTile(x, y, z) == start.pColor;
        });
    // The cells are read again as they are written, since the walk's list is shared with the next walk.
    CompositionDataEntry cell;
    for (const FloodCell& found : cells) {
        chunks.GetVoxelData(found.x, found.y, found.z, cell, true, true, true, true);
        // The write stands before `|| pReady` on purpose: the other way round, the first success
        // would short-circuit the expression and leave the remaining cells unpainted.
        pReady = WriteCell(found.x, found.y, found.z, cell.pTileId, mColor, cell.pRotation, cell.pShape) || pReady;
    }
    RebuildMarked();
}

void BasePaintBucketAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mColor);
}

}  // namespace tl
