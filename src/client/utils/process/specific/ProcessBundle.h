#pragma once

#include <cstdint>
#include <vector>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A parallel group: runs every node registered before it ran, and finishes when they all have.
class ProcessBundle : public BaseEnqueableProcess {
public:
    ProcessBundle() = default;

    /// Appends a node; returns the group, so that registrations chain.
    Ref<ProcessBundle> Register(const Ref<BaseEnqueableProcess>& node);

    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onNodeFinished();

    std::vector<Ref<BaseEnqueableProcess>> mNodes;
    int32_t mTotal = 0;
    int32_t mFinished = 0;
};

}  // namespace tl
