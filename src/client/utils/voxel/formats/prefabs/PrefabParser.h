#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"
#include "client/config/PrefabAreaConfig.h"

namespace tl {

class ChunkManager;
class IPrefabExporter;
class PrefabCompositionData;

/// Prefab data: the smallest box around a world's blocks with each cell's channels and an anchor cell, one zlib
/// stream. The version travels beside the bytes; version 3 is written, 0 to 2 are read.
class PrefabParser final {
public:
    static constexpr int32_t VERSION_0 = 0;
    static constexpr int32_t VERSION_1 = 1;
    static constexpr int32_t VERSION_2 = 2;
    static constexpr int32_t VERSION_3 = 3;
    static constexpr int32_t HIGHEST_SUPPORTED_VERSION = VERSION_3;

    /// A new record from data of `chunkVersion`; a failure for another version and for data that does not read.
    static Result<Ref<PrefabCompositionData>> Import(int32_t chunkVersion, std::span<const uint8_t> chunkData);
    static int32_t CurrentVersion() { return VERSION_3; }
    /// Version 3 data of the manager's blocks, or of an area of it; no bytes when there is no block.
    static Result<Bytes> Export(const ChunkManager& chunkManager,
                                const std::optional<PrefabAreaConfig>& prefabConfig = std::nullopt);

private:
    static const IPrefabExporter& CurrentExporter();
};

}  // namespace tl
