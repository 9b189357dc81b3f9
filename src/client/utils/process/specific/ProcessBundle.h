#pragma once

#include <cstdint>
#include <vector>

#include "base/CustomSignal.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A parallel group: runs every node registered before it ran, and finishes when they all have.
class ProcessBundle : public BaseEnqueableProcess {
public:
    ProcessBundle() = default;

    /// Appends a node; returns the group, so that registrations chain.
    Ref<ProcessBundle> Register(const Ref<BaseEnqueableProcess>& node);
    /// How many nodes it runs.
    int32_t nodeCount() const { return static_cast<int32_t>(mNodes.size()); }
    /// Dispatched as each of its nodes finishes while others still run, so that a queue that counts its steps can
    /// count each node of the group as one, the group's own end counting the last; taken from the signal pool on
    /// first access.
    const Ref<CustomSignal<>>& nodeDone();

    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onNodeFinished();

    std::vector<Ref<BaseEnqueableProcess>> mNodes;
    Ref<CustomSignal<>> mNodeDone;
    int32_t mTotal = 0;
    int32_t mFinished = 0;
};

}  // namespace tl
