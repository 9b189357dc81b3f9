#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"
#include "client/online/connections/sfs/requests/IExtensionReceive.h"

namespace tl {

class ExtensionRequestCustom;
class MultiplayerClient;

/// The value that a request hands its callback: null when the reply carries nothing that the caller reads.
using ExchangeCallback = Callback<void(const Value&)>;
using ExchangeErrorCallback = Callback<void(const Ref<ServerError>&)>;
using EnqueueableCallback = Callback<void(const Ref<ExtensionRequestCustom>&)>;

/// The base of every request of the multiplayer protocol: it fills its keys for one send, says how it is sent,
/// and turns its reply or error return into the callbacks of the latest send. A subclass overrides what differs
/// from these defaults.
class BaseRequestExchange : public IExtensionReceive, public IExtensionExceptionHandler {
public:
    BaseRequestExchange();

    /// Builds the request for one send: the callbacks replace those of an earlier send and the parameter object
    /// is filled afresh, so nothing of a send that was dropped leaks into the next.
    Ref<ExtensionRequestCustom> GetRequest(const Ref<MultiplayerClient>& client, std::optional<int32_t> room,
                                           const Value& args, EnqueueableCallback enqueueable,
                                           ExchangeCallback callback, ExchangeErrorCallback errorCallback);

    /// Writes the request's keys from the send's arguments (null for the sends without arguments).
    virtual void FillParams(WireObject& params, const Value& args);
    /// Bytes of the parameter object's binary form.
    virtual size_t getSize() const;
    bool ValidateCommand(const std::string& command, const WireObject& params) override;
    void Apply(const std::string& command, const WireObject& params) override;
    /// The value handed to the callback; null calls it without one.
    virtual Value ProcessResponse(const WireObject& reply);

    virtual std::optional<std::string> command() const { return std::nullopt; }
    virtual std::optional<std::string> returnCommand() const { return command(); }
    virtual bool sendToRoom() const { return false; }
    bool autoRemove() const override { return false; }
    virtual bool exchange() const { return false; }
    virtual bool useUDP() const { return false; }
    virtual bool isEnqueueable() const { return false; }
    bool nonDisposable() const override { return false; }
    virtual bool isDelayed() const { return false; }
    virtual std::string ToString() const { return "BaseRequestExchange"; }

    void HandleException(const Ref<ServerError>& error) override;
    virtual void Dispose();

    /// Whether a send waits for its reply or error return, or for what its reply set going.
    virtual bool awaitsAnswer() const { return mAwaitingAnswer; }
    /// The receive handler has handed this request a reply or an error return.
    void markAnswered() { mAwaitingAnswer = false; }
    /// Ends the wait of every send that waits, as an error return with this error would: the connection that owed
    /// the answers has gone. Nothing happens when none waits.
    virtual void FailUnanswered(const Ref<ServerError>& error);
    /// The connection dropped the latest send unsent after it was filled: it waits for nothing.
    virtual void ForgetLatestSend() { mAwaitingAnswer = false; }

    /// The parameter object that the latest fill wrote; the connection empties it after each send.
    WireObject& params() { return *mParams; }

protected:
    const Ref<MultiplayerClient>& client() const { return mClient; }
    /// The callbacks of the send being filled, for a request that keeps each send's callbacks itself.
    const ExchangeCallback& latestCallback() const { return mCallback; }
    const ExchangeErrorCallback& latestErrorCallback() const { return mErrorCallback; }

private:
    EnqueueableCallback mEnqueueable;
    ExchangeCallback mCallback;
    ExchangeErrorCallback mErrorCallback;
    Ref<MultiplayerClient> mClient;
    Ref<ExtensionRequestCustom> mRequest;
    std::shared_ptr<WireObject> mParams;
    bool mAwaitingAnswer = false;
};

}  // namespace tl
