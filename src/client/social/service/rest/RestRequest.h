#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "platform/net/HttpRequest.h"

namespace tl {

class HttpTransfer;
class RestError;
struct HttpFailure;
struct HttpResponse;

/// A request in flight that can be silenced.
class ICleanableRequest : public virtual Object {
public:
    /// After it, no callback of the request runs.
    virtual void cleanRequest() = 0;
};

/// One HTTP request of the platform client with a success and an error callback. A reply with a status from 200
/// to 399 is a success and hands its body to the success callback; any other status, and a transfer that ends
/// without a reply (504), reach the error callback as a `RestError` holding the address and the body. Each
/// request ends exactly once, and its callbacks run at most once.
class RestRequest : public ICleanableRequest {
public:
    using SuccessCallback = Callback<void(const std::string&)>;
    using ErrorCallback = Callback<void(const Ref<RestError>&)>;

    /// Writes one timing line per completed request to `MingleronLog::timing`; off by default.
    static inline bool DEBUG_TIMING = false;
    static constexpr const char* TIMING_TEMPLATE = "{1} - ({2} ms) - {3} bytes";

    RestRequest(HttpRequest urlRequest, SuccessCallback callback, ErrorCallback onError);

    const std::string& getUrl() const { return mUrlRequest.url; }
    const std::string& getData() const { return mUrlRequest.body; }
    void execute();
    void cleanRequest() override;
    /// Hears the body of a server error (500 and above) before the error is reported; does nothing here.
    virtual void logError(const std::string& data);

protected:
    void cleanLoader();
    void cleanAndDispose();

private:
    void onResponse(const HttpResponse& response);
    void onFailure(const HttpFailure& failure);
    void reportError(int32_t status, const std::string& body);

    double mDebugTime = 0;
    HttpRequest mUrlRequest;
    std::string mOriginalURL;
    SuccessCallback mCallback;
    ErrorCallback mOnError;
    Ref<HttpTransfer> mUrlLoader;
};

/// The platform client's requests in flight: each is held from `execute` until it ends, so that its caller may
/// drop it.
class RequestController final : public virtual Object {
public:
    static const Ref<RequestController>& getInstance();
    void registerRequest(const Ref<ICleanableRequest>& request);
    void unregister(const Ref<ICleanableRequest>& request);
    /// Silences every request in flight; used when the platform session ends.
    void cleanAll();
    size_t count() const { return mRequests.size(); }

private:
    std::vector<Ref<ICleanableRequest>> mRequests;
};

}  // namespace tl
