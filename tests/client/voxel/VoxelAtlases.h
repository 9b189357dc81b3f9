#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ByteArray.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/VoxelTextureConfig.h"
#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "client/utils/voxel/grid/VoxelGrid.h"
#include "engine3d/Texture3D.h"
#include "platform/image/Bitmap.h"

namespace tl::test {

inline const std::filesystem::path ATLAS_FOLDER = "build/content/assets/voxel";

/// Compiles the content pack when a file of it is missing.
inline void EnsureCompiledContent(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) {
        ASSERT_EQ(std::system("PYTHONPATH=content /usr/bin/python3 -m compiler --source content --out build/content"),
                  0);
    }
}

/// A shared texture of the picture, its textures sampled filtered and without mip levels.
inline Value FilteredRowsOf(const Ref<Bitmap>& picture, const char* id) {
    auto shared = New<SharedTexture>(picture, id);
    for (const Ref<Texture3D>& rows : {shared->korvaneTexture(), shared->lowerRowsTexture()}) {
        if (rows) {
            rows->sampling = {};
        }
    }
    return Value(shared);
}

/// The pixels of a compiled block atlas ("voxel_texture" or "voxel_texture_light"); null when its file does not decode.
inline Ref<Bitmap> DecodedAtlas(const std::string& id) {
    std::ifstream in(ATLAS_FOLDER / (id + ".imageC"), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Result<Ref<Bitmap>> bitmap = ImageProcessor::Decode(bytes, "imageC");
    return bitmap.ok() ? bitmap.value() : nullptr;
}

/// Makes the compiled block atlases the shared voxel textures, compiling the content first when needed. As the
/// game's resource does when the tile atlas loads, its tiles' areas are measured by the loaded game parameters, and
/// it goes to the GPU in the textures of its rows. Both atlases are sampled filtered and without mip levels, the
/// light atlas's centre the mean of its four middle pixels.
inline void LoadBlockAtlases() {
    EnsureCompiledContent(ATLAS_FOLDER / "voxel_texture.imageC");
    for (const char* id : {"voxel_texture", "voxel_texture_light"}) {
        const Ref<Bitmap> bitmap = DecodedAtlas(id);
        ASSERT_TRUE(bitmap) << id;
        if (std::string_view(id) == "voxel_texture" && CatalogsModel::pGameParameters) {
            VoxelTileOpaqueAreas::Measure(*bitmap,
                                          CatalogsModel::pGameParameters->pVoxelsTextureConfig->pTilesTextureTileSize);
        }
        const std::string path = std::string("assets/voxel/") + id + ".png";
        ResourceManager::GetInstance()
            ->AddDynamicResource(id, path, "shared-texture", false, true, false, true)
            ->setContent(std::string_view(id) == "voxel_texture" ? FilteredRowsOf(bitmap, id)
                                                                 : Value(New<Texture3D>(bitmap, id)));
    }
}

/// Registers the compiled models of the editors' grid under their resource ids, loaded already, as a preloaded
/// pack holds them.
inline void RegisterGridModels() {
    const std::filesystem::path folder = "build/content/assets/models/mesh";
    const std::pair<std::string_view, const char*> models[] = {{VoxelGrid::BOX_MODEL, "cube.3d"},
                                                               {VoxelGrid::CENTER_MODEL, "grid_center.3d"}};
    for (const auto& [resourceId, file] : models) {
        EnsureCompiledContent(folder / file);
        std::ifstream in(folder / file, std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << file;
        const std::string path = std::string("assets/models/mesh/") + file;
        auto loader = New<ZKM3Loader>(path, nullptr, nullptr);
        ByteArray data(std::move(bytes));
        loader->loadBytesFrom3DFormat(data);
        auto resource = As<ResourceKorvanePivot3D>(ResourceManager::GetInstance()->AddDynamicResource(
            std::string(resourceId), path, std::string(DynamicMesh::RESOURCE_TYPE)));
        ASSERT_TRUE(resource);
        resource->Update(loader);
    }
}

}  // namespace tl::test
