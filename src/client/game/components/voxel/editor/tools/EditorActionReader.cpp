/*
 * Turns received bytes into an editor step. Read takes the header apart, picks the reader for its
 * type from a fixed table and lets it parse the payload against an EditorActionReadContext, which
 * holds the world's size and answers whether a value is allowed. Bytes that fail at any of these
 * points give null, and a DecodeError goes no further than Read. The colour list helpers serve the
 * payloads that carry packed colours.
 */
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/editor/tools/BaseChangeBackgroundColorsEditorAction.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaMeshEditorActions.h"
#include "client/game/components/voxel/editor/tools/deleteall/DeleteAllEditorAction.h"
#include "client/game/components/voxel/editor/tools/directline/LineEditorAction.h"
#include "client/game/components/voxel/editor/tools/explosive/ExplosiveRemoveEditorAction.h"
#include "client/game/components/voxel/editor/tools/fillall/FillAllEditorAction.h"
#include "client/game/components/voxel/editor/tools/filllayer/BaseFillLayerAction.h"
#include "client/game/components/voxel/editor/tools/fog/ArenaChangeFogIntensityEditorAction.h"
#include "client/game/components/voxel/editor/tools/mirror/FlipContentEditorAction.h"
#include "client/game/components/voxel/editor/tools/prefab/PrefabAddEditorAction.h"
#include "client/game/components/voxel/editor/tools/selectprefab/DeletePrefabAreaAction.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeMeshRotationAction.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeVoxelActions.h"
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/simplereplace/BaseReplaceVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/terrain/ArenaChangeTerrainEditorAction.h"
#include "client/game/components/voxel/editor/tools/waterlevel/ChangeWaterLevelAction.h"
#include "client/game/components/voxel/editor/tools/worldsettings/ArenaSettingsEditorActions.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {
namespace {

// Adapts a FromByteArray that takes the bytes alone to the two-argument signature of the table.
Ref<BaseEditorAction> ReadBackgroundColors(ByteArray& bytes, const EditorActionReadContext& /*context*/) {
    return BaseChangeBackgroundColorsEditorAction::FromByteArray(bytes);
}

}  // namespace

// Without a world or its config the sizes stay 0, and IsCell then refuses every cell, since no x
// is both at least 0 and below 0.
EditorActionReadContext EditorActionReadContext::Of(const ChunkManager* world) {
    EditorActionReadContext context;
    if (world && world->pVoxelsConfig) {
        context.width = world->pVoxelsConfig->pVoxelsPerWidth;
        context.height = world->pVoxelsConfig->pVoxelsPerHeight;
        context.depth = world->pVoxelsConfig->pVoxelsPerDepth;
    }
    return context;
}

// The catalogue pointer is tested before the lookup, so while no catalogue is loaded no tile id
// passes.
bool EditorActionReadContext::IsBlock(int32_t tileId) const {
    return tileId >= ChunkConstants::VOXEL_TYPE_NORMAL && CatalogsModel::pGameBlocksCatalog &&
           CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(tileId);
}

// The count itself is already outside: the highest rotation that passes is ROTATION_COUNT - 1.
bool EditorActionReadContext::IsRotation(int32_t rotation) const {
    return rotation >= 0 && rotation < ChunkConstants::ROTATION_COUNT;
}

bool EditorActionReadContext::IsShape(int32_t shape) const {
    return shape >= 0 && shape < ChunkConstants::SHAPE_COUNT;
}

// The table is built on the first call and shared afterwards. A new step type needs its line here,
// or Read answers null for it.
const std::array<EditorActionReader::Reader, 32>& EditorActionReader::Readers() {
    static const std::array<Reader, 32> readers = [] {
        // The braces set every slot to null, so a type that is not assigned below has no reader,
        // which Read tests for.
        std::array<Reader, 32> table{};
        table[BaseEditorAction::TYPE_VOXEL_ADD] = &BaseAddVoxelEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_VOXEL_REMOVE] = &BaseRemoveVoxelEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_VOXEL_REPLACE] = &BaseReplaceVoxelEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_VOXEL_CHANGE_COLOR] = &BaseChangeVoxelColorAction::FromByteArray;
        table[BaseEditorAction::TYPE_VOXEL_CHANGE_ROTATION] = &BaseChangeVoxelRotationAction::FromByteArray;
        table[BaseEditorAction::TYPE_VOXEL_CHANGE_SHAPE] = &BaseChangeVoxelShapeAction::FromByteArray;
        table[BaseEditorAction::TYPE_MESH_ADD] = &ArenaAddMeshEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_MESH_REMOVE] = &ArenaRemoveMeshEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_MESH_ROTATE] = &BaseChangeMeshRotationAction::FromByteArray;
        table[BaseEditorAction::TYPE_FLOOR_CHANGE_COLORS] = &ArenaChangeFloorColorsEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_LANDSCAPE_CHANGE] = &ArenaChangeLandscapeEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_SKYDOME_CHANGE] = &ArenaChangeSkydomeEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_SKYDOME_CHANGE_COLORS] = &ArenaChangeSkydomeColorsEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_TERRAIN_CREATE] = &ArenaChangeTerrainEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_PAINT_BUCKET] = &BasePaintBucketAction::FromByteArray;
        table[BaseEditorAction::TYPE_PREFAB_ADD] = &PrefabAddEditorAction::FromByteArray;
        // Two types lead to PrefabAddEditorAction through different readers, so the type decides
        // which form is made.
        table[BaseEditorAction::TYPE_ADD_TEMPORARY_PREFAB_AREA] = &PrefabAddEditorAction::TemporaryFromByteArray;
        table[BaseEditorAction::TYPE_DELETE_ALL] = &DeleteAllEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_FILL_ALL] = &FillAllEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_EXPLOSIVE_REMOVE] = &ExplosiveRemoveEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_LINE_TOOL] = &LineEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_EDITOR_BACKGROUND_COLORS_TOOL] = &ReadBackgroundColors;
        table[BaseEditorAction::TYPE_EDITOR_FLIP_CONTENT] = &FlipContentEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_FOG_INTENSITY] = &ArenaChangeFogIntensityEditorAction::FromByteArray;
        table[BaseEditorAction::TYPE_DELETE_PREFAB_AREA] = &DeletePrefabAreaAction::FromByteArray;
        table[BaseEditorAction::TYPE_FILL_LAYER] = &BaseFillLayerAction::FromByteArray;
        table[BaseEditorAction::TYPE_ACTION_WATER_LEVEL] = &ChangeWaterLevelAction::FromByteArray;
        table[BaseEditorAction::TYPE_MUSIC_CHANGE] = &ArenaChangeMusicEditorAction::FromByteArray;
        // The pet and one-way teleporter types share the class used for TYPE_MESH_ADD but enter it
        // through readers of their own.
        table[BaseEditorAction::TYPE_ACTION_ADD_PET] = &ArenaAddMeshEditorAction::PetFromByteArray;
        table[BaseEditorAction::TYPE_ACTION_ADD_ONE_WAY_TELEPORTER] = &ArenaAddMeshEditorAction::OneWayFromByteArray;
        return table;
    }();
    return readers;
}

