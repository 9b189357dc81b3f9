#pragma once

#include <string>

#include "base/Callback.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameInstanceAggregate;
class GameJoinerFlow;

/// A preparation step that joins and enters a room through the room flow; a failure goes to the caller, which
/// is expected to leave the scene.
class ProcessGameJoiner : public BaseEnqueableProcess {
public:
    ProcessGameJoiner(Ref<GameInstanceAggregate> aggregate, Callback<void()> failCallback,
                      Callback<void()> successCallback = nullptr, std::string loadingId = {});
    std::string toString() const override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void OnSuccess();
    void OnFailure();
    void DropFlow();

    Ref<GameJoinerFlow> mFlow;
    Callback<void()> mFail;
    Callback<void()> mSuccess;
};

}  // namespace tl
