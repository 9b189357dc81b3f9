/*
 * Completes a creation record in stages before reporting it. Apply parses the reply into mResult
 * and, if the record is not fully loaded, downloads its blob; both routes then register for the
 * GPU context, and OnContext3DReady makes the final checks and reports through the base class.
 * mResult and mLoader mark the stage reached and also keep awaitsAnswer() true, so each exit
 * clears them before a callback runs.
 */
#include "client/online/connections/sfs/requests/BaseUserContentRequestExchange.h"

#include "base/Log.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/services/blob/BlobContent.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

void BaseUserContentRequestExchange::Apply(const std::string&, const WireObject& params) {
    Ref<BaseUserContentRequestExchange> self(this);
    // A request kept for its command may be answered again while an earlier blob still loads: that download
    // must not fill the newer record.
    if (Ref<CustomURLLoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Stop();
    }
    mResult = ParseReply(params);
    if (!mResult) {
        Fail(ServerError::ContentNotFound->CloneWithContentGroup(contentGroup()));
        return;
    }
    CopyOwnItemSelector();
    if (!mResult->IsFullyLoaded()) {
        DownloadBlob();
        return;
    }
    ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
}

void BaseUserContentRequestExchange::CopyOwnItemSelector() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Only the player's own creation is filled in, and only when the reply brought no selector
    // data; data from the reply is never overwritten.
    if (!user || mResult->OwnerId != user->ActorId || !mResult->ItemSelectorData.empty()) {
        return;
    }
    if (Ref<UserContentValueObject> stored = user->Content->GetContentEquals(mResult);
        stored && !stored->ItemSelectorData.empty()) {
        mResult->ItemSelectorData = stored->ItemSelectorData;
    }
}

void BaseUserContentRequestExchange::DownloadBlob() {
    std::optional<BlobContent> blob = BlobContent::FromContent(mResult);
    // Without a blob address no loader exists, so the failure handler is called directly and the
    // caller still gets its error.
    if (!blob) {
        OnBlobFailed();
        return;
    }
    mLoader = New<CustomURLLoader>(blob->toString(), blob->toString(),
                                   Bind(this, &BaseUserContentRequestExchange::OnBlobLoaded),
                                   Bind(this, &BaseUserContentRequestExchange::OnBlobFailed), true, false);
    mLoader->Start();
}

void BaseUserContentRequestExchange::OnBlobLoaded(const std::string&, const Value& data) {
    Ref<BaseUserContentRequestExchange> self(this);
    // The finished loader is released first, because a set mLoader counts as still waiting.
    mLoader = nullptr;
    if (!mResult) {
        return;
    }
    // An unreadable blob is only logged: the record goes on to the checks in OnContext3DReady,
    // which decide whether it is reported.
    if (Result<bool> read = ContentBlobParser::Parse(mResult, data.asBytes()); !read) {
        LogWarn("the blob of content {} does not read: {}", mResult->ContentId, read.error());
    }
    ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
}

void BaseUserContentRequestExchange::OnBlobFailed() {
    mLoader = nullptr;
    // With no record left there is nothing to report, so no error goes out for a request already
    // stopped.
    if (mResult) {
        Fail(ServerError::ContentNotFound->CloneWithContentGroup(contentGroup()));
    }
}

void BaseUserContentRequestExchange::OnContext3DReady() {
    Ref<BaseUserContentRequestExchange> self(this);
    // Taking the record out of the field makes a repeated call return early, and leaves mResult
    // free for a send started from a callback.
    Ref<UserContentValueObject> result = std::exchange(mResult, nullptr);
    if (!result) {
        return;
    }
    // Runs before the checks below, so deleted and incompatible records reach the cache updater
    // too.
    UserContentCacheUpdater::UpdateUserContentValueObject(result);
    if (result->Deleted) {
        Fail(ServerError::ContentNotFound->CloneWithContent(result));
        return;
    }
    if (!result->IsContentCompatible()) {
        Fail(ServerError::ContentNotCompatible->CloneWithContent(result));
        return;
    }
    mReporting = result;
    // The empty arguments are enough: the base only passes the parameters to ProcessResponse,
    // which here ignores them and returns mReporting.
    BaseRequestExchange::Apply(std::string(), WireObject());
    mReporting = nullptr;
}

Value BaseUserContentRequestExchange::ProcessResponse(const WireObject&) {
    return Value(mReporting);
}

void BaseUserContentRequestExchange::Fail(const Ref<ServerError>& error) {
    mResult = nullptr;
    HandleException(error);
}

void BaseUserContentRequestExchange::FailUnanswered(const Ref<ServerError>& error) {
    if (!awaitsAnswer()) {
        return;
    }
    // All waiting state is cleared before the error callback runs. In the reverse order, a send
    // started by that callback would lose its own download and waiting flag to this cleanup.
    StopCompleting();
    markAnswered();
    HandleException(error);
}

void BaseUserContentRequestExchange::Dispose() {
    StopCompleting();
    BaseRequestExchange::Dispose();
}

void BaseUserContentRequestExchange::StopCompleting() {
    // The context handler may be null here, for which the unregistering is skipped; the download
    // is still stopped and the record dropped.
    if (ApplicationStateHandler::context) {
        ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
    if (Ref<CustomURLLoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Stop();
    }
    mResult = nullptr;
}

}  // namespace tl
