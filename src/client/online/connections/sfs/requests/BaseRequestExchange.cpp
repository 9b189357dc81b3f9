/*
 * Runs one request object through repeated sends. GetRequest stores the callbacks of the send and
 * refills the shared parameter object; later either Apply or HandleException hands the request to
 * the enqueue callback, where the kind allows it, and then calls the matching outcome callback.
 * Only the latest send's callbacks are kept, so a new send replaces those of one still waiting.
 */
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

#include "client/online/connections/sfs/objects/ExtensionRequestCustom.h"
#include "protocol/WireFrame.h"

namespace tl {

BaseRequestExchange::BaseRequestExchange() : mParams(std::make_shared<WireObject>()) {}

Ref<ExtensionRequestCustom> BaseRequestExchange::GetRequest(const Ref<MultiplayerClient>& client,
                                                            std::optional<int32_t> room, const Value& args,
                                                            EnqueueableCallback enqueueable, ExchangeCallback callback,
                                                            ExchangeErrorCallback errorCallback) {
    mEnqueueable = std::move(enqueueable);
    mCallback = std::move(callback);
    mErrorCallback = std::move(errorCallback);
    mClient = client;
    // Only a request whose exchange() is true counts as waiting; for others FailUnanswered does
    // nothing.
    mAwaitingAnswer = exchange();
    // Dispose drops the parameter object, so a later send needs a new one.
    if (!mParams) {
        mParams = std::make_shared<WireObject>();
    }
    mParams->clear();
    FillParams(*mParams, args);
    if (!mRequest) {
        mRequest = New<ExtensionRequestCustom>(command(), mParams, room, false);
    }
    mRequest->Init(command(), mParams, room, false);
    return mRequest;
}

void BaseRequestExchange::FillParams(WireObject&, const Value&) {}

size_t BaseRequestExchange::getSize() const {
    return mParams ? EncodeWireFrame(WireMessageKind::Extension, *mParams).size() : 0;
}

bool BaseRequestExchange::ValidateCommand(const std::string& command, const WireObject&) {
    return returnCommand() == command;
}

void BaseRequestExchange::Apply(const std::string&, const WireObject& params) {
    // Holds a reference to this request, since a callback may release the last other one.
    Ref<BaseRequestExchange> self(this);
    Value value = ProcessResponse(params);
    if (isEnqueueable() && mEnqueueable) {
        mEnqueueable(mRequest);
    }
    if (mCallback) {
        // The callback may send this request again, which overwrites mCallback while it runs; the
        // copy stays intact.
        ExchangeCallback callback = mCallback;
        callback(value);
    }
}

Value BaseRequestExchange::ProcessResponse(const WireObject&) {
    return Value();
}

void BaseRequestExchange::HandleException(const Ref<ServerError>& error) {
    Ref<BaseRequestExchange> self(this);
    if (isEnqueueable() && mEnqueueable) {
        mEnqueueable(mRequest);
    }
    if (mErrorCallback) {
        ExchangeErrorCallback errorCallback = mErrorCallback;
        errorCallback(error);
    }
}

void BaseRequestExchange::FailUnanswered(const Ref<ServerError>& error) {
    if (!awaitsAnswer()) {
        return;
    }
    // Cleared before the error callback: if that callback sends again, GetRequest sets the flag
    // anew, and clearing it afterwards would lose that wait.
    markAnswered();
    HandleException(error);
}

void BaseRequestExchange::Dispose() {
    mEnqueueable = nullptr;
    mCallback = nullptr;
    mErrorCallback = nullptr;
    mClient = nullptr;
    mParams = nullptr;
    if (mRequest) {
        mRequest->Dispose();
        mRequest = nullptr;
    }
}

}  // namespace tl
