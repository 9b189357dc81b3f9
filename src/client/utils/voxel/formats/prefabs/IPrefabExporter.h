#pragma once

#include <cstdint>
#include <optional>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "base/Result.h"
#include "client/config/PrefabAreaConfig.h"

namespace tl {

class ChunkManager;

/// A writer of prefab data of one version.
class IPrefabExporter {
public:
    virtual ~IPrefabExporter() = default;
    /// The blocks of the world, or of a cubic area of it, as prefab data; no bytes when there is no block, and a
    /// failure when the box or a tile code is more than the format's fields can hold.
    virtual Result<Bytes> Export(const ChunkManager& chunkManager,
                                 const std::optional<PrefabAreaConfig>& prefabConfig = std::nullopt) const = 0;
    virtual int32_t GetVersion() const = 0;
};

}  // namespace tl
