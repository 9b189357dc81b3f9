#pragma once

#include "client/app/state/Context3DHandler.h"
#include "client/online/connections/sfs/requests/BaseRequestExchange.h"

namespace tl {

class ContentGroup;
class CustomURLLoader;
class UserContentValueObject;

/// A detail request whose reply may leave the creation incomplete: it downloads the creation's content blob,
/// lets the blob reader fill the record, waits until the GPU context is ready and only then reports the record.
/// A deleted or incompatible creation, or a blob that cannot be had, ends in the error callback alone.
class BaseUserContentRequestExchange : public BaseRequestExchange, public IContext3DListener {
public:
    bool exchange() const override { return true; }
    bool autoRemove() const override { return true; }
    void Apply(const std::string& command, const WireObject& params) override;
    void OnContext3DReady() override;
    void Dispose() override;
    /// Also while the blob of an answered send loads or its record waits for the GPU context.
    bool awaitsAnswer() const override { return BaseRequestExchange::awaitsAnswer() || mResult || mLoader; }
    void FailUnanswered(const Ref<ServerError>& error) override;
    /// The completed record, handed to the success callback.
    Value ProcessResponse(const WireObject& reply) final;

protected:
    /// The record of the reply; null when the reply names no creation of the kind.
    virtual Ref<UserContentValueObject> ParseReply(const WireObject& reply) = 0;
    /// The group named in the error text when the blob cannot be had.
    virtual Ref<ContentGroup> contentGroup() const = 0;

private:
    void CopyOwnItemSelector();
    void DownloadBlob();
    void OnBlobLoaded(const std::string& name, const Value& data);
    void OnBlobFailed();
    void Fail(const Ref<ServerError>& error);
    /// Stops the blob's download and the wait for the GPU context, and forgets the record.
    void StopCompleting();

    Ref<UserContentValueObject> mResult;
    Ref<UserContentValueObject> mReporting;  // while the success callback is being called
    Ref<CustomURLLoader> mLoader;
};

}  // namespace tl
