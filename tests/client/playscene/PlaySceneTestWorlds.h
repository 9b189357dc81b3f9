#pragma once

#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl::test {

inline constexpr int32_t GRASS_BLOCK = 58;

/// A flat meadow of 2 x 2 chunks whose top is the cell row `groundTop`.
inline Ref<UserArenaValueObject> FlatMeadow(int32_t groundTop = 2) {
    constexpr int32_t CELLS = 32;
    auto builder = MakeWorld(2, 2, 2);
    for (int32_t x = 0; x < CELLS; ++x) {
        for (int32_t z = 0; z < CELLS; ++z) {
            for (int32_t y = 0; y <= groundTop; ++y) {
                PutBlock(*builder, x, y, z, y < groundTop ? DIRT_BLOCK : GRASS_BLOCK);
            }
        }
    }
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    record->ChunkData = ChunkParser::Export(*builder);
    record->ChunkDataVersion = ChunkParser::CurrentVersion();
    record->ParsedMeshesData.emplace();
    record->setSkydomeColors(std::vector<uint32_t>{0x7CC8FF, 0xFFFFFF});
    builder->Dispose();
    return record;
}

}  // namespace tl::test
