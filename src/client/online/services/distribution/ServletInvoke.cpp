/*
 * Runs one HTTP call to a servlet, from address to callback. Execute stores the callbacks and
 * StartAttempt sends a GET or POST; the outcome comes back through OnResponse, OnTransferFailure
 * or, without an address, OnMissingBaseAddress. Failures meet in Fail, which either starts another
 * attempt or ends the call. Both endings dispose the request before they run the caller's
 * callback, and mDisposed makes later events do nothing. The subclasses choose the address, the
 * content type and whether to retry.
 */
#include "client/online/services/distribution/ServletInvoke.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "client/app/NextFrame.h"
#include "client/config/OSConfig.h"
#include "client/online/services/host/BackendAddresses.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/utils/errors/ServerError.h"
#include "platform/net/HttpTransfer.h"

namespace tl {
namespace {

constexpr int32_t STATUS_FIRST_SUCCESS = 200;
constexpr int32_t STATUS_FIRST_FAILURE = 400;
// A transfer that failed without a status reports this code to `ShouldRetryOnFail`.
constexpr int32_t TRANSPORT_FAILURE_CODE = 0;

// Percent-encoding of a query part: letters, digits and "-_.~" stay, everything else becomes %XX.
std::string EncodeQueryPart(std::string_view text) {
    std::string encoded;
    // Works on bytes, so a UTF-8 letter of two bytes gives two escapes: "é" becomes "%C3%A9". The
    // unsigned type keeps bytes above 127 non-negative, as std::isalnum requires.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

}  // namespace

ServletInvoke::ServletInvoke(std::string baseAddress, std::string servletPath, std::string contentType,
                             int32_t idleTimeoutMs, int32_t retryCount)
    : mBaseAddress(std::move(baseAddress)), mServletPath(std::move(servletPath)), mContentType(std::move(contentType)),
      mIdleTimeoutMs(idleTimeoutMs), mRetryCount(retryCount) {
    // Reads the members, since the parameters have been moved from. The closing "&" lets
    // StartAttempt append the query directly.
    mUrl = fmt::format("{}/{}?v={}&", mBaseAddress, mServletPath, OSConfig::GetDeviceTime());
}

ServletInvoke::~ServletInvoke() = default;

void ServletInvoke::AddParameter(const std::string& name, const std::string& value) {
    // A repeated name replaces the earlier value.
    mParameters[name] = value;
    mHasParameters = true;
}

void ServletInvoke::Execute(const SuccessCallback& success, const ErrorCallback& error) {
    mSuccess = success;
    mError = error;
    StartAttempt();
}

bool ServletInvoke::ShouldRetryOnFail(int32_t, std::string_view) const {
    return false;
}

std::string ServletInvoke::QueryOfParameters() const {
    std::string query;
    // The map yields the names in sorted order: b = "1" and a = "x y" give "a=x%20y&b=1".
    for (const auto& [name, value] : mParameters) {
        if (!query.empty()) {
            query += '&';
        }
        query += EncodeQueryPart(name) + "=" + EncodeQueryPart(value);
    }
    return query;
}

void ServletInvoke::StartAttempt() {
    // On a retry the transfer of the failed attempt is still held here and has to go before the
    // next one starts.
    if (mTransfer) {
        mTransfer->Dispose();
        mTransfer = nullptr;
    }
    mStarted = true;
    if (mBaseAddress.empty()) {
        // A country in no region has no address: that fails like a transport error, on the next frame.
        NextFrame::Execute(Bind(this, &ServletInvoke::OnMissingBaseAddress));
        return;
    }
    HttpRequest request;
    request.url = mUrl;
    request.idleTimeoutMs = mIdleTimeoutMs > 0 ? mIdleTimeoutMs : 0;
    request.contentType = mContentType;
    request.maxReplyBytes = MAX_REPLY_BYTES;
    if (GetHttpMethod() == "POST") {
        request.method = HttpMethod::Post;
        if (mHasParameters) {
            Value body;
            for (const auto& [name, value] : mParameters) {
                body.set(name, value);
            }
            request.body = StringifyJson(body);
        }
    } else if (mHasParameters) {
        // Extends the request's own copy of the address; mUrl stays as built, so a retry does not
        // append the parameters twice.
        request.url += QueryOfParameters();
    }
    mTransfer = HttpTransfer::Start(std::move(request), Bind(this, &ServletInvoke::OnResponse),
                                    Bind(this, &ServletInvoke::OnTransferFailure));
}

void ServletInvoke::OnResponse(const HttpResponse& response) {
    if (mDisposed) {
        return;
    }
    // A status from 200 to 399 counts as success; 404, for example, goes to Fail.
    if (response.status < STATUS_FIRST_SUCCESS || response.status >= STATUS_FIRST_FAILURE) {
        Fail(response.status, response.text());
        return;
    }
    // Dispose drops the callbacks, which may hold the last reference to this object, so self keeps
    // it alive to the end. The callback and the reply are copied out beforehand because Dispose
    // clears mSuccess and disposes the transfer.
    Ref<ServletInvoke> self(this);
    SuccessCallback success = mSuccess;
    Value reply = IsBinary() ? Value(Bytes(response.body)) : Value(std::string(response.text()));
    Dispose();
    if (success) {
        success(reply);
    }
}

void ServletInvoke::OnTransferFailure(const HttpFailure& failure) {
    if (!mDisposed) {
        Fail(failure.status != 0 ? failure.status : TRANSPORT_FAILURE_CODE, {});
    }
}

void ServletInvoke::OnMissingBaseAddress() {
    if (!mDisposed) {
        Fail(TRANSPORT_FAILURE_CODE, {});
    }
}

void ServletInvoke::Fail(int32_t code, std::string_view body) {
    // With mRetryCount at 3, the test passes for mExtraAttempts 0, 1 and 2, so the fourth failure
    // is final. Parameters and callbacks are still in place for the next attempt, because Dispose
    // has not run yet.
    if (mExtraAttempts < mRetryCount && ShouldRetryOnFail(code, body)) {
        ++mExtraAttempts;
        StartAttempt();
        return;
    }
    Ref<ServletInvoke> self(this);
    ErrorCallback error = mError;
    Dispose();
    if (error) {
        // The caller gets the same error whatever happened; the code and body serve the retry
        // decision alone.
        error(ServerError::Unknown);
    }
}

void ServletInvoke::Stop() {
    Dispose();
}

void ServletInvoke::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set before the clean-up and never reset, so a second Dispose returns early and a disposed
    // request cannot be used for another call.
    mDisposed = true;
    NextFrame::Unregister(Bind(this, &ServletInvoke::OnMissingBaseAddress));
    if (mTransfer) {
        mTransfer->Dispose();
        mTransfer = nullptr;
    }
    mSuccess = nullptr;
    mError = nullptr;
    mParameters.clear();
    mBaseAddress.clear();
    mContentType.clear();
}

ServletInvokeJSON::ServletInvokeJSON(const std::string& servletPath, const std::string& country,
                                     const std::string& baseAddress, int32_t idleTimeoutMs, int32_t retryCount)
    : ServletInvoke(BaseAddressFor(country, baseAddress), servletPath, std::string(CONTENT_TYPE_JSON), idleTimeoutMs,
                    retryCount) {}

std::string ServletInvokeJSON::BaseAddressFor(const std::string& country, const std::string& baseAddress) {
    if (!baseAddress.empty()) {
        return baseAddress;
    }
    // A country without a host yields an empty address rather than the built-in one, so the call
    // then fails through OnMissingBaseAddress.
    if (!country.empty()) {
        return SFSConfig::GetHostByCountry(country).value_or("");
    }
    return BackendAddresses::Backend();
}

bool ServletInvokeJSON::ShouldRetryOnFail(int32_t, std::string_view) const {
    return servletPath() == SERVER_INFO;
}

ServletInvokeBinary::ServletInvokeBinary(const std::string& servletPath, const std::string& country)
    : ServletInvoke(SFSConfig::GetHostByCountry(country).value_or(""), servletPath, std::string(CONTENT_TYPE_BINARY)) {}

}  // namespace tl
