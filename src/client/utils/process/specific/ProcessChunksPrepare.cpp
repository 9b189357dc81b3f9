/*
 * Turns chunks into geometry across enter-frame events: execution subscribes a frame handler,
 * which works until its time budget runs out and unsubscribes itself before the step finishes. One
 * mode walks the manager's chunk list by an index kept between frames, the other drains the
 * manager's own queue. A frame without a ready context leaves that progress where it was.
 */
#include "client/utils/process/specific/ProcessChunksPrepare.h"

#include <chrono>
#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/voxel/Chunk.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "platform/frame/StageController.h"

namespace tl {

namespace {

bool ChunkPrepareContextReady() {
    return ApplicationStateHandler::context && ApplicationStateHandler::context->IsReady();
}

}  // namespace

ProcessChunksPrepare::ProcessChunksPrepare(const Ref<ChunkManager>& chunkManager, std::string loadingId,
                                           bool processAll, double frameBudgetMs)
    : BaseEnqueableProcess(std::move(loadingId)), mChunkManager(chunkManager), mProcessAll(processAll),
      mFrameBudgetMs(frameBudgetMs) {}

std::string ProcessChunksPrepare::toString() const {
    return "LoadingNodeChunksPreprocess Node - " + mLoadingId;
}

void ProcessChunksPrepare::onExecute() {
    StageController::getInstance()->enterFrame()->add(Bind(this, &ProcessChunksPrepare::onFrame));
}

void ProcessChunksPrepare::onFrame(double elapsed) {
    if (mDisposed || !ChunkPrepareContextReady()) {
        return;
    }
    Ref<ProcessChunksPrepare> self(this);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(mFrameBudgetMs);
    const auto timeLeft = [&deadline] {
        return std::chrono::steady_clock::now() < deadline;
    };
    if (mProcessAll) {
        const std::vector<Ref<Chunk>>& chunks = mChunkManager->pChunks;
        // The time is tested after each chunk, so even a budget of 0 advances by one chunk a
        // frame, and a slow chunk can overrun the budget. With 12 ms and chunks of 5 ms, three are
        // built: 10 ms still leaves time, 15 ms does not. An empty list falls through to the
        // finish below.
        do {
            if (mNextChunk < chunks.size()) {
                chunks[mNextChunk]->ProcessGeometry();
                ++mNextChunk;
            }
        } while (mNextChunk < chunks.size() && timeLeft());
        if (mNextChunk >= chunks.size()) {
            leaveFrames();
            Finish();
        }
        return;
    }
    // Runs before the queue is tested, since this call queues the chunks in view; the other way
    // round, a queue not yet filled would end the node with nothing built.
    mChunkManager->Update(0, elapsed);
    while (mChunkManager->HasAnyGeometryToProcess() && timeLeft()) {
        mChunkManager->ProcessNextQueuedChunk();
    }
    // The frame that rebuilds the last chunk in view ends the node: the next would find nothing left to do.
    if (!mChunkManager->HasAnyGeometryToProcess()) {
        leaveFrames();
        Finish();
    }
}

void ProcessChunksPrepare::leaveFrames() {
    // Removal relies on a second Bind of the same object and method matching the one that was
    // added.
    StageController::getInstance()->enterFrame()->remove(Bind(this, &ProcessChunksPrepare::onFrame));
}

void ProcessChunksPrepare::dispose() {
    leaveFrames();
    BaseEnqueableProcess::dispose();
    mChunkManager = nullptr;
}

}  // namespace tl
