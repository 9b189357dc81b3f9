/*
 * Routes each job to one of four fixed queues by the number its `queueType` returns. It holds no
 * job itself: order, limits and starting are left to the chosen `ProcessRunnerQueue`.
 */
#include "client/utils/process/runner/ProcessRunner.h"

#include <array>
#include <utility>

#include "base/Log.h"
#include "client/utils/process/BaseRunnableProcess.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"

namespace tl {
namespace {

struct RunnerQueueEntry {
    int32_t type;
    Ref<ProcessRunnerQueue> queue;
};

std::array<RunnerQueueEntry, 4>& RunnerQueues() {
    // Built on first use and never destroyed, so jobs can still unregister during program exit.
    // The queues are shared by the whole program.
    static auto* queues = new std::array<RunnerQueueEntry, 4>{{
        {ProcessRunner::QUEUE_3D_RESOURCES, New<ProcessRunnerQueue>()},
        {ProcessRunner::QUEUE_2D_RESOURCES, New<ProcessRunnerQueue>()},
        {ProcessRunner::QUEUE_SERVICE_CALLS, New<ProcessRunnerQueue>()},
        {ProcessRunner::QUEUE_SNAPSHOTS, New<ProcessRunnerQueue>()},
    }};
    return *queues;
}

}  // namespace

void ProcessRunner::Register(const Ref<BaseRunnableProcess>& job, bool prioritized) {
    if (!job) {
        return;
    }
    // Both this and `Unregister` ask the job for its type, so the type must stay the same while
    // the job is queued; otherwise the withdrawal searches the wrong queue.
    if (Ref<ProcessRunnerQueue> queue = GetQueue(job->queueType())) {
        queue->Register(job, prioritized);
    } else {
        LogError("ProcessRunner: no queue of type {} for {}", job->queueType(), job->className());
    }
}

void ProcessRunner::Unregister(const Ref<BaseRunnableProcess>& job) {
    if (!job) {
        return;
    }
    if (Ref<ProcessRunnerQueue> queue = GetQueue(job->queueType())) {
        queue->Unregister(job);
    }
}

Ref<ProcessRunnerQueue> ProcessRunner::GetQueue(int32_t type) {
    for (const RunnerQueueEntry& entry : RunnerQueues()) {
        if (entry.type == type) {
            return entry.queue;
        }
    }
    return nullptr;
}

}  // namespace tl
