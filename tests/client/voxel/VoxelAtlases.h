#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "engine3d/Texture3D.h"
#include "platform/image/Bitmap.h"

namespace tl::test {

inline const std::filesystem::path ATLAS_FOLDER = "build/content/assets/voxel";

/// Makes the compiled block atlases the shared voxel textures, compiling the content first when needed.
inline void LoadBlockAtlases() {
    if (!std::filesystem::exists(ATLAS_FOLDER / "voxel_texture.imageC")) {
        ASSERT_EQ(std::system("PYTHONPATH=content /usr/bin/python3 -m compiler --source content --out build/content"),
                  0);
    }
    for (const char* id : {"voxel_texture", "voxel_texture_light"}) {
        std::ifstream in(ATLAS_FOLDER / (std::string(id) + ".imageC"), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Result<Ref<Bitmap>> bitmap = ImageProcessor::Decode(bytes, "imageC");
        ASSERT_TRUE(bitmap.ok()) << id;
        const std::string path = std::string("assets/voxel/") + id + ".png";
        ResourceManager::GetInstance()
            ->AddDynamicResource(id, path, "shared-texture", false, true, false, true)
            ->setContent(Value(New<Texture3D>(bitmap.value(), id)));
    }
}

}  // namespace tl::test
