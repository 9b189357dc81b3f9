/*
 * Inflates a mining layer file, checks its version byte and hands the rest to the version 3
 * reader, or writes an arena through the current exporter. Import has three outcomes: true for a
 * layer that was read, false for another version, and a failure for data that throws DecodeError.
 */
#include "client/utils/voxel/formats/mining/MiningLayerParser.h"

#include <string>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/utils/voxel/formats/mining/MiningLayerParserV3.h"

namespace tl {

Result<bool> MiningLayerParser::Import(ChunkManager& chunkManager, int32_t depth, std::span<const uint8_t> chunkData,
                                       std::vector<Ref<BaseVoxelMeshValueObject>>& outMesh) {
    try {
        ByteArray bytes(chunkData);
        bytes.uncompress(INFLATE_LIMIT);
        const int8_t version = bytes.readByte();
        if (version != VERSION_3) {
            return false;
        }
        // Without a current scene the crystal codes are still validated but stored nowhere; tiles
        // and items load as usual.
        const Ref<MiningScene> scene = MiningScene::current();
        MiningLayerParserV3::ParseMiningLayer(bytes, depth, chunkManager, outMesh,
                                              scene ? scene->pMiningModeCrystals.get() : nullptr);
        return true;
    } catch (const DecodeError& error) {
        return Result<bool>::Fail(std::string("mining layer: ") + error.what());
    }
}

Bytes MiningLayerParser::Export(const Arena& arena) {
    static const Ref<IMiningLayerExporter> currentExporter = New<MiningLayerParserV3>();
    return currentExporter->ExportMiningLayer(arena);
}

}  // namespace tl
