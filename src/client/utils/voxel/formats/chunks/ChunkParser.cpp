/*
 * Routes stored chunk data to the reader that matches its version number and sends new data
 * through the version 3 writer. Both reading entry points refuse empty data first, then try the
 * older range 0 to 2, then version 3, and otherwise end in false or null with nothing read. The
 * two format objects are made on first use and shared by later calls.
 */
#include "client/utils/voxel/formats/chunks/ChunkParser.h"

#include "client/utils/voxel/colordata/ChunkColorData.h"
#include "client/utils/voxel/formats/chunks/ChunkParserLegacy.h"
#include "client/utils/voxel/formats/chunks/ChunkParserV3.h"

namespace tl {

namespace {

ChunkParserLegacy& LegacyChunkFormat() {
    static const Ref<ChunkParserLegacy> format = New<ChunkParserLegacy>();
    return *format;
}

ChunkParserV3& CurrentChunkFormat() {
    static const Ref<ChunkParserV3> format = New<ChunkParserV3>();
    return *format;
}

// Versions 0, 1 and 2 go to one reader, which is not told which of them it has; -1 or 4 fails this
// test and the one for version 3.
bool IsLegacyChunkVersion(int32_t version) {
    return version >= ChunkParser::VERSION_0 && version <= ChunkParser::VERSION_2;
}

}  // namespace

bool ChunkParser::Import(ChunkManager& chunkManager, int32_t chunkVersion, std::span<const uint8_t> chunkData) {
    if (chunkData.empty()) {
        return false;
    }
    if (IsLegacyChunkVersion(chunkVersion)) {
        return LegacyChunkFormat().Import(chunkManager, chunkData);
    }
    if (chunkVersion == VERSION_3) {
        return CurrentChunkFormat().Import(chunkManager, chunkData);
    }
    return false;
}

int32_t ChunkParser::CurrentVersion() {
    return CurrentChunkFormat().GetVersion();
}

Bytes ChunkParser::Export(const ChunkManager& chunkManager) {
    return CurrentChunkFormat().Export(chunkManager);
}

Ref<ChunkColorData> ChunkParser::ParseColors(int32_t chunkVersion, std::span<const uint8_t> chunkData) {
    if (chunkData.empty()) {
        return nullptr;
    }
    if (IsLegacyChunkVersion(chunkVersion)) {
        return LegacyChunkFormat().ParseColorData(chunkData);
    }
    if (chunkVersion == VERSION_3) {
        return CurrentChunkFormat().ParseColorData(chunkData);
    }
    return nullptr;
}

}  // namespace tl
