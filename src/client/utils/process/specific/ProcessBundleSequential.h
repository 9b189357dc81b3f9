#pragma once

#include <cstdint>
#include <vector>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A sequential group: runs its nodes one after another and finishes after the last. `Reset` starts it over with
/// the set that `OnReset` registers.
class ProcessBundleSequential : public BaseEnqueableProcess {
public:
    ProcessBundleSequential() = default;

    /// Appends a node; returns the group, so that registrations chain.
    Ref<ProcessBundleSequential> Register(const Ref<BaseEnqueableProcess>& node);
    /// Disposes every node, runs `OnReset` and advances from the start.
    void Reset();

    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;
    /// Where a subclass registers a fresh set of nodes. Empty in the base.
    virtual void OnReset();

private:
    void advance();
    void disposeNodes();

    std::vector<Ref<BaseEnqueableProcess>> mNodes;
    Ref<BaseEnqueableProcess> mRunning;
    int32_t mIndex = -1;
    uint32_t mGeneration = 0;  // bumped by Reset, so that a node of the old set cannot advance the new one
};

}  // namespace tl
