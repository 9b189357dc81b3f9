#pragma once

#include <cstdint>
#include <string>

#include "base/GenericPool.h"
#include "client/managers/resources/loader/ILoader.h"

namespace tl {

class HttpTransfer;
struct HttpFailure;
struct HttpResponse;

/// One HTTP GET with a text or bytes answer: the loader that fetches by address, and what other parts of the
/// program use for single requests (versioning data, endpoint file, location).
///
/// Exactly one callback runs per load; a stopped loader reports nothing. A byte load of a content file that
/// the versioning data lists is compared with the listed size.
class CustomURLLoader : public ILoader, public IDisposable {
public:
    static constexpr const char* SIZE_ALERT_TITLE = "Ooops";
    static constexpr const char* SIZE_ALERT_MESSAGE = "There was a problem with the asset server...";

    CustomURLLoader(std::string fileName, std::string url, const LoadedCallback& onLoaded, const ErrorCallback& onError,
                    bool binary = false, bool checkSize = true);
    ~CustomURLLoader() override;

    void Start() override;
    /// Before `Start`: neither served from nor stored in any cache on the way.
    void doNotCache() { mNoCache = true; }
    void SetContentPath(const std::string&) override {}
    void Stop() override;
    void Unload() override { Stop(); }
    void Dispose() override { Stop(); }

    bool loading() const { return mLoading; }
    int64_t loadedBytes() const override { return mLoadedBytes; }
    const std::string& fileName() const { return mFileName; }
    const std::string& url() const { return mUrl; }

private:
    void OnResponse(const HttpResponse& response);
    void OnFailure(const HttpFailure& failure);
    void Fail();

    std::string mFileName;
    std::string mUrl;
    LoadedCallback mOnLoaded;
    ErrorCallback mOnError;
    bool mBinary = false;
    int32_t mExpectedSize = 0;
    bool mNoCache = false;
    bool mLoading = true;
    int64_t mLoadedBytes = 0;
    Ref<HttpTransfer> mTransfer;
};

}  // namespace tl
