#include "client/online/connections/sfs/requests/QueuedRequestExchange.h"

#include "client/utils/errors/ServerError.h"

namespace tl {

void QueuedRequestExchange::FillParams(WireObject& params, const Value& args) {
    Value state = FillSend(params, args);
    // Only sends that wait for an answer are kept: a send-only call never gets one.
    if (exchange()) {
        mWaiting.push_back({std::move(state), latestCallback(), latestErrorCallback()});
    }
}

bool QueuedRequestExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && !mWaiting.empty() &&
           IsReplyOf(params, mWaiting.front().state);
}

bool QueuedRequestExchange::IsReplyOf(const WireObject&, const Value&) const {
    return true;
}

void QueuedRequestExchange::Apply(const std::string&, const WireObject& params) {
    if (mWaiting.empty()) {
        return;
    }
    Ref<QueuedRequestExchange> self(this);
    WaitingSend send = std::move(mWaiting.front());
    mWaiting.pop_front();
    Value value = ProcessReply(params, send.state);
    if (send.callback) {
        send.callback(value);
    }
}

void QueuedRequestExchange::HandleException(const Ref<ServerError>& error) {
    if (mWaiting.empty()) {
        return;
    }
    Ref<QueuedRequestExchange> self(this);
    WaitingSend send = std::move(mWaiting.front());
    mWaiting.pop_front();
    if (send.errorCallback) {
        send.errorCallback(error);
    }
}

void QueuedRequestExchange::FailUnanswered(const Ref<ServerError>& error) {
    Ref<QueuedRequestExchange> self(this);
    // Only the sends that wait now: a send made from a failure's callback waits for an answer of its own.
    for (size_t waiting = mWaiting.size(); waiting > 0 && !mWaiting.empty(); --waiting) {
        HandleException(error);
    }
}

void QueuedRequestExchange::ForgetLatestSend() {
    if (exchange() && !mWaiting.empty()) {
        mWaiting.pop_back();
    }
}

void QueuedRequestExchange::Dispose() {
    mWaiting.clear();
    BaseRequestExchange::Dispose();
}

}  // namespace tl
