/*
 * Issues one GET and turns its outcome into at most one callback. Start hands the request to
 * HttpTransfer, whose answer enters through OnResponse or OnFailure; a bad status, a size mismatch
 * and a failed transfer all end in Fail. Success and Fail both empty the two stored callbacks
 * before calling one, so a callback that calls back into the loader cannot trigger a second
 * report.
 */
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"

#include <utility>

#include "base/Log.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/utils/storage/ContentStorage.h"
#include "platform/net/HttpTransfer.h"

namespace tl {

CustomURLLoader::CustomURLLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded,
                                 const ErrorCallback& onError, bool binary, bool checkSize)
    : mFileName(std::move(fileName)), mUrl(std::move(url)), mOnLoaded(onLoaded), mOnError(onError), mBinary(binary) {
    // Looked up through mUrl because url has already been moved from. For text loads, or with
    // checkSize off, mExpectedSize stays 0, which disables the comparison in OnResponse.
    if (binary && checkSize) {
        mExpectedSize = ContentStorage::GetSize(ContentStorage::CleanURL(mUrl));
    }
}

CustomURLLoader::~CustomURLLoader() = default;

void CustomURLLoader::Start() {
    HttpRequest request;
    request.url = mUrl;
    request.noCache = mNoCache;
    mTransfer = HttpTransfer::Start(std::move(request), Bind(this, &CustomURLLoader::OnResponse),
                                    Bind(this, &CustomURLLoader::OnFailure));
}

void CustomURLLoader::OnResponse(const HttpResponse& response) {
    mTransfer = nullptr;
    if (!response.isSuccess()) {
        Fail();
        return;
    }
    mLoadedBytes = static_cast<int64_t>(response.body.size());
    // With 5000 bytes listed, a body of 4800 alerts the player and fails; a listed size of 0 or an
    // empty body skips the comparison.
    if (mBinary && mExpectedSize != 0 && mLoadedBytes != 0 && mLoadedBytes != mExpectedSize) {
        LogWarn("{}: {} bytes arrived where the versioning data lists {}", mFileName, mLoadedBytes, mExpectedSize);
        NativeDialogController::ShowAlert(SIZE_ALERT_TITLE, SIZE_ALERT_MESSAGE);
        Fail();
        return;
    }
    // The callback may drop the last outside reference to this loader; self keeps it alive until
    // the method returns.
    Ref<CustomURLLoader> self(this);
    mLoading = false;
    LoadedCallback onLoaded = std::exchange(mOnLoaded, nullptr);
    mOnError = nullptr;
    if (onLoaded) {
        onLoaded(mUrl, mBinary ? Value(Bytes(response.body)) : Value(std::string(response.text())));
    }
}

void CustomURLLoader::OnFailure(const HttpFailure&) {
    mTransfer = nullptr;
    Fail();
}

void CustomURLLoader::Fail() {
    Ref<CustomURLLoader> self(this);
    mLoading = false;
    ErrorCallback onError = std::exchange(mOnError, nullptr);
    mOnLoaded = nullptr;
    if (onError) {
        onError();
    }
}

void CustomURLLoader::Stop() {
    mLoading = false;
    mOnLoaded = nullptr;
    mOnError = nullptr;
    // The callbacks are already empty here, so nothing that disposing the transfer sets off can
    // reach the caller.
    if (mTransfer) {
        mTransfer->Dispose();
        mTransfer = nullptr;
    }
}

}  // namespace tl
