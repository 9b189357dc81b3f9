#include "client/game/components/voxel/editor/tools/EditorActionReader.h"

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/BaseChangeBackgroundColorsEditorAction.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveVoxelEditorAction.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {
namespace {

Ref<BaseEditorAction> ReadBackgroundColors(ByteArray& bytes, const EditorActionReadContext& /*context*/) {
    return BaseChangeBackgroundColorsEditorAction::FromByteArray(bytes);
}

}  // namespace

EditorActionReadContext EditorActionReadContext::Of(const ChunkManager* world) {
    EditorActionReadContext context;
    if (world && world->pVoxelsConfig) {
        context.width = world->pVoxelsConfig->pVoxelsPerWidth;
        context.height = world->pVoxelsConfig->pVoxelsPerHeight;
        context.depth = world->pVoxelsConfig->pVoxelsPerDepth;
    }
    return context;
}

bool EditorActionReadContext::IsBlock(int32_t tileId) const {
    return tileId >= ChunkConstants::VOXEL_TYPE_NORMAL && CatalogsModel::pGameBlocksCatalog &&
           CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tileId);
}

bool EditorActionReadContext::IsRotation(int32_t rotation) const {
    return rotation >= 0 && rotation < ChunkConstants::ROTATION_COUNT;
}

bool EditorActionReadContext::IsShape(int32_t shape) const {
    return shape >= 0 && shape < ChunkConstants::SHAPE_COUNT;
}

const std::array<EditorActionReader::Reader, 32>& EditorActionReader::Readers() {
    static const std::array<Reader, 32> readers = [] {
        std::array<Reader, 32> table{};
        table[BaseEditorAction::TYPE_VOXEL_ADD] = &BaseAddVoxelEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_VOXEL_REMOVE] = &BaseRemoveVoxelEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_EDITOR_BACKGROUND_COLORS_TOOL] = &ReadBackgroundColors;
        return table;
    }();
    return readers;
}

bool EditorActionReader::ReadHeader(const Bytes& bytes, EditorActionHeader& header) {
    if (bytes.size() < static_cast<size_t>(BaseEditorAction::HEADER_LENGTH) || bytes.size() > MAX_STEP_BYTES) {
        return false;
    }
    auto readInt = [&](size_t at) {
        return static_cast<int32_t>((static_cast<uint32_t>(bytes[at]) << 24) |
                                    (static_cast<uint32_t>(bytes[at + 1]) << 16) |
                                    (static_cast<uint32_t>(bytes[at + 2]) << 8) | static_cast<uint32_t>(bytes[at + 3]));
    };
    header.type = readInt(0);
    header.localOrder = readInt(4);
    header.actorId = readInt(8);
    return header.type >= 0 && header.type < BaseEditorAction::TYPE_COUNT;
}

Ref<BaseEditorAction> EditorActionReader::Read(const Bytes& bytes, const EditorActionReadContext& context,
                                               int32_t ownActorId, EditorActionHeader* header) {
    EditorActionHeader read;
    if (!ReadHeader(bytes, read)) {
        return nullptr;
    }
    if (header) {
        *header = read;
    }
    const Reader reader = Readers()[static_cast<size_t>(read.type)];
    if (!reader) {
        return nullptr;
    }
    ByteArray input(bytes);
    input.setPosition(BaseEditorAction::HEADER_LENGTH);
    Ref<BaseEditorAction> step;
    try {
        step = reader(input, context);
    } catch (const DecodeError& error) {
        LogWarn("co-editing: a step of type {} does not read: {}", read.type, error.what());
        return nullptr;
    }
    if (step) {
        step->pOwn = read.actorId == ownActorId;
    }
    return step;
}

}  // namespace tl
