/*
 * Fills the static catalogues of CatalogsModel from JSON files and builds item records for tests
 * that place world items in an arena. LoadArenaCatalogues has to run before a test looks up a
 * catalogue item by its id, and the catalogues then stay filled for the later tests of the same
 * program. PlacedItem reads no catalogue, since it only stores the id in the record.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "base/Json.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl::test {

/// Loads the starter pack's layouts, world items, sky domes and landscapes besides its blocks, once per program.
inline void LoadArenaCatalogues() {
    LoadStarterBlocks();
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    auto load = [](const auto& catalog, const std::string& file) {
        // The path is relative, so the tests have to run from the directory that holds
        // content/catalogues.
        std::ifstream in("content/catalogues/" + file);
        std::stringstream text;
        text << in.rdbuf();
        catalog->LoadFromObject(ParseJson(text.str()).value(), std::nullopt);
    };
    load(CatalogsModel::pVoxelsLayoutsCatalog, "voxelLayouts.json");
    load(CatalogsModel::pWorldItemsCatalog, "worldItems.json");
    load(CatalogsModel::pWorldSkydomesCatalog, "worldSkydomes.json");
    load(CatalogsModel::pWorldLandscapeCatalog, "worldLandscapes.json");
    load(CatalogsModel::pWorldMusicCatalog, "worldMusic.json");
}

/// The record of a world item placed on the top face of the cell below its anchor, taking its cells upward.
inline Ref<BaseVoxelMeshValueObject> PlacedItem(const std::string& catalogId, int32_t x, int32_t y, int32_t z,
                                                int32_t height = 1) {
    auto record = New<BaseVoxelMeshValueObject>();
    record->CatalogId = catalogId;
    // 32 is the top face, the same value as FACE_TOP in the orientation tests.
    record->Face = 32;
    record->GridX = x;
    record->GridY = y;
    record->GridZ = z;
    std::vector<Ref<IntVector>> cells;
    // With y 1 and height 3 the cells are (x, 1, z), (x, 2, z) and (x, 3, z); a height of 0 gives
    // an empty list.
    for (int32_t level = 0; level < height; ++level) {
        cells.push_back(New<IntVector>(x, y + level, z));
    }
    record->TileList = std::move(cells);
    return record;
}

}  // namespace tl::test
