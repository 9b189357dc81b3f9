/*
 * Gives processes run by the shared `ProcessRunner` their common life: `Register` enters the
 * process, `execute` calls `OnExecute` while a pointer is held, and `OnProcessDone` or
 * `OnProcessFailed` reports the outcome to the queue of its type. Concrete classes must override
 * `queueType`, since the base version throws.
 */
#include "client/utils/process/BaseRunnableProcess.h"

#include <utility>

#include "base/Errors.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"

namespace tl {

BaseRunnableProcess::BaseRunnableProcess(Ref<Object> pointer, ProcessPointerCallback pointerCallback)
    : mPointer(std::move(pointer)), mPointerCallback(std::move(pointerCallback)) {}

int32_t BaseRunnableProcess::queueType() const {
    throw ProgramError("THIS MUST BE IMPLEMENTED");
}

void BaseRunnableProcess::execute(const ProcessFinishCallback&, const Ref<ProcessQueue>&) {
    if (mPointer) {
        OnExecute();
    }
}

void BaseRunnableProcess::dispose() {
    if (mDisposed) {
        return;
    }
    // Keeps the object alive should `Unregister` drop the last other reference. The flag is set
    // before that call, so a nested `dispose` returns at once.
    Ref<BaseRunnableProcess> self(this);
    mDisposed = true;
    mPointer = nullptr;
    mPointerCallback = nullptr;
    ProcessRunner::Unregister(self);
}

void BaseRunnableProcess::Register(bool prioritized) {
    ProcessRunner::Register(Ref<BaseRunnableProcess>(this), prioritized);
}

void BaseRunnableProcess::OnExecute() {}

void BaseRunnableProcess::OnProcessDone() {
    report(true);
}

void BaseRunnableProcess::OnProcessFailed() {
    report(false);
}

void BaseRunnableProcess::report(bool success) {
    // A process disposed early is still marked done, but no queue is told.
    mDone = true;
    if (mDisposed) {
        return;
    }
    if (Ref<ProcessRunnerQueue> queue = ProcessRunner::GetQueue(queueType())) {
        queue->ProcessDone(Ref<IProcess>(this), success);
    }
}

}  // namespace tl
