#include "client/utils/process/specific/ProcessCommandCall.h"

#include <utility>

#include "client/online/connections/sfs/SFSConnection.h"

namespace tl {

ProcessCommandCall::ProcessCommandCall(std::string loadingId, Ref<SFSConnection> connection, std::string command,
                                       Callback<void(const Ref<ServerError>&)> fail, Value params)
    : BaseEnqueableProcess(std::move(loadingId)), mConnection(std::move(connection)), mCommand(std::move(command)),
      mFail(std::move(fail)), mParams(std::move(params)) {}

void ProcessCommandCall::onExecute() {
    Ref<SFSConnection> connection = mConnection;
    if (!connection) {
        return;  // like a request on a connection that is not connected: dropped, and the step waits
    }
    Weak<ProcessCommandCall> weak(Ref<ProcessCommandCall>(this));
    ExchangeErrorCallback fail;
    if (mFail) {
        fail = ExchangeErrorCallback([weak](const Ref<ServerError>& error) {
            if (Ref<ProcessCommandCall> node = weak.lock()) {
                node->onFailure(error);
            }
        });
    }
    connection->SendExchange(mCommand, Callback<void(const Value&)>([weak] {
                                 if (Ref<ProcessCommandCall> node = weak.lock()) {
                                     node->onReply();
                                 }
                             }),
                             fail, mParams);
}

void ProcessCommandCall::onReply() {
    // A reply after the step finished or was disposed has no callback to reach.
    if (mFinishCallback) {
        Finish();
    }
}

void ProcessCommandCall::onFailure(const Ref<ServerError>& error) {
    // Nor has a failure: a lost connection fails its unanswered requests after its queue may have gone with the scene.
    if (Callback<void(const Ref<ServerError>&)> fail = mFail) {
        fail(error);
    }
}

void ProcessCommandCall::dispose() {
    BaseEnqueableProcess::dispose();
    mConnection = nullptr;
    mFail = nullptr;
}

}  // namespace tl
