#pragma once

#include <string>

#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class ServerError;
class SFSConnection;

/// A step that sends one multiplayer request on a given connection and finishes with its reply. The failure
/// function is the caller's: the step itself does not finish on a failure, and a disposed step calls neither.
class ProcessCommandCall : public BaseEnqueableProcess {
public:
    ProcessCommandCall(std::string loadingId, Ref<SFSConnection> connection, std::string command,
                       Callback<void(const Ref<ServerError>&)> fail, Value params = Value());

    std::string toString() const override { return describe("Command Call Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onReply();
    void onFailure(const Ref<ServerError>& error);

    Ref<SFSConnection> mConnection;
    std::string mCommand;
    Callback<void(const Ref<ServerError>&)> mFail;
    Value mParams;
};

}  // namespace tl
