#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ChunkManager;
class MiningChunkHider;

/// Builds the render geometry of a mine before its scene opens, one chunk a frame, leaving out the chunks below the
/// part of the mine that can be seen; a chunk left out still takes its frame.
class ProcessMiningChunksPrepare final : public BaseEnqueableProcess {
public:
    ProcessMiningChunksPrepare(const Ref<ChunkManager>& chunkManager, const Ref<MiningChunkHider>& chunkHider,
                               std::string loadingId);

    std::string toString() const override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onFrame(double elapsed);
    void leaveFrames();

    Ref<ChunkManager> mChunkManager;
    Ref<MiningChunkHider> mChunkHider;
    size_t mNextChunk = 0;
};

}  // namespace tl
