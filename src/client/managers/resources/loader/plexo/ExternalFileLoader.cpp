/*
 * Renews the local copy of a content file in two asynchronous stages, download and then store, and
 * reports success only after the second. Start fetches through an inner CustomURLLoader,
 * OnDownloaded checks the length and begins the write, and OnStored hands over the bytes kept in
 * mStored. A wrong length or a failed download goes to Fail instead. mLoading tells OnStored
 * whether anyone still waits for the result.
 */
#include "client/managers/resources/loader/plexo/ExternalFileLoader.h"

#include <utility>

#include "base/Log.h"
#include "client/managers/resources/loader/amb/CustomAMBURLLoader.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/utils/storage/ContentStorage.h"

namespace tl {

// Size and etag are looked up by mReferencePath, since the parameter has been moved from; this
// relies on that member being declared before both of them.
ExternalFileLoader::ExternalFileLoader(std::string id, std::string referencePath, std::string localStoragePath,
                                       std::string externalPath, const LoadedCallback& loadComplete,
                                       const ErrorCallback& loadError)
    : mId(std::move(id)), mReferencePath(std::move(referencePath)), mLocalStoragePath(std::move(localStoragePath)),
      mExternalPath(std::move(externalPath)), mOnLoaded(loadComplete), mOnError(loadError),
      mExpectedSize(ContentStorage::GetSize(mReferencePath)), mExpectedEtag(ContentStorage::GetETag(mReferencePath)) {}

void ExternalFileLoader::Start() {
    // The length is compared here, on the bytes themselves, so the inner load checks nothing.
    mDownload = New<CustomURLLoader>(mId, mExternalPath, Bind(this, &ExternalFileLoader::OnDownloaded),
                                     Bind(this, &ExternalFileLoader::Fail), true, false);
    mDownload->Start();
}

// The inner loader holds a reference to itself while it calls this, so clearing mDownload does not
// destroy it in mid-call.
void ExternalFileLoader::OnDownloaded(const std::string&, const Value& data) {
    mDownload = nullptr;
    const Bytes& bytes = data.asBytes();
    // The match must be exact: with 1200 listed, 1199 bytes fail and nothing is written, so a
    // truncated file never replaces the stored copy.
    if (static_cast<int64_t>(bytes.size()) != mExpectedSize) {
        LogWarn("{}: downloaded {} bytes where the versioning data lists {}", mId, bytes.size(), mExpectedSize);
        Fail();
        return;
    }
    mStored = bytes;
    ContentStorage::UpdateContentWithEtagReference(mReferencePath, mStored, mExpectedEtag,
                                                   Bind(this, &ExternalFileLoader::OnStored));
}

void ExternalFileLoader::OnStored() {
    // A copy that has just landed is no longer missing, whatever an earlier read found.
    CustomAMBURLLoader::ForgetMissing(mLocalStoragePath);
    // Stop cannot recall a write in progress, so this can run after it; the missing mark is
    // cleared all the same, but nothing is reported.
    if (!mLoading) {
        return;
    }
    Ref<ExternalFileLoader> self(this);
    mLoading = false;
    LoadedCallback onLoaded = std::exchange(mOnLoaded, nullptr);
    mOnError = nullptr;
    if (onLoaded) {
        onLoaded(mReferencePath, Value(mStored));
    }
    // loadedBytes reads mStored, so it returns 0 from here on.
    mStored.clear();
}

void ExternalFileLoader::Fail() {
    Ref<ExternalFileLoader> self(this);
    mDownload = nullptr;
    mLoading = false;
    ErrorCallback onError = std::exchange(mOnError, nullptr);
    mOnLoaded = nullptr;
    if (onError) {
        onError();
    }
}

void ExternalFileLoader::Stop() {
    mLoading = false;
    mOnLoaded = nullptr;
    mOnError = nullptr;
    // Set only while the download runs. Once OnDownloaded has cleared it there is no transfer to
    // stop, and the mLoading flag alone silences OnStored.
    if (mDownload) {
        mDownload->Stop();
        mDownload = nullptr;
    }
}

}  // namespace tl
