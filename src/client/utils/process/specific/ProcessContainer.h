#pragma once

#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A step whose real work is an inner node chosen while it runs: the enter callback does the step's immediate work
/// and sets the node that completes it. The inner node gets no frame calls from here.
class ProcessContainer : public BaseEnqueableProcess {
public:
    using EnterCallback = Callback<void(Ref<ProcessContainer>)>;

    explicit ProcessContainer(EnterCallback enterCallback = nullptr, std::string loadingId = {});

    /// Makes `node` the inner node; the last call wins.
    void SetNode(const Ref<BaseEnqueableProcess>& node);

    std::string toString() const override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onInnerFinished();

    EnterCallback mEnterCallback;
    Ref<BaseEnqueableProcess> mNode;
};

}  // namespace tl
