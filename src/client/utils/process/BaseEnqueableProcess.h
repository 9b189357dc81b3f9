#pragma once

#include <cstdint>
#include <string>

#include "client/utils/process/IProcess.h"

namespace tl {

/// The base of queue nodes: `execute` stores the queue and the callback and runs `onExecute`, whose work ends,
/// at once or later, in `Finish`.
class BaseEnqueableProcess : public IProcess {
public:
    explicit BaseEnqueableProcess(std::string loadingId = {});

    void execute(const ProcessFinishCallback& callback, const Ref<ProcessQueue>& queue = nullptr) final;
    double progress() const override;
    Ref<Object> pointer() const override { return nullptr; }
    ProcessPointerCallback pointerCallback() const override { return nullptr; }
    std::string toString() const override;
    std::string loadingMessageId() const override { return mLoadingId; }
    /// Forgets the queue and the callback. It may run twice: a finishing node's callback can dispose the whole
    /// queue, and so this node, before `Finish` disposes it again.
    void dispose() override;
    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;

    bool done() const { return mDone; }

protected:
    /// The node's work; it must end in `Finish`. Empty in the base.
    virtual void onExecute();
    /// Marks the node done, calls the stored callback once, then disposes the node.
    void Finish();
    /// `toString` of the subclasses: their word, then the loading key or "No Name".
    std::string describe(std::string_view word) const;

    std::string mLoadingId;
    ProcessFinishCallback mFinishCallback;
    bool mDone = false;
    bool mDisposed = false;  // set by every dispose, also the one that ends `Finish`
    Weak<ProcessQueue> mQueue;

private:
    uint32_t mTimingNumber = 0;  // pairs the step's marks in the timing log; 0 while it is off or not running
};

}  // namespace tl
