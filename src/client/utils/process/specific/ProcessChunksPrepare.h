#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ChunkManager;

/// Builds the render geometry of a world before its scene opens, spread over frames so that the loading screen
/// keeps drawing: as many chunks a frame as fit in its budget, at least one; in the visible-only mode the
/// chunk manager's own frame step queues the chunks in view, the frame goes on with its queue while its budget lasts,
/// and the frame that leaves nothing to rebuild ends the node. Frames without a ready GPU context wait.
class ProcessChunksPrepare final : public BaseEnqueableProcess {
public:
    /// The processor time that one frame of the preparation spends building chunks; the loading screen's frame
    /// takes the rest of a 60th of a second.
    static constexpr double FRAME_BUDGET_MS = 12;

    ProcessChunksPrepare(const Ref<ChunkManager>& chunkManager, std::string loadingId, bool processAll = false,
                         double frameBudgetMs = FRAME_BUDGET_MS);

    std::string toString() const override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onFrame(double elapsed);
    void leaveFrames();

    Ref<ChunkManager> mChunkManager;
    bool mProcessAll;
    double mFrameBudgetMs;
    size_t mNextChunk = 0;
};

}  // namespace tl
