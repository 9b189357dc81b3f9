#pragma once

#include <deque>

#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

/// A request of which one object serves every send of its command, and which keeps each send's state and
/// callbacks until its own reply. Replies come back in the order of the sends on the one connection, so the
/// oldest waiting send takes the next reply or error return: a second send before the first reply no longer
/// takes over the first one's record and callbacks.
class QueuedRequestExchange : public BaseRequestExchange {
public:
    void FillParams(WireObject& params, const Value& args) final;
    void Apply(const std::string& command, const WireObject& params) override;
    void HandleException(const Ref<ServerError>& error) override;
    void Dispose() override;
    bool awaitsAnswer() const override { return !mWaiting.empty(); }
    /// Ends the wait of each waiting send, oldest first.
    void FailUnanswered(const Ref<ServerError>& error) override;
    void ForgetLatestSend() override;

    /// Sends that wait for their reply.
    size_t waitingCount() const { return mWaiting.size(); }

protected:
    /// Writes the keys of one send and returns what its reply needs of it (the record sent, an id ...).
    virtual Value FillSend(WireObject& params, const Value& args) = 0;
    /// The value handed to the send's callback; the state is what `FillSend` returned for that send.
    virtual Value ProcessReply(const WireObject& reply, const Value& state) = 0;
    /// Whether a reply of the command belongs to the oldest waiting send; by default every reply does.
    virtual bool IsReplyOf(const WireObject& reply, const Value& state) const;

private:
    struct WaitingSend {
        Value state;
        ExchangeCallback callback;
        ExchangeErrorCallback errorCallback;
    };

    bool ValidateCommand(const std::string& command, const WireObject& params) final;

    std::deque<WaitingSend> mWaiting;
};

}  // namespace tl
