#pragma once

#include <string>

#include "client/managers/resources/loader/ILoader.h"

namespace tl {

class CustomURLLoader;

/// The download-and-store loader of installed editions: fetches a content file whose local copy must be renewed,
/// stores the copy under the etag read at construction, and hands over (reference path, bytes).
class ExternalFileLoader final : public ILoader {
public:
    ExternalFileLoader(std::string id, std::string referencePath, std::string localStoragePath,
                       std::string externalPath, const LoadedCallback& loadComplete, const ErrorCallback& loadError);

    void SetContentPath(const std::string&) override {}
    void Start() override;
    /// Reports nothing more; a write already under way still lands.
    void Stop() override;
    void Unload() override { Stop(); }
    int64_t loadedBytes() const override { return static_cast<int64_t>(mStored.size()); }

    bool loading() const { return mLoading; }

private:
    void OnDownloaded(const std::string& url, const Value& data);
    void OnStored();
    void Fail();

    std::string mId;
    std::string mReferencePath;
    std::string mLocalStoragePath;
    std::string mExternalPath;
    LoadedCallback mOnLoaded;
    ErrorCallback mOnError;
    int32_t mExpectedSize = 0;
    std::string mExpectedEtag;
    Bytes mStored;
    bool mLoading = true;
    Ref<CustomURLLoader> mDownload;
};

}  // namespace tl
