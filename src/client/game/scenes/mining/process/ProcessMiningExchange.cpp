/*
 * Sends one command without parameters over the mining room's connection and finishes when the
 * answer or an error arrives. The process counts as running while it has its finish callback,
 * which both handlers check before and after calling out. The two classes at the end only choose
 * the command and the callbacks.
 */
#include "client/game/scenes/mining/process/ProcessMiningExchange.h"

#include <utility>

#include "client/game/scenes/mining/MiningScene.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/utils/errors/ServerError.h"

namespace tl {

ProcessMiningExchange::ProcessMiningExchange(std::string loadingId, std::string command,
                                             Callback<void(const Value&)> onReply,
                                             Callback<void(const Ref<ServerError>&)> onError)
    : BaseEnqueableProcess(std::move(loadingId)), mCommand(std::move(command)), mReply(std::move(onReply)),
      mError(std::move(onError)) {}

void ProcessMiningExchange::onExecute() {
    const Ref<SFSGameConnection> connection =
        ConnectionController::GetInstance()->GetConnectionFor(MiningScene::GAME_MODE);
    // Fails at once through the same path as a server error, so the error callback runs and the
    // process still finishes.
    if (!connection) {
        // Without a room there is nothing to wait for.
        onFailure(ServerError::GameNotFound);
        return;
    }
    // The connection's callbacks hold the process weakly, so a reply that comes after its release
    // is dropped.
    Weak<ProcessMiningExchange> weak(Ref<ProcessMiningExchange>(this));
    connection->SendExchangeNoParams(mCommand, Callback<void(const Value&)>([weak](const Value& reply) {
                                         if (Ref<ProcessMiningExchange> node = weak.lock()) {
                                             node->onAnswer(reply);
                                         }
                                     }),
                                     Callback<void(const Ref<ServerError>&)>([weak](const Ref<ServerError>& error) {
                                         if (Ref<ProcessMiningExchange> node = weak.lock()) {
                                             node->onFailure(error);
                                         }
                                     }));
}

void ProcessMiningExchange::onAnswer(const Value& reply) {
    if (!mFinishCallback) {
        return;
    }
    // Taken out of the member before the call, so it runs at most once and stays valid even if it
    // disposes of the process, which clears mReply.
    if (Callback<void(const Value&)> reached = std::exchange(mReply, nullptr)) {
        reached(reply);
    }
    // Checked again because the callback may have ended or disposed of the process, and Finish
    // must not run then.
    if (mFinishCallback) {
        Finish();
    }
}

void ProcessMiningExchange::onFailure(const Ref<ServerError>& error) {
    if (!mFinishCallback) {
        return;
    }
    // A failed exchange can no longer deliver a reply, so what that callback holds is released
    // before the error is reported.
    mReply = nullptr;
    if (Callback<void(const Ref<ServerError>&)> failed = std::exchange(mError, nullptr)) {
        failed(error);
    }
    if (mFinishCallback) {
        Finish();
    }
}

// Releases both callbacks with whatever they capture, after the base has been disposed of.
void ProcessMiningExchange::dispose() {
    BaseEnqueableProcess::dispose();
    mReply = nullptr;
    mError = nullptr;
}

ProcessGetMiningData::ProcessGetMiningData(Callback<void(const Value&)> onRecord,
                                           Callback<void(const Ref<ServerError>&)> onError, std::string loadingId)
    : ProcessMiningExchange(std::move(loadingId), SFSCommand::MINING_GET_LAYERS, std::move(onRecord),
                            std::move(onError)) {}

// Takes no error callback: a failure here finishes the process without telling the caller.
ProcessGetLavaState::ProcessGetLavaState(Callback<void(const Value&)> onLavaState, std::string loadingId)
    : ProcessMiningExchange(std::move(loadingId), SFSCommand::MINING_GET_LAVA_STATE, std::move(onLavaState), nullptr) {}

}  // namespace tl
