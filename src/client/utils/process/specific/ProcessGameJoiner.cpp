/*
 * Wraps a room-joining flow as a queue step: the flow is built with the step, started on
 * execution, and reports back through weakly bound callbacks. Success runs the caller's function,
 * releases the flow and finishes the step; failure runs the other function and releases the flow,
 * leaving the step unfinished.
 */
#include "client/utils/process/specific/ProcessGameJoiner.h"

#include "client/online/game/GameJoinerFlow.h"

namespace tl {

ProcessGameJoiner::ProcessGameJoiner(Ref<GameInstanceAggregate> aggregate, Callback<void()> failCallback,
                                     Callback<void()> successCallback, std::string loadingId)
    : BaseEnqueableProcess(std::move(loadingId)), mFail(std::move(failCallback)), mSuccess(std::move(successCallback)) {
    Weak<ProcessGameJoiner> weak(Ref<ProcessGameJoiner>(this));
    mFlow = New<GameJoinerFlow>(std::move(aggregate), nullptr, Callback<void()>([weak] {
                                    if (Ref<ProcessGameJoiner> node = weak.lock()) {
                                        node->OnSuccess();
                                    }
                                }),
                                Callback<void()>([weak] {
                                    if (Ref<ProcessGameJoiner> node = weak.lock()) {
                                        node->OnFailure();
                                    }
                                }));
}

std::string ProcessGameJoiner::toString() const {
    return "ProcessGameJoiner Node - " + loadingMessageId();
}

void ProcessGameJoiner::onExecute() {
    // Empty once an outcome or a disposal has dropped the flow; execution then starts nothing.
    if (Ref<GameJoinerFlow> flow = mFlow) {
        flow->Start();
    }
}

void ProcessGameJoiner::OnSuccess() {
    Ref<ProcessGameJoiner> self(this);
    // Taken out before the call, so that a repeated report does not call it again, and a disposal
    // from inside the function does not destroy it while it runs.
    Callback<void()> success = std::exchange(mSuccess, nullptr);
    if (success) {
        success();
    }
    DropFlow();
    Finish();
}

void ProcessGameJoiner::OnFailure() {
    Ref<ProcessGameJoiner> self(this);
    Callback<void()> fail = std::exchange(mFail, nullptr);
    if (fail) {
        fail();
    }
    DropFlow();
}

// Clears both functions before disposing the flow, so that a report made during the disposal
// reaches no caller. May run twice, as when dispose follows an outcome: the second exchange yields
// null and nothing more happens.
void ProcessGameJoiner::DropFlow() {
    mFail = nullptr;
    mSuccess = nullptr;
    if (Ref<GameJoinerFlow> flow = std::exchange(mFlow, nullptr)) {
        flow->Dispose();
    }
}

void ProcessGameJoiner::dispose() {
    DropFlow();
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
