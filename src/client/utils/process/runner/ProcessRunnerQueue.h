#pragma once

#include <cstdint>
#include <vector>

#include "client/utils/process/IProcess.h"

namespace tl {

/// The line of one kind of background job: at most two run at a time, the others wait in order.
class ProcessRunnerQueue final : public virtual Object {
public:
    static constexpr int32_t MAX_RUNNING = 2;

    /// Appends the job to the line, or puts it first when prioritized, then tries one start.
    void Register(const Ref<IProcess>& job, bool prioritized);
    /// Withdraws the job without telling its owner; a freed running place starts the next job.
    void Unregister(const Ref<IProcess>& job);
    /// The job's report: tells its owner, drops the job from both lists and starts the next one.
    void ProcessDone(const Ref<IProcess>& job, bool success);
    /// Disposes every job, waiting ones first, each list from its end; owners are not told.
    void Clean();

    int32_t waitingCount() const { return static_cast<int32_t>(mWaiting.size()); }
    int32_t runningCount() const { return static_cast<int32_t>(mRunning.size()); }
    bool isRunning(const Ref<IProcess>& job) const;

private:
    void tryStart();

    std::vector<Ref<IProcess>> mWaiting;
    std::vector<Ref<IProcess>> mRunning;
};

}  // namespace tl
