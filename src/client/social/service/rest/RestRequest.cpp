/*
 * Runs one HTTP transfer per request and ends it through onResponse or onFailure, both of which
 * finish in cleanAndDispose. RequestController holds a reference from execute until then, so a
 * request outlives a caller that drops it. Callbacks are cleared as the request ends, and cleanAll
 * clears them early for everything in flight.
 */
#include "client/social/service/rest/RestRequest.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "client/social/MingleronLog.h"
#include "client/social/RestError.h"
#include "platform/Clock.h"
#include "platform/net/HttpTransfer.h"

namespace tl {
namespace {

constexpr int32_t FIRST_SUCCESS_STATUS = 200;
constexpr int32_t FIRST_FAILED_STATUS = 400;
constexpr int32_t FIRST_SERVER_ERROR = 500;
constexpr int32_t LAST_SERVER_ERROR = 599;

}  // namespace

RestRequest::RestRequest(HttpRequest urlRequest, SuccessCallback callback, ErrorCallback onError)
    : mUrlRequest(std::move(urlRequest)), mOriginalURL(mUrlRequest.url), mCallback(std::move(callback)),
      mOnError(std::move(onError)) {}

void RestRequest::execute() {
    RequestController::getInstance()->registerRequest(Ref<ICleanableRequest>(this));
    if (DEBUG_TIMING) {
        mDebugTime = Clock::ProcessMs();
    }
    // A repeated execute disposes of the transfer before it, so that one request has one transfer
    // at a time.
    cleanLoader();
    Ref<RestRequest> self(this);
    mUrlLoader = HttpTransfer::Start(
        mUrlRequest,
        HttpTransfer::ResponseCallback([self](const HttpResponse& response) { self->onResponse(response); }),
        HttpTransfer::FailureCallback([self](const HttpFailure& failure) { self->onFailure(failure); }));
}

void RestRequest::onResponse(const HttpResponse& response) {
    // Unregistering and disposing of the transfer below can drop the other references to this
    // request; this one keeps it alive to the end of the method.
    Ref<RestRequest> self(this);
    const std::string body(response.text());
    if (response.status < FIRST_SUCCESS_STATUS || response.status >= FIRST_FAILED_STATUS) {
        if (response.status >= FIRST_SERVER_ERROR) {
            logError(body);
        }
        reportError(response.status, body);
        cleanAndDispose();
        return;
    }
    if (DEBUG_TIMING) {
        std::string line = TIMING_TEMPLATE;
        line = Text::ReplaceAll(line, "{1}", mUrlRequest.url);
        line = Text::ReplaceAll(line, "{2}", std::to_string(static_cast<int64_t>(Clock::ProcessMs() - mDebugTime)));
        line = Text::ReplaceAll(line, "{3}", std::to_string(response.body.size()));
        MingleronLog::timing(line);
    }
    // cleanAndDispose empties mCallback, so a copy is taken first. The request has already left
    // the controller when the callback runs, so a cleanAll called from it does not reach this
    // request.
    const SuccessCallback callback = mCallback;
    cleanAndDispose();
    if (callback) {
        callback(body);
    }
}

void RestRequest::onFailure(const HttpFailure& failure) {
    Ref<RestRequest> self(this);
    // This only decides whether logError is called; reportError runs either way.
    const bool serverError = failure.message.find("500") != std::string::npos ||
                             (failure.status >= FIRST_SERVER_ERROR && failure.status <= LAST_SERVER_ERROR);
    if (serverError) {
        logError(failure.message);
    }
    reportError(failure.status, {});
    cleanAndDispose();
}

void RestRequest::reportError(int32_t status, const std::string& body) {
    if (!mOnError) {
        return;
    }
    const ErrorCallback onError = mOnError;
    // Both are emptied before the call, so nothing that onError sets off can run a callback of
    // this request again.
    mCallback = nullptr;
    mOnError = nullptr;
    // A status of 0 is replaced by ERROR_TIMEOUT, while 503 stays 503.
    onError(New<RestError>(status != 0 ? status : RestError::ERROR_TIMEOUT, mOriginalURL, Ref<RestRequest>(this),
                           body.empty() ? Value() : Value(body)));
}

void RestRequest::cleanRequest() {
    cleanLoader();
    mCallback = nullptr;
    mOnError = nullptr;
}

void RestRequest::logError(const std::string&) {}

void RestRequest::cleanLoader() {
    if (mUrlLoader) {
        mUrlLoader->Dispose();
        mUrlLoader = nullptr;
    }
}

void RestRequest::cleanAndDispose() {
    Ref<RestRequest> self(this);
    RequestController::getInstance()->unregister(self);
    cleanRequest();
}

const Ref<RequestController>& RequestController::getInstance() {
    // Allocated once and never deleted, so it stays usable while other statics are destroyed at
    // exit.
    static auto* instance = new Ref<RequestController>(New<RequestController>());
    return *instance;
}

void RequestController::registerRequest(const Ref<ICleanableRequest>& request) {
    if (std::find(mRequests.begin(), mRequests.end(), request) == mRequests.end()) {
        mRequests.push_back(request);
    }
}

void RequestController::unregister(const Ref<ICleanableRequest>& request) {
    std::erase(mRequests, request);
}

void RequestController::cleanAll() {
    // The list is taken over first, so a change to mRequests during the loop cannot disturb the
    // iteration.
    const std::vector<Ref<ICleanableRequest>> running = std::move(mRequests);
    mRequests.clear();
    for (const Ref<ICleanableRequest>& request : running) {
        request->cleanRequest();
    }
}

}  // namespace tl
