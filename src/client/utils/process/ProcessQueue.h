#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/CustomSignal.h"
#include "client/utils/process/IProcess.h"

namespace tl {

/// Runs process nodes strictly one after another, reports the mean progress and the running node's message,
/// calls its completion callback, and then (by default) disposes itself and its nodes.
class ProcessQueue : public virtual Object {
public:
    explicit ProcessQueue(bool disposeAfterFinish = true);

    /// Appends the node, also after a node put first with `RegisterAt`, also while the queue runs.
    void Register(const Ref<IProcess>& node);
    /// Puts the node in front of all others; for use before `Start`.
    void RegisterAt(const Ref<IProcess>& node);

    /// Runs the nodes from the first; the callback follows the last one.
    void Start(const Callback<void()>& callback = nullptr);
    /// `Start` whose callback receives `params` as its arguments once the run is over.
    template <class... Params>
    void Start(const Callback<void(Params...)>& callback, Params... params) {
        if (!callback) {
            Start();
            return;
        }
        Start(Callback<void()>(
            [callback, saved = std::make_tuple(std::move(params)...)]() { std::apply(callback, saved); }));
    }

    /// Forwarded to the current node only.
    void Update(double time, double deltaTime);
    void LateUpdate(double time, double deltaTime);

    /// Dispatches `processDone` when somebody listens; public so that a node running an inner queue can report each
    /// inner step to its own queue.
    void CommunicateProcessDone();

    /// Gives the signal back, disposes every node, forgets the callback; harmless when repeated.
    void Dispose();

    /// The index of the running node, which is also the number of finished nodes.
    int32_t current() const { return mCurrentIndex; }
    int32_t total() const { return mNodeCount; }
    /// The mean progress of the counted nodes, clamped to 0..1.
    double progress() const;
    bool completed() const { return mCurrentIndex >= mNodeCount; }
    /// The running node's loading key; empty when there is none.
    std::string currentMessage() const;
    /// Dispatched after every finished node; taken from the signal pool on first access.
    const Ref<CustomSignal<>>& processDone();
    bool hasProcessDone() const { return static_cast<bool>(mProcessDone); }
    bool disposed() const { return mDisposed; }

protected:
    /// Runs after the last node, before the completion callback. Empty in the base.
    virtual void OnComplete();

private:
    void advance();
    void onNodeFinished(const Ref<IProcess>& node);

    std::vector<Ref<IProcess>> mNodes;
    Ref<IProcess> mCurrentNode;
    int32_t mCurrentIndex = 0;
    int32_t mNodeCount = 0;
    Callback<void()> mCallback;
    bool mDisposeAfterFinish;
    bool mDisposed = false;
    bool mRunning = false;
    // Bumped by every Start and Dispose, so that a node of an abandoned run cannot advance a later one.
    uint32_t mRun = 0;
    Ref<CustomSignal<>> mProcessDone;
};

}  // namespace tl
