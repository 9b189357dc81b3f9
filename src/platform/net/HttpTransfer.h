#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/SocketWait.h"

namespace tl {

/// One HTTP transfer in flight. It runs between frames: `PollPlatformIo` moves it on and calls its callbacks on
/// the main thread, never inside `Start`.
///
/// Exactly one callback runs: `onResponse` for any reply that arrived whole (also a 404 or a 500, with its body),
/// or `onFailure`. The transfer keeps itself alive while it runs, so the caller may drop its reference.
/// `Dispose` cancels: after it, neither callback runs.
class HttpTransfer final : public virtual Object, public IDisposable {
public:
    using ResponseCallback = Callback<void(const HttpResponse&)>;
    using FailureCallback = Callback<void(const HttpFailure&)>;

    static Ref<HttpTransfer> Start(HttpRequest request, ResponseCallback onResponse, FailureCallback onFailure);
    /// An "Authorization" header for every request whose address begins with `addressPrefix` and that names none
    /// of its own: the player's token for the content delivery, which serves private creations to their owner
    /// alone. An empty prefix or value sends it nowhere.
    static void SetAuthorizationFor(std::string addressPrefix, std::string authorization);

    explicit HttpTransfer(HttpRequest request, ResponseCallback onResponse, FailureCallback onFailure);
    ~HttpTransfer() override;

    void Dispose() override;
    bool isRunning() const { return mRunning; }
    const HttpRequest& request() const { return mRequest; }
    /// Bytes of the reply's body received so far.
    int64_t bytesLoaded() const { return static_cast<int64_t>(mResponse.body.size()); }

private:
    friend class HttpClient;

    HttpRequest mRequest;
    ResponseCallback mOnResponse;
    FailureCallback mOnFailure;
    HttpResponse mResponse;
    bool mRunning = false;
    bool mTooLarge = false;
    void* mHandle = nullptr;      // the library's easy handle while running
    void* mHeaderList = nullptr;  // the library's header list while running
    uint32_t mTimingNumber = 0;   // pairs the request's marks in the timing log; 0 while it is off
};

/// The HTTP side of the platform: every running `HttpTransfer`, on one non-blocking multi handle.
class HttpClient final {
public:
    /// Moves every transfer on and delivers those that ended. Called once a frame by `PollPlatformIo`.
    static void Poll();
    /// The number of transfers that have not ended.
    static int32_t runningCount();
    /// Waits up to `timeoutMs` for a running transfer's socket, or one of `others`, to have something to read or
    /// write; false at once when none runs and there are no others. The caller then polls, so that a reply that
    /// comes while the loop waits for its next frame is delivered, and the request that its callback starts sent,
    /// without waiting for that frame.
    static bool WaitForActivity(double timeoutMs, std::span<const SocketWait> others = {});

private:
    friend class HttpTransfer;
    static void Begin(const Ref<HttpTransfer>& transfer);
    static void Cancel(HttpTransfer& transfer);
    static void Finish(const Ref<HttpTransfer>& transfer, int result);
    static void Release(HttpTransfer& transfer);
    static void MarkEnded(const HttpTransfer& transfer, std::string_view event, std::string_view outcome);
    static size_t ReceiveBody(char* data, size_t size, size_t count, void* transfer);
    static size_t ReceiveHeader(char* data, size_t size, size_t count, void* transfer);
};

}  // namespace tl
