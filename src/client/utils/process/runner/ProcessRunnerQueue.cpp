/*
 * Moves jobs from a waiting list to a running list and executes them there. A start is tried after
 * a registration, after a running job is withdrawn and after a report, and each try starts one job
 * at most. Jobs get no finish callback, so a place is freed only through `ProcessDone`,
 * `Unregister` or `Clean`.
 */
#include "client/utils/process/runner/ProcessRunnerQueue.h"

#include <algorithm>

namespace tl {
namespace {

bool RemoveRunnerJob(std::vector<Ref<IProcess>>& list, const Ref<IProcess>& job) {
    auto found = std::find(list.begin(), list.end(), job);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

}  // namespace

void ProcessRunnerQueue::Register(const Ref<IProcess>& job, bool prioritized) {
    if (!job) {
        return;
    }
    if (prioritized) {
        mWaiting.insert(mWaiting.begin(), job);
    } else {
        mWaiting.push_back(job);
    }
    tryStart();
}

void ProcessRunnerQueue::Unregister(const Ref<IProcess>& job) {
    Ref<ProcessRunnerQueue> self(this);
    RemoveRunnerJob(mWaiting, job);
    if (RemoveRunnerJob(mRunning, job)) {
        tryStart();
    }
}

void ProcessRunnerQueue::ProcessDone(const Ref<IProcess>& job, bool success) {
    Ref<ProcessRunnerQueue> self(this);
    if (job) {
        Ref<IProcess> keep = job;
        if (ProcessPointerCallback owner = job->pointerCallback()) {
            // The owner is told while the job still holds its running place: with two jobs
            // running, a job the owner registers here waits until the removal below. The owner may
            // also withdraw this job, as removing a missing job does nothing.
            owner(keep, success);
        }
        RemoveRunnerJob(mRunning, keep);
        RemoveRunnerJob(mWaiting, keep);
    }
    tryStart();
}

void ProcessRunnerQueue::Clean() {
    Ref<ProcessRunnerQueue> self(this);
    // A job's disposal unregisters it from this queue while the lists are walked, hence the walk from the end.
    while (!mWaiting.empty()) {
        Ref<IProcess> job = mWaiting.back();
        job->dispose();
        RemoveRunnerJob(mWaiting, job);
    }
    while (!mRunning.empty()) {
        Ref<IProcess> job = mRunning.back();
        job->dispose();
        RemoveRunnerJob(mRunning, job);
    }
}

bool ProcessRunnerQueue::isRunning(const Ref<IProcess>& job) const {
    return std::find(mRunning.begin(), mRunning.end(), job) != mRunning.end();
}

void ProcessRunnerQueue::tryStart() {
    if (static_cast<int32_t>(mRunning.size()) >= MAX_RUNNING || mWaiting.empty()) {
        return;
    }
    Ref<ProcessRunnerQueue> self(this);
    Ref<IProcess> job = mWaiting.front();
    mWaiting.erase(mWaiting.begin());
    // Listed as running before it executes, because a job may report from inside `execute` and
    // must then be found and removed.
    mRunning.push_back(job);
    job->execute(nullptr, nullptr);
}

}  // namespace tl
