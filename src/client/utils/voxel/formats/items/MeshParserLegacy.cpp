/*
 * Reads and writes a placed item as a fixed sequence of untagged fields: id, numbers, occupied
 * cells, then a link behind its length. Position alone gives a value its meaning, so `Import` and
 * `Export` must keep the same order. `Import` collects everything in locals and touches the target
 * once the last read has succeeded.
 */
#include "client/utils/voxel/formats/items/MeshParserLegacy.h"

#include <string>
#include <vector>

#include "base/DecodeError.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

namespace tl {
namespace {

// Three int32 coordinates per cell.
constexpr int32_t MESH_LEGACY_CELL_BYTES = 12;

}  // namespace

Ref<BaseVoxelMeshValueObject> MeshParserLegacy::Import(ByteArray& bytes, Ref<BaseVoxelMeshValueObject> out) {
    std::string catalogId = bytes.readUTF();
    const int32_t uniqueId = bytes.readInt();
    const int32_t rotation = bytes.readInt();
    const int32_t gridX = bytes.readInt();
    const int32_t gridY = bytes.readInt();
    const int32_t gridZ = bytes.readInt();
    const int32_t face = bytes.readInt();
    const int32_t count = bytes.readInt();
    if (count < 0) {
        throw DecodeError("negative count of occupied cells");
    }
    // Checked before `reserve`, so a false count cannot cause a huge allocation. The cast widens
    // the product first; 5 cells need 60 bytes.
    bytes.require(static_cast<size_t>(count) * MESH_LEGACY_CELL_BYTES, "occupied cells");
    std::vector<Ref<IntVector>> cells;
    cells.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = bytes.readInt();
        const int32_t y = bytes.readInt();
        const int32_t z = bytes.readInt();
        cells.push_back(New<IntVector>(x, y, z));
    }
    const int16_t linkLength = bytes.readShort();
    // -1 on each axis stands for no link, and stays when the length is zero, negative or too
    // short.
    int32_t connected[3] = {-1, -1, -1};
    if (linkLength > 0) {
        bytes.require(linkLength, "link");
        // The end is fixed from the stored length, whatever part of the link is understood. A
        // length of 16 gives three axes and skips 4 bytes; a length of 8 gives no link and skips
        // all 8.
        const size_t linkEnd = bytes.position() + linkLength;
        if (linkLength >= CONNECTION_BYTES) {
            for (int32_t& axis : connected) {
                axis = bytes.readInt();
            }
        }
        bytes.setPosition(linkEnd);
    }

    if (!out) {
        out = New<BaseVoxelMeshValueObject>();
    }
    out->CatalogId = std::move(catalogId);
    out->UniqueId = uniqueId;
    out->Rotation = rotation;
    out->GridX = gridX;
    out->GridY = gridY;
    out->GridZ = gridZ;
    out->Face = face;
    out->TileList = std::move(cells);
    out->ConnectedToGridX = connected[0];
    out->ConnectedToGridY = connected[1];
    out->ConnectedToGridZ = connected[2];
    // This layout stores neither skin nor extra data, so both are reset; otherwise a reused `out`
    // would keep those of its former item.
    out->MeshSkinId = -1;
    out->ExtraData = New<MeshExtraData>();
    return out;
}

ByteArray MeshParserLegacy::Export(const BaseVoxelMeshValueObject& mesh) {
    ByteArray out;
    out.writeUTF(mesh.CatalogId.value_or(""));
    out.writeInt(mesh.UniqueId);
    out.writeInt(mesh.Rotation);
    out.writeInt(mesh.GridX);
    out.writeInt(mesh.GridY);
    out.writeInt(mesh.GridZ);
    out.writeInt(mesh.Face);
    // A null cell list is written as a count of 0 and so reads back as an empty list.
    const size_t count = mesh.TileList ? mesh.TileList->size() : 0;
    out.writeInt(static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const IntVector& cell = *(*mesh.TileList)[i];
        out.writeInt(cell.pX);
        out.writeInt(cell.pY);
        out.writeInt(cell.pZ);
    }
    if (mesh.IsConnectedToOtherObject()) {
        out.writeShort(CONNECTION_BYTES);
        out.writeInt(mesh.ConnectedToGridX);
        out.writeInt(mesh.ConnectedToGridY);
        out.writeInt(mesh.ConnectedToGridZ);
    } else {
        // The length is written even without a link, because `Import` expects it in every record.
        out.writeShort(0);
    }
    // Rewound so that the result can be handed straight to `Import`.
    out.setPosition(0);
    return out;
}

}  // namespace tl
