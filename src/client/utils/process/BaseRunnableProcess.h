#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/IProcess.h"

namespace tl {

/// The base of background jobs: run by the process runner's queues, at most two of a kind at a time, never by a
/// `ProcessQueue`. The job reports to its runner queue, which tells the owner `(job, success)`.
class BaseRunnableProcess : public IProcess {
public:
    BaseRunnableProcess(Ref<Object> pointer, ProcessPointerCallback pointerCallback);

    /// The runner queue of this kind of job; every subclass answers it.
    virtual int32_t queueType() const;

    /// Ignores both arguments: a job reports through its runner queue. Starts the work while the owner is set.
    void execute(const ProcessFinishCallback& callback, const Ref<ProcessQueue>& queue = nullptr) final;
    double progress() const override { return mDone ? 1.0 : 0.0; }
    Ref<Object> pointer() const override { return mPointer; }
    ProcessPointerCallback pointerCallback() const override { return mPointerCallback; }
    std::string toString() const override { return {}; }
    std::string loadingMessageId() const override { return {}; }
    /// Runs once: forgets owner and callback and withdraws the job from the runner.
    void dispose() override;
    void Update(double, double) override {}
    void LateUpdate(double, double) override {}

    bool disposed() const { return mDisposed; }

protected:
    /// Hands the job to the runner; `prioritized` puts it at the front of its queue's line.
    void Register(bool prioritized = false);
    /// Starts the job's work. Empty in the base.
    virtual void OnExecute();
    void OnProcessDone();
    void OnProcessFailed();

    Ref<Object> mPointer;
    ProcessPointerCallback mPointerCallback;
    bool mDisposed = false;
    bool mDone = false;

private:
    void report(bool success);
};

}  // namespace tl
