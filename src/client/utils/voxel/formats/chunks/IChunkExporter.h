#pragma once

#include <cstdint>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class ChunkManager;

/// The writer of one version of chunk data.
class IChunkExporter : public virtual Object {
public:
    virtual Bytes Export(const ChunkManager& chunkManager) = 0;
    virtual int32_t GetVersion() const = 0;
};

}  // namespace tl
