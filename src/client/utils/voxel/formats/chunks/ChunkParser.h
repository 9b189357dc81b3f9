#pragma once

#include <cstdint>
#include <span>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class ChunkColorData;
class ChunkManager;

/// Reads and writes the stored form of a whole voxel world. The bytes hold no version: it travels beside them and
/// picks the reader. Version 3 is written; versions 0 to 2 share one older layout and are still read.
class ChunkParser final {
public:
    static constexpr int32_t VERSION_0 = 0;
    static constexpr int32_t VERSION_1 = 1;
    static constexpr int32_t VERSION_2 = 2;
    static constexpr int32_t VERSION_3 = 3;
    static constexpr int32_t HIGHEST_SUPPORTED_VERSION = 3;

    /// Fills the manager from the data, whole or not at all: false for no data, an unknown version, or data that
    /// is cut short, oversized or out of range (those also warn). Cells that the data leaves empty keep what they
    /// held, so callers clean the manager first.
    static bool Import(ChunkManager& chunkManager, int32_t chunkVersion, std::span<const uint8_t> chunkData);
    static int32_t CurrentVersion();
    static Bytes Export(const ChunkManager& chunkManager);
    /// The colourable cells of the data grouped by colour; null for no data, an unknown version or bad data.
    static Ref<ChunkColorData> ParseColors(int32_t chunkVersion, std::span<const uint8_t> chunkData);
};

}  // namespace tl
