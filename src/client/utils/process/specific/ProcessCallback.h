#pragma once

#include <string>

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

/// A step that calls a function and finishes right after it returns.
class ProcessCallback : public BaseEnqueableProcess {
public:
    explicit ProcessCallback(Callback<void()> callback, std::string loadingId = {});

    std::string toString() const override { return describe("Callback Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    Callback<void()> mCallback;
};

}  // namespace tl
