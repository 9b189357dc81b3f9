#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ChunkManager;

/// Builds the render geometry of a world before its scene opens, spread over frames so that the loading screen
/// keeps drawing: one chunk a frame, or, in the visible-only mode, the chunk manager's own frame step until it has
/// nothing left to rebuild. Frames without a ready GPU context wait.
class ProcessChunksPrepare final : public BaseEnqueableProcess {
public:
    ProcessChunksPrepare(const Ref<ChunkManager>& chunkManager, std::string loadingId, bool processAll = false);

    std::string toString() const override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onFrame(double elapsed);
    void leaveFrames();

    Ref<ChunkManager> mChunkManager;
    bool mProcessAll;
    size_t mNextChunk = 0;
    bool mVisibleDone = false;
};

}  // namespace tl
