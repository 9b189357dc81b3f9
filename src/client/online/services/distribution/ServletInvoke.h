#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class HttpTransfer;
class ServerError;
struct HttpFailure;
struct HttpResponse;

/// One call of a servlet of the game backend: built with its base address and path, given text parameters,
/// executed once, retried when its kind asks for it, and disposed when it has answered.
///
/// The address is fixed in the constructor (base + "/" + path + "?v=" + device time + "&"), so every attempt of
/// one request goes to the same address. The reply reaches the success callback as a text `Value`, or as bytes
/// when the content type is "application/octet-stream".
class ServletInvoke : public virtual Object, public IDisposable {
public:
    using SuccessCallback = Callback<void(const Value&)>;
    using ErrorCallback = Callback<void(const Ref<ServerError>&)>;

    static constexpr std::string_view CONTENT_TYPE_JSON = "application/json";
    static constexpr std::string_view CONTENT_TYPE_BINARY = "application/octet-stream";
    /// Replies above this are refused: the largest servlet reply, the catalogue bundle, is far smaller.
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024 * 1024;

    ServletInvoke(std::string baseAddress, std::string servletPath, std::string contentType, int32_t idleTimeoutMs = 0,
                  int32_t retryCount = 0);
    ~ServletInvoke() override;

    const std::string& GetUrl() const { return mUrl; }
    virtual std::string GetHttpMethod() const { return "GET"; }
    void AddParameter(const std::string& name, const std::string& value);
    void Execute(const SuccessCallback& success, const ErrorCallback& error);
    /// Asked on every failed attempt; the base never retries.
    virtual bool ShouldRetryOnFail(int32_t statusCode, std::string_view body) const;
    /// Cancels: neither callback is called afterwards.
    void Stop();
    void Dispose() override;

    const std::string& servletPath() const { return mServletPath; }

private:
    void StartAttempt();
    void OnResponse(const HttpResponse& response);
    void OnTransferFailure(const HttpFailure& failure);
    void OnMissingBaseAddress();
    void Fail(int32_t code, std::string_view body);
    std::string QueryOfParameters() const;
    bool IsBinary() const { return mContentType == CONTENT_TYPE_BINARY; }

    std::string mBaseAddress;
    std::string mServletPath;
    std::string mContentType;
    int32_t mIdleTimeoutMs = 0;
    Ref<HttpTransfer> mTransfer;
    std::map<std::string, std::string> mParameters;
    bool mHasParameters = false;
    SuccessCallback mSuccess;
    ErrorCallback mError;
    std::string mUrl;
    int32_t mRetryCount = 0;
    int32_t mExtraAttempts = 0;
    bool mStarted = false;
    bool mDisposed = false;
};

/// A servlet call with a JSON text reply. Its base address: the one given, else the region of the country,
/// else the client's built-in backend address. Only the server-node servlet retries, whatever the failure.
class ServletInvokeJSON : public ServletInvoke {
public:
    static constexpr std::string_view SERVER_INFO = "clusterstat/serverinfo";

    ServletInvokeJSON(const std::string& servletPath, const std::string& country, const std::string& baseAddress = "",
                      int32_t idleTimeoutMs = 0, int32_t retryCount = 0);
    bool ShouldRetryOnFail(int32_t statusCode, std::string_view body) const override;

private:
    static std::string BaseAddressFor(const std::string& country, const std::string& baseAddress);
};

/// A servlet call with a byte reply, to the region of the country; no retries.
class ServletInvokeBinary : public ServletInvoke {
public:
    ServletInvokeBinary(const std::string& servletPath, const std::string& country);
};

}  // namespace tl
