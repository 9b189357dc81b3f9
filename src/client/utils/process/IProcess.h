#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class IProcess;
class ProcessQueue;

/// Told once, with the node, when a process node has finished.
using ProcessFinishCallback = Callback<void(Ref<IProcess>)>;
/// A background job's owner hears (job, success) from its runner queue.
using ProcessPointerCallback = Callback<void(Ref<IProcess>, bool)>;

/// One step of long or asynchronous work: run by a `ProcessQueue`, a group node, or the job runner.
class IProcess : public virtual Object {
public:
    /// Starts the node; `callback` is called once, with the node, when it has finished. `queue` is the queue that
    /// runs it, or null when another node runs it.
    virtual void execute(const ProcessFinishCallback& callback, const Ref<ProcessQueue>& queue = nullptr) = 0;
    /// From 0 to 1.
    virtual double progress() const = 0;
    /// The owner of a background job; null for queue nodes.
    virtual Ref<Object> pointer() const = 0;
    /// The owner's completion function of a background job; null for queue nodes.
    virtual ProcessPointerCallback pointerCallback() const = 0;
    /// A label for logs.
    virtual std::string toString() const = 0;
    /// The localisation key shown under the loading bar while the node runs; empty for none.
    virtual std::string loadingMessageId() const = 0;
    /// Releases the node; harmless when repeated.
    virtual void dispose() = 0;
    /// Per-frame calls in milliseconds, forwarded only by whoever runs the node.
    virtual void Update(double time, double deltaTime) = 0;
    virtual void LateUpdate(double time, double deltaTime) = 0;
};

}  // namespace tl
