/*
 * Turns an editor's item bar into bytes and back. Writing first tallies the voxels of a world by
 * tile and colour, then puts the sky dome and landscape of an arena behind the blocks, and
 * serialises the collected entries in that order. Reading checks version and count, then resolves
 * each entry through the catalogue of its space, so the result depends on which catalogues are
 * loaded at that moment. Both directions go through the same field order and widths, so a change
 * to one needs the same change in the other and a new version number.
 */
#include "client/utils/voxel/formats/items/ItemSelectorParser.h"

#include <algorithm>
#include <map>
#include <utility>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/online/catalogs/BaseCatalogItemCollection.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

// One entry as it is serialised, before any catalogue object is involved. An empty `colors` is
// stored as a count of 0.
struct StoredEntry {
    int32_t space;
    int32_t uniqueId;
    std::vector<uint32_t> colors;
};

/// The blocks of the world by tile and colour, the most used first, at most `limit`.
std::vector<StoredEntry> BlocksByUse(const ChunkManager& world, size_t limit) {
    // Keyed by tile and then colour, so the same tile in two colours makes two entries, and
    // iteration runs in ascending key order.
    std::map<std::pair<int32_t, int32_t>, int64_t> uses;
    const VoxelConfig& config = *world.pVoxelsConfig;
    for (int32_t x = 0; x < config.pVoxelsPerWidth; ++x) {
        for (int32_t y = 0; y < config.pVoxelsPerHeight; ++y) {
            for (int32_t z = 0; z < config.pVoxelsPerDepth; ++z) {
                const int32_t tile = world.GetVoxelInTile(x, y, z);
                // Tile values below the first normal voxel type are left out of the tally.
                if (tile >= ChunkConstants::VOXEL_TYPE_NORMAL) {
                    ++uses[{tile, world.GetVoxelColorCaseInTile(x, y, z)}];
                }
            }
        }
    }
    std::vector<std::pair<std::pair<int32_t, int32_t>, int64_t>> ordered(uses.begin(), uses.end());
    // Stable, so equal counts keep the map's order and the same world gives the same bytes. With
    // tile 3 used 10 times, tile 5 used 40 times and tile 7 used 10 times, the order is 5, 3, 7.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<StoredEntry> entries;
    for (const auto& [block, count] : ordered) {
        // Compared with the entries made, not the blocks visited: a tile without a catalogue item
        // uses up no place, and the next most used block takes it.
        if (entries.size() >= limit) {
            break;
        }
        const Ref<BaseBlockCatalogItemValueObject> item =
            CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(block.first);
        if (!item) {
            continue;
        }
        // A negative colour case means that the voxel has no colour of its own, so the item's
        // default colour is stored in its place.
        const uint32_t color = block.second < 0 ? item->HexColor : static_cast<uint32_t>(block.second);
        entries.push_back({CatalogSpace::CATALOG_SPACE_BLOCK.Value, item->UniqueId, {color}});
    }
    return entries;
}

}  // namespace

Bytes ItemSelectorParser::ToByteArray(const Ref<Object>& gameObject, const Ref<ChunkManager>& chunkManager) {
    std::vector<StoredEntry> entries;
    // `BlocksByUse` dereferences the config, so a manager without one contributes no blocks.
    if (chunkManager && chunkManager->pVoxelsConfig) {
        entries = BlocksByUse(*chunkManager, MAX_BLOCK_ENTRIES);
    }
    if (const auto arena = As<Arena>(gameObject); arena && arena->pVo) {
        entries.push_back({CatalogSpace::CATALOG_SPACE_SKYDOME.Value, arena->pVo->SkydomeUniqueId,
                           arena->pVo->SkydomeColors().value_or(std::vector<uint32_t>{})});
        entries.push_back({CatalogSpace::CATALOG_SPACE_LANDSCAPE.Value, arena->pVo->LandscapeUniqueId, {}});
    }
    // Keeps the count within what `FromByteArray` accepts. Today's most is 24 blocks plus 2 arena
    // entries, 26 of 48, so this matters once the block limit grows.
    if (entries.size() > static_cast<size_t>(MAX_ENTRIES)) {
        entries.resize(MAX_ENTRIES);
    }
    ByteArray bytes;
    bytes.writeByte(VERSION);
    bytes.writeShort(static_cast<int32_t>(entries.size()));
    for (const StoredEntry& entry : entries) {
        bytes.writeByte(entry.space);
        bytes.writeInt(entry.uniqueId);
        bytes.writeByte(static_cast<int32_t>(entry.colors.size()));
        for (uint32_t color : entry.colors) {
            bytes.writeUnsignedInt(color);
        }
    }
    return bytes.takeBytes();
}

std::optional<std::vector<Ref<BaseItemSelectorItemData>>> ItemSelectorParser::FromByteArray(const Bytes& stored) {
    if (stored.empty()) {
        return std::nullopt;
    }
    try {
        ByteArray bytes(stored);
        if (bytes.readByte() != VERSION) {
            return std::nullopt;
        }
        const int32_t count = bytes.readShort();
        // A count out of range rejects the whole bar before any entry is read.
        if (count < 0 || count > MAX_ENTRIES) {
            return std::nullopt;
        }
        std::vector<Ref<BaseItemSelectorItemData>> entries;
        for (int32_t index = 0; index < count; ++index) {
            const int32_t space = bytes.readByte();
            const int32_t uniqueId = bytes.readInt();
            const int32_t colors = bytes.readUnsignedByte();
            // Checked before the loop so that a short buffer fails at once: 3 colours need 12
            // bytes.
            bytes.require(static_cast<size_t>(colors) * 4, "item bar colours");
            std::vector<uint32_t> list;
            for (int32_t color = 0; color < colors; ++color) {
                list.push_back(bytes.readUnsignedInt());
            }
            // Looked up after the whole entry has been read, so skipping an unknown item leaves
            // the position at the start of the next entry.
            const CatalogSpace* catalogSpace = CatalogSpace::FromInt(space);
            const Ref<BaseCatalogItemValueObject> item =
                catalogSpace && catalogSpace->catalog ? catalogSpace->catalog->GetByUniqueId(uniqueId) : nullptr;
            if (!item) {
                continue;
            }
            // No stored colours become null rather than an empty list, which lets the item data
            // tell "none given" from a list.
            entries.push_back(New<BaseItemSelectorItemData>(
                item, list.empty() ? std::nullopt : std::optional<std::vector<uint32_t>>(std::move(list))));
        }
        return entries;
    } catch (const DecodeError& error) {
        LogWarn("item bar: the stored entries do not read: {}", error.what());
        // Entries read before the failure are discarded; a bar is returned whole or not at all.
        return std::nullopt;
    }
}

}  // namespace tl