std::optional<std::vector<uint32_t>> EditorActionReader::ReadColorList(ByteArray& bytes) {
    const int32_t length = bytes.readInt();
    // Zero and negative lengths must stop here: cast to size_t, a length of -1 would become the
    // largest possible count.
    if (length <= 0) {
        return std::nullopt;
    }
    bytes.require(static_cast<size_t>(length), "colour list");
    // The list is unpacked from an array of its own, so the unpacking cannot run on into the
    // fields that follow it in the payload.
    ByteArray list(bytes.readBytes(static_cast<size_t>(length)));
    std::optional<std::vector<uint32_t>> colors = Utils::ColorFromBytearray(&list);
    // An unpacked list without colours counts as none, so a caller that gets a list can rely on at
    // least one colour.
    if (!colors || colors->empty()) {
        return std::nullopt;
    }
    return colors;
}

// Mirrors ReadColorList. The colours are packed first because the int in front counts the packed
// bytes, not the colours.
void EditorActionReader::WriteColorList(ByteArray& bytes, const std::vector<uint32_t>& colors) {
    ByteArray list = Utils::ColorToBytearray(colors);
    bytes.writeInt(static_cast<int32_t>(list.length()));
    bytes.writeBytes(list);
}

bool EditorActionReader::ReadHeader(const Bytes& bytes, EditorActionHeader& header) {
    // The size is tested before any byte is read, because readInt below indexes without a check.
    // The upper limit is inclusive: 65536 bytes pass and 65537 do not.
    if (bytes.size() < static_cast<size_t>(BaseEditorAction::HEADER_LENGTH) || bytes.size() > MAX_STEP_BYTES) {
        return false;
    }
    // Puts four bytes together with the highest first: 00 00 01 02 gives 1 x 256 + 2 = 258. The
    // shifts are done unsigned, so a first byte of 80 or more in hex does not overflow a signed
    // int.
    auto readInt = [&](size_t at) {
        return static_cast<int32_t>((static_cast<uint32_t>(bytes[at]) << 24) |
                                    (static_cast<uint32_t>(bytes[at + 1]) << 16) |
                                    (static_cast<uint32_t>(bytes[at + 2]) << 8) | static_cast<uint32_t>(bytes[at + 3]));
    };
    header.type = readInt(0);
    header.localOrder = readInt(4);
    header.actorId = readInt(8);
    // The type becomes an index into the readers' table, so negative values and those from
    // TYPE_COUNT up are refused. The header's fields are filled in even then.
    return header.type >= 0 && header.type < BaseEditorAction::TYPE_COUNT;
}

Ref<BaseEditorAction> EditorActionReader::Read(const Bytes& bytes, const EditorActionReadContext& context,
                                               int32_t ownActorId, EditorActionHeader* header) {
    EditorActionHeader read;
    if (!ReadHeader(bytes, read)) {
        return nullptr;
    }
    // The caller's header is written once the header is valid, before the payload is read. It
    // therefore tells type, order and actor even when the result is null, and stays untouched when
    // the header itself fails.
    if (header) {
        *header = read;
    }
    const Reader reader = Readers()[static_cast<size_t>(read.type)];
    if (!reader) {
        return nullptr;
    }
    ByteArray input(bytes);
    // The reader expects to start at the payload, so the position skips the header already read
    // above.
    input.setPosition(BaseEditorAction::HEADER_LENGTH);
    Ref<BaseEditorAction> step;
    // A payload that breaks off or does not decode costs only this step: the error is logged with
    // its type and the caller gets null. Other kinds of exception pass through.
    try {
        step = reader(input, context);
    } catch (const DecodeError& error) {
        LogWarn("co-editing: a step of type {} does not read: {}", read.type, error.what());
        return nullptr;
    }
    // A reader may also refuse by returning null. Readers are not given the actor, so ownership is
    // set here, before the step reaches anyone who executes it; voxel and whole-content steps keep
    // undo data only when pOwn is true.
    if (step) {
        step->pOwn = read.actorId == ownActorId;
    }
    return step;
}

}  // namespace tl
