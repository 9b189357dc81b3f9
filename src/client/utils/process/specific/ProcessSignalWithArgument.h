#pragma once

#include <string>
#include <utility>

#include "base/CustomSignal.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A step that waits for the next dispatch of a one-argument signal (a robot's ready signal, say); the argument
/// itself is not used.
template <class Argument>
class ProcessSignalWithArgument : public BaseEnqueableProcess {
public:
    explicit ProcessSignalWithArgument(Ref<CustomSignal<Argument>> signal, std::string id = {})
        : BaseEnqueableProcess(std::move(id)), mSignal(std::move(signal)) {}

    std::string toString() const override { return describe("Signal Node - "); }

    void dispose() override {
        BaseEnqueableProcess::dispose();
        if (Ref<CustomSignal<Argument>> signal = std::exchange(mSignal, nullptr)) {
            signal->remove(Bind(this, &ProcessSignalWithArgument::onSignal));
        }
    }

protected:
    void onExecute() override {
        if (mSignal) {
            mSignal->add(Bind(this, &ProcessSignalWithArgument::onSignal));
        }
    }

private:
    void onSignal() {
        if (!mDone) {
            Finish();
        }
    }

    Ref<CustomSignal<Argument>> mSignal;
};

}  // namespace tl
