/*
 * Builds chunk geometry for a mining world, moving through the manager's chunk list by at most one
 * chunk per enter-frame event. Chunks with a grid height below the hider's deepest visible value
 * are passed over, and the handler unsubscribes and finishes the step once the index reaches the
 * end. Frames without a ready context leave the index untouched.
 */
#include "client/utils/process/specific/ProcessMiningChunksPrepare.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/MiningChunkHider.h"
#include "platform/frame/StageController.h"

namespace tl {

ProcessMiningChunksPrepare::ProcessMiningChunksPrepare(const Ref<ChunkManager>& chunkManager,
                                                       const Ref<MiningChunkHider>& chunkHider, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mChunkManager(chunkManager), mChunkHider(chunkHider) {}

std::string ProcessMiningChunksPrepare::toString() const {
    return "ProcessMiningChunksPrepare Node - " + mLoadingId;
}

void ProcessMiningChunksPrepare::onExecute() {
    StageController::getInstance()->enterFrame()->add(Bind(this, &ProcessMiningChunksPrepare::onFrame));
}

void ProcessMiningChunksPrepare::onFrame(double /*elapsed*/) {
    if (mDisposed || !ApplicationStateHandler::context || !ApplicationStateHandler::context->IsReady()) {
        return;
    }
    Ref<ProcessMiningChunksPrepare> self(this);
    const std::vector<Ref<Chunk>>& chunks = mChunkManager->pChunks;
    // A skipped chunk uses up its frame as a built one does, so 40 chunks take 40 ready frames
    // whatever is visible. An empty list finishes on the first ready frame.
    if (mNextChunk < chunks.size()) {
        Chunk& chunk = *chunks[mNextChunk];
        // The deepest visible row itself is included: with a value of 3, chunks at pGridY 3 and 4
        // are built and one at 2 is skipped.
        if (mChunkHider->pDeepestVisible <= chunk.pGridY) {
            chunk.ProcessGeometry();
        }
        ++mNextChunk;
    }
    if (mNextChunk >= chunks.size()) {
        leaveFrames();
        Finish();
    }
}

void ProcessMiningChunksPrepare::leaveFrames() {
    StageController::getInstance()->enterFrame()->remove(Bind(this, &ProcessMiningChunksPrepare::onFrame));
}

void ProcessMiningChunksPrepare::dispose() {
    // Unsubscribes before the manager and the hider are cleared, since onFrame dereferences both.
    leaveFrames();
    BaseEnqueableProcess::dispose();
    mChunkManager = nullptr;
    mChunkHider = nullptr;
}

}  // namespace tl
