#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class IProcess;
class BaseRunnableProcess;
class ProcessRunnerQueue;

/// The job runner: one `ProcessRunnerQueue` per kind of background job, so that each kind runs at most two at a
/// time, independently of the others.
class ProcessRunner final {
public:
    static constexpr int32_t QUEUE_3D_RESOURCES = 0;
    static constexpr int32_t QUEUE_2D_RESOURCES = 1;
    /// The browser's page requests, so that two rows ask at once and a third waits.
    static constexpr int32_t QUEUE_SERVICE_CALLS = 2;
    static constexpr int32_t QUEUE_SNAPSHOTS = 3;

    /// Puts the job into the queue of its `queueType`, at the front when prioritized.
    static void Register(const Ref<BaseRunnableProcess>& job, bool prioritized);
    /// Withdraws the job from its queue.
    static void Unregister(const Ref<BaseRunnableProcess>& job);
    /// The queue of that type, or null for a type that has none.
    static Ref<ProcessRunnerQueue> GetQueue(int32_t type);
};

}  // namespace tl
