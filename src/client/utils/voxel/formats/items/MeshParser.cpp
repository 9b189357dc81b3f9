/*
 * Packs placed items into compressed lists or single records and unpacks them again. Writing goes
 * through the `MeshParserV3` layout; reading picks the legacy or the tagged layout from the
 * version that the caller passes in. Decoders report bad data by throwing `DecodeError`, which the
 * two import methods turn into a failed `Result`, so helpers below them may throw freely. Each
 * record of a list is cut into its own buffer before decoding, because the tagged layout has no
 * end mark and reads to the end of its buffer.
 */
#include "client/utils/voxel/formats/items/MeshParser.h"

#include <string>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/utils/voxel/formats/items/MeshParserLegacy.h"
#include "client/utils/voxel/formats/items/MeshParserV3.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

bool IsEditorSceneRunning() {
    return ArenaCreatorScene::current() || PrefabCreatorScene::current() || VehicleCreatorScene::current() ||
           PetEditorScene::current();
}

// False for null and for items of another type, so callers need no check of their own.
bool IsDevelopmentWorldItem(const Ref<BaseCatalogItemValueObject>& item) {
    const auto worldItem = As<WorldItemCatalogItemValueObject>(item);
    return worldItem && worldItem->Development;
}

void AppendRecord(ByteArray& area, const BaseVoxelMeshValueObject& record) {
    const ByteArray bytes = MeshParserV3::Export(record);
    // The length goes first because `Import` needs it to find where the record stops.
    area.writeInt(static_cast<int32_t>(bytes.length()));
    area.writeBytes(bytes);
}

// Records of 40 and 60 bytes make an area of 108 bytes with their two lengths, and 116 bytes with
// the count and area length, before compression.
Bytes CompressList(int32_t count, const ByteArray& area) {
    ByteArray out;
    out.writeInt(count);
    out.writeInt(static_cast<int32_t>(area.length()));
    out.writeBytes(area);
    out.compress();
    return out.takeBytes();
}

// Inflating happens in place, so it works on a copy and the caller's bytes stay as they were. The
// limit bounds the memory that a small stream can claim.
ByteArray Inflate(std::span<const uint8_t> bytes) {
    ByteArray copy(bytes);
    copy.uncompress(MeshParser::INFLATE_LIMIT);
    return copy;
}

}  // namespace

Bytes MeshParser::Export(const std::vector<Ref<GameObject>>* meshesList) {
    ByteArray area;
    int32_t count = 0;
    if (meshesList) {
        for (const Ref<GameObject>& element : *meshesList) {
            const auto mesh = As<VoxelMeshObject>(element);
            if (!mesh || !mesh->pVO || IsDevelopmentWorldItem(mesh->baseCatalogItem())) {
                continue;
            }
            AppendRecord(area, *mesh->pVO);
            // Counted here and not taken from the list's size, since skipped elements must not be
            // included: `Import` reads exactly this many records.
            ++count;
        }
    }
    return CompressList(count, area);
}

Bytes MeshParser::ExportRecords(const Records& records) {
    ByteArray area;
    for (const Ref<BaseVoxelMeshValueObject>& record : records) {
        // Every element must be non-null, and none is filtered out, so the size of the list serves
        // as the count.
        AppendRecord(area, *record);
    }
    return CompressList(static_cast<int32_t>(records.size()), area);
}

Bytes MeshParser::ExportSingle(const BaseVoxelMeshValueObject& vo) {
    ByteArray bytes = MeshParserV3::Export(vo);
    bytes.compress();
    return bytes.takeBytes();
}

Result<Ref<BaseVoxelMeshValueObject>> MeshParser::ImportSingle(std::span<const uint8_t> byteArray, int32_t version) {
    try {
        ByteArray record = Inflate(byteArray);
        // Unlike `Import`, this keeps development items even while an editor is running.
        return DecodeRecord(record, version);
    } catch (const DecodeError& error) {
        return Result<Ref<BaseVoxelMeshValueObject>>::Fail(std::string("placed item: ") + error.what());
    }
}

Result<MeshParser::Records> MeshParser::Import(std::span<const uint8_t> byteArray, int32_t version) {
    // Handled before inflating, since no bytes are not a valid compressed stream.
    if (byteArray.empty()) {
        return Records{};
    }
    try {
        ByteArray list = Inflate(byteArray);
        const int32_t count = list.readInt();
        const int32_t total = list.readInt();
        if (count < 0 || total < 0) {
            throw DecodeError("negative count or length");
        }
        list.require(total, "record area");
        // Confines the records to the declared area: a record length that runs past it fails
        // instead of reading whatever follows.
        ByteArray area(list.readBytes(total));
        Records records;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t length = area.readInt();
            if (length < 0) {
                throw DecodeError("negative record length");
            }
            // A separate buffer ends the tagged decoder's loop at the record's edge. It also means
            // that bytes a legacy record leaves unread do not shift the next one.
            ByteArray record(area.readBytes(length));
            Ref<BaseVoxelMeshValueObject> decoded = DecodeRecord(record, version);
            // Dropped after decoding, since the catalogue id is known only then; a broken record
            // therefore fails the list even if it would have been dropped.
            if (!IsDroppedInEditor(*decoded)) {
                records.push_back(std::move(decoded));
            }
        }
        return records;
    } catch (const DecodeError& error) {
        return Result<Records>::Fail(std::string("placed-item list: ") + error.what());
    }
}

Ref<BaseVoxelMeshValueObject> MeshParser::DecodeRecord(ByteArray& record, int32_t version) {
    switch (version) {
    case VERSION_1:
        return MeshParserLegacy::Import(record);
    case VERSION_2:
        return MeshParserV3::Import(record);
    default:
        throw DecodeError("unknown placed-item list version " + std::to_string(version));
    }
}

bool MeshParser::IsDroppedInEditor(const BaseVoxelMeshValueObject& record) {
    // The catalogue is consulted only for a record with an id while an editor scene is running; an
    // id that the catalogue lacks keeps its record.
    if (!record.CatalogId || !IsEditorSceneRunning()) {
        return false;
    }
    const auto item = CatalogsModel::pWorldItemsCatalog->GetValueObject(*record.CatalogId);
    return item && item->Development;
}

}  // namespace tl
