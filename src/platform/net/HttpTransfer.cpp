/*
 * Runs HTTP requests on one libcurl multi handle without blocking and hands their outcomes to the
 * transfers' callbacks from the poll. Starting a transfer puts its address, limits, body and
 * headers on an easy handle and adds that to the multi handle. libcurl then writes header lines
 * and body bytes into the transfer's response through raw pointers, which stay valid because the
 * running list holds a reference. The poll answers refused requests first, then moves the others
 * on, gathers those that ended and finishes them one by one. The shared client state has no lock,
 * so starting, polling and disposing belong on one thread.
 */
#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "base/Log.h"
#include "platform/DeliverEvent.h"
#include "platform/TimingLog.h"

namespace tl {
namespace {

// A `long` because `curl_easy_setopt` is variadic and reads this option as one; an int could be
// passed at the wrong width.
constexpr long HTTP_MAX_REDIRECTS = 5;
constexpr const char* HTTP_ALLOWED_PROTOCOLS = "http,https";
constexpr int32_t HTTP_MS_PER_SECOND = 1000;

// A started transfer sits in one of the two lists until it is finished, cancelled or told of its
// refusal. The reference held there keeps it alive when the caller has dropped its own.
struct HttpClientState {
    CURLM* multi = nullptr;
    std::vector<Ref<HttpTransfer>> running;
    // Transfers refused before they started, answered at the next poll so that no callback runs inside Start.
    std::vector<std::pair<Ref<HttpTransfer>, HttpFailure>> refused;
    // The other sockets of a wait, kept so that a steady wait allocates nothing.
    std::vector<curl_waitfd> otherWaits;
};

// Built on first use, with `curl_global_init` ahead of the first handle, and never destroyed, so a
// transfer disposed late in the program's exit still finds it.
HttpClientState& ClientState() {
    static HttpClientState* state = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto* made = new HttpClientState();
        made->multi = curl_multi_init();
        return made;
    }();
    return *state;
}

// The sizes are compared first because `std::equal` reads as many characters of `b` as `a` has.
// The characters are unsigned because `std::tolower` is undefined for negative values other than
// EOF.
bool HttpNamesEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// A line break inside a name or value would end the header line early, and the rest would be sent
// as a header of its own.
bool IsSendableHttpHeaderPart(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

// `text` must be followed by a zero byte when it is empty: libcurl takes a length of 0 as a
// request to measure the text itself. The callers pass whole `std::string`s, which meet this.
std::string EscapeForHttpUrl(CURL* handle, std::string_view text) {
    char* escaped = curl_easy_escape(handle, text.data(), static_cast<int>(text.size()));
    // Constructing a string from null is undefined, so a failed escape is caught here.
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

// The pairs a=1 and b="x y" give "a=1&b=x%20y". The separator test works even for empty names and
// values, since a finished pair leaves at least its "=" behind.
std::string HttpFormEncode(CURL* handle, const HttpFields& variables) {
    std::string encoded;
    for (const auto& [name, value] : variables) {
        if (!encoded.empty()) {
            encoded += '&';
        }
        encoded += EscapeForHttpUrl(handle, name) + "=" + EscapeForHttpUrl(handle, value);
    }
    return encoded;
}

// `BuildHttpAddress` asks this, while `ConfigureHttpBody` sends the variables as a form in the
// opposite case. The two conditions must stay opposites, or variables would be sent twice or not
// at all.
bool HttpVariablesGoInTheQuery(const HttpRequest& request) {
    return request.method == HttpMethod::Get || !request.body.empty();
}

// The full address with the query variables, or nothing when it is not an http or https address.
std::optional<std::string> BuildHttpAddress(CURL* handle, const HttpRequest& request) {
    CURLU* url = curl_url();
    std::optional<std::string> built;
    if (curl_url_set(url, CURLUPART_URL, request.url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        // The order matters: `scheme` is only set once its own call has succeeded, and likewise
        // `host`, so neither null pointer is read. Whatever was fetched is freed below, as
        // `curl_free` accepts null.
        bool allowed = curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                       (std::string_view(scheme) == "http" || std::string_view(scheme) == "https") &&
                       curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK && host[0] != '\0';
        curl_free(scheme);
        curl_free(host);
        if (allowed && HttpVariablesGoInTheQuery(request)) {
            for (const auto& [name, value] : request.variables) {
                std::string pair = EscapeForHttpUrl(handle, name) + "=" + EscapeForHttpUrl(handle, value);
                // Appending keeps a query that the address already has: "?a=1" with b=2 becomes
                // "?a=1&b=2". The pair is escaped already, so libcurl is not asked to encode it,
                // which would escape the percent signs again.
                curl_url_set(url, CURLUPART_QUERY, pair.c_str(), CURLU_APPENDQUERY);
            }
        }
        char* full = nullptr;
        if (allowed && curl_url_get(url, CURLUPART_URL, &full, 0) == CURLUE_OK) {
            built = full;
        }
        curl_free(full);
    }
    curl_url_cleanup(url);
    return built;
}

// A colon in a name would move the point where the name ends. The content type is checked too,
// because it becomes a header line like the others.
bool IsSendableHttpRequest(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !IsSendableHttpHeaderPart(name) || !IsSendableHttpHeaderPart(value) ||
            name.find(':') != std::string::npos) {
            return false;
        }
    }
    return IsSendableHttpHeaderPart(request.contentType);
}

void ConfigureHttpLimits(CURL* handle, const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, HTTP_ALLOWED_PROTOCOLS);
    // Redirects have a protocol list of their own, so the check of the first address does not
    // cover where a server sends the request next.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, HTTP_ALLOWED_PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, HTTP_MAX_REDIRECTS);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    // Stops a reply early when its declared length is over the limit. A reply that declares none
    // is measured by `ReceiveBody` as it comes in.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
    // Idle: no connection within the time, or less than a byte a second for that long.
    int32_t idleMs = request.idleTimeoutMs > 0 ? request.idleTimeoutMs : HttpRequest::DEFAULT_IDLE_TIMEOUT_MS;
    // The low-speed time is in whole seconds, so the timeout is rounded up: 1500 ms gives 2499 /
    // 1000 = 2 s, and 200 ms gives 1 s. Rounded down, 200 ms would become 0, which turns the check
    // off.
    long idleSeconds = std::max<long>(1, (idleMs + HTTP_MS_PER_SECOND - 1) / HTTP_MS_PER_SECOND);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(idleMs));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, idleSeconds);
}

// The method and the body; a POST or PUT without a body sends its variables as a form.
void ConfigureHttpBody(CURL* handle, const HttpRequest& request, curl_slist*& headers) {
    if (request.method == HttpMethod::Get) {
        return;
    }
    std::string body = request.body;
    // When the caller names a content type, the variables are still form-encoded but go out under
    // that type, which `AppendHttpHeaders` adds.
    if (body.empty() && !request.variables.empty()) {
        body = HttpFormEncode(handle, request.variables);
        if (request.contentType.empty()) {
            headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded");
        }
    }
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    // The size must be set before the copy: `CURLOPT_COPYPOSTFIELDS` otherwise measures up to the
    // first zero byte and would cut binary bodies short. The copy itself is needed because `body`
    // ends with this function.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body.c_str());
    // A PUT is sent as a POST with another verb, so both share the body handling above.
    if (request.method == HttpMethod::Put) {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
    }
}

// The one address prefix that carries a credential, and the header's value.
struct HttpCredential {
    std::string addressPrefix;
    std::string authorization;
};

// Holds one credential at a time for the whole program. It is read when a transfer begins, so a
// change does not touch transfers already under way.
HttpCredential& ContentCredential() {
    static HttpCredential credential;
    return credential;
}

// Header names have no case, so "AUTHORIZATION" counts as well. A match keeps the shared
// credential from being added beside the caller's own.
bool NamesAuthorization(const HttpRequest& request) {
    return std::any_of(request.headers.begin(), request.headers.end(), [](const auto& header) {
        std::string name = header.first;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        return name == "authorization";
    });
}

// Adds to a list that `ConfigureHttpBody` may have begun. The head is passed by reference because
// the first append to a null list creates it; libcurl copies each string, so the temporaries may
// go.
void AppendHttpHeaders(const HttpRequest& request, curl_slist*& headers) {
    if (!request.contentType.empty()) {
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
    }
    if (request.noCache) {
        headers = curl_slist_append(headers, "Cache-Control: no-cache, no-store");
        headers = curl_slist_append(headers, "Pragma: no-cache");
    }
    for (const auto& [name, value] : request.headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    const HttpCredential& credential = ContentCredential();
    // The prefix is compared byte for byte, case included, with the address as the caller gave it,
    // before variables are added.
    if (!credential.addressPrefix.empty() && !credential.authorization.empty() &&
        request.url.starts_with(credential.addressPrefix) && !NamesAuthorization(request)) {
        headers = curl_slist_append(headers, ("Authorization: " + credential.authorization).c_str());
    }
    // The library would otherwise wait for "100 Continue" before sending a large body.
    headers = curl_slist_append(headers, "Expect:");
}

/// The part of an address that the timing log names a request by: its path, without the host, whose name says
/// nothing of the wait, and without the query, which may carry a token.
std::string_view TimedPathOf(std::string_view url) {
    // With "://" at position 5 the search for the path starts at 8, past both slashes. A remainder
    // of "/img/a.png?v=2" then yields "/img/a.png". The view returned points into `url`, which
    // must outlive it.
    const size_t scheme = url.find("://");
    const size_t pathStart = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    if (pathStart == std::string_view::npos) {
        return "/";
    }
    const std::string_view path = url.substr(pathStart);
    return path.substr(0, path.find_first_of("?#"));
}

// Turns libcurl's result into a kind that callers can act on. The status is kept because a
// transfer can break after its status line has arrived.
HttpFailure HttpFailureOf(CURLcode result, bool tooLarge, int32_t status) {
    HttpFailure failure;
    failure.status = status;
    failure.message = curl_easy_strerror(result);
    switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
        failure.kind = HttpFailureKind::Timeout;
        break;
    case CURLE_FILESIZE_EXCEEDED:
        failure.kind = HttpFailureKind::TooLarge;
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        failure.kind = HttpFailureKind::BadRequest;
        break;
    default:
        // When `ReceiveBody` refuses a chunk, libcurl reports a plain write error, which lands
        // here; the flag is what tells it from a broken connection. Too many redirects also end up
        // here, as `Connection`.
        failure.kind = tooLarge ? HttpFailureKind::TooLarge : HttpFailureKind::Connection;
        break;
    }
    if (failure.kind == HttpFailureKind::TooLarge) {
        failure.message = "the reply is larger than its limit";
    }
    return failure;
}

}  // namespace

const char* HttpFailureKindName(HttpFailureKind kind) {
    switch (kind) {
    case HttpFailureKind::BadRequest:
        return "bad-request";
    case HttpFailureKind::Connection:
        return "connection";
    case HttpFailureKind::Timeout:
        return "timeout";
    case HttpFailureKind::TooLarge:
        return "too-large";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new kind is not handled.
    return "connection";
}

std::string HttpResponse::header(std::string_view name) const {
    for (const auto& [headerName, value] : headers) {
        // Names are stored as the server spelled them, so the case is ignored here, at look-up.
        // The value is returned as a copy and may outlive the response.
        if (HttpNamesEqual(headerName, name)) {
            return value;
        }
    }
    return {};
}

void HttpTransfer::SetAuthorizationFor(std::string addressPrefix, std::string authorization) {
    // Replaces prefix and value together, so a new token is never paired with an old prefix.
    ContentCredential() = {std::move(addressPrefix), std::move(authorization)};
}

Ref<HttpTransfer> HttpTransfer::Start(HttpRequest request, ResponseCallback onResponse, FailureCallback onFailure) {
    auto transfer = New<HttpTransfer>(std::move(request), std::move(onResponse), std::move(onFailure));
    HttpClient::Begin(transfer);
    return transfer;
}

HttpTransfer::HttpTransfer(HttpRequest request, ResponseCallback onResponse, FailureCallback onFailure)
    : mRequest(std::move(request)), mOnResponse(std::move(onResponse)), mOnFailure(std::move(onFailure)) {}

// The client holds a reference to a running transfer, so this does not run in mid-transfer, and
// `Release` has normally cleared both pointers by then.
HttpTransfer::~HttpTransfer() {
    if (mHandle) {
        curl_easy_cleanup(static_cast<CURL*>(mHandle));
    }
    if (mHeaderList) {
        curl_slist_free_all(static_cast<curl_slist*>(mHeaderList));
    }
}

// The caller needs a reference of its own here: `Cancel` drops the client's, and the members are
// still written after it.
void HttpTransfer::Dispose() {
    if (mRunning) {
        HttpClient::Cancel(*this);
    }
    mOnResponse = nullptr;
    mOnFailure = nullptr;
}

void HttpClient::Begin(const Ref<HttpTransfer>& transfer) {
    HttpClientState& state = ClientState();
    // Set even for a request that is about to be refused, so that `Dispose` before the next poll
    // goes through `Cancel` and withdraws the refusal.
    transfer->mRunning = true;
    if (TimingLog::enabled()) {
        static uint32_t sTimedRequests = 0;
        // Counts from 1, because 0 marks a transfer that is not timed.
        transfer->mTimingNumber = ++sTimedRequests;
        TimingLog::Mark("request-sent", TimedPathOf(transfer->mRequest.url), {std::to_string(transfer->mTimingNumber)});
    }
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::optional<std::string> address = BuildHttpAddress(handle, transfer->mRequest);
    if (!address || !IsSendableHttpRequest(transfer->mRequest)) {
        // The handle has not been given to the transfer yet, so `Release` would not find it and it
        // is freed here.
        curl_easy_cleanup(handle);
        HttpFailure failure{HttpFailureKind::BadRequest, "only http and https requests with plain headers are sent", 0};
        state.refused.emplace_back(transfer, std::move(failure));
        return;
    }
    curl_easy_setopt(handle, CURLOPT_URL, address->c_str());
    ConfigureHttpLimits(handle, transfer->mRequest);
    ConfigureHttpBody(handle, transfer->mRequest, headers);
    AppendHttpHeaders(transfer->mRequest, headers);
    // Set once the list is complete. libcurl keeps the pointer rather than a copy, so the list is
    // stored in the transfer and must live as long as the handle.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpClient::ReceiveBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &HttpClient::ReceiveHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
    transfer->mHandle = handle;
    transfer->mHeaderList = headers;
    curl_multi_add_handle(state.multi, handle);
    state.running.push_back(transfer);
    // Connects and sends now rather than at the next poll, so that the server works on the request while the
    // frame goes on; only the transfers' own reading callbacks can run here, and ended ones wait for the poll.
    // A new connection's first turn may end at its connect: the second finds it made (a local one is made at once)
    // and sends, where waiting for the next poll would cost the request a whole frame.
    int stillRunning = 0;
    curl_multi_perform(state.multi, &stillRunning);
    curl_multi_perform(state.multi, &stillRunning);
}

// The order is libcurl's: the handle leaves the multi handle before it is cleaned up, and the
// header list goes only after the handle that points to it. The pointers are cleared, so a second
// call, or one for a refused transfer, does nothing more than reset the flag.
void HttpClient::Release(HttpTransfer& transfer) {
    HttpClientState& state = ClientState();
    if (transfer.mHandle) {
        curl_multi_remove_handle(state.multi, static_cast<CURL*>(transfer.mHandle));
        curl_easy_cleanup(static_cast<CURL*>(transfer.mHandle));
        transfer.mHandle = nullptr;
    }
    if (transfer.mHeaderList) {
        curl_slist_free_all(static_cast<curl_slist*>(transfer.mHeaderList));
        transfer.mHeaderList = nullptr;
    }
    transfer.mRunning = false;
}

void HttpClient::MarkEnded(const HttpTransfer& transfer, std::string_view event, std::string_view outcome) {
    if (transfer.mTimingNumber != 0) {
        TimingLog::Mark(event, TimedPathOf(transfer.mRequest.url), {std::to_string(transfer.mTimingNumber), outcome});
    }
}

// The lists are cleared last, since theirs may be the last reference to the transfer. Both are
// searched because a refused transfer is not in the running list.
void HttpClient::Cancel(HttpTransfer& transfer) {
    HttpClientState& state = ClientState();
    MarkEnded(transfer, "request-cancelled", "-");
    Release(transfer);
    std::erase_if(state.running, [&transfer](const Ref<HttpTransfer>& each) { return each.get() == &transfer; });
    std::erase_if(state.refused, [&transfer](const auto& each) { return each.first.get() == &transfer; });
}

void HttpClient::Finish(const Ref<HttpTransfer>& transfer, int result) {
    HttpClientState& state = ClientState();
    long status = 0;
    // Read before `Release`, which destroys the handle that knows it.
    curl_easy_getinfo(static_cast<CURL*>(transfer->mHandle), CURLINFO_RESPONSE_CODE, &status);
    Release(*transfer);
    // `transfer` must not refer to an element of this list, which is erased here; `Poll` passes a
    // reference from its own list.
    std::erase_if(state.running, [&transfer](const Ref<HttpTransfer>& each) { return each == transfer; });
    transfer->mResponse.status = static_cast<int32_t>(status);
    // Taken before the call, so that a callback may dispose the transfer or start another one.
    auto onResponse = std::exchange(transfer->mOnResponse, nullptr);
    auto onFailure = std::exchange(transfer->mOnFailure, nullptr);
    auto code = static_cast<CURLcode>(result);
    // A 404 or 500 is `CURLE_OK` for libcurl and counts as a reply. A transfer that ended without
    // any status goes the failure way.
    if (code == CURLE_OK && status > 0) {
        MarkEnded(*transfer, "request-answered", std::to_string(status));
        if (onResponse) {
            DeliverEvent("an HTTP reply", [&] { onResponse(transfer->mResponse); });
        }
    } else {
        HttpFailure failure = HttpFailureOf(code, transfer->mTooLarge, static_cast<int32_t>(status));
        MarkEnded(*transfer, "request-failed", HttpFailureKindName(failure.kind));
        if (!onFailure) {
            return;
        }
        DeliverEvent("an HTTP failure", [&] { onFailure(failure); });
    }
}

void HttpClient::Poll() {
    HttpClientState& state = ClientState();
    // Named references rather than a structured binding: clang, which builds the fuzz targets, cannot capture
    // bindings in lambdas yet.
    for (auto refused = std::move(state.refused); auto& entry : refused) {
        // The refusals were moved out of the state, so a request that a callback starts and that
        // is refused too waits for the next poll and does not disturb this loop.
        const Ref<HttpTransfer>& transfer = entry.first;
        const HttpFailure& failure = entry.second;
        transfer->mRunning = false;
        std::erase_if(state.running, [&transfer](const Ref<HttpTransfer>& each) { return each == transfer; });
        MarkEnded(*transfer, "request-failed", HttpFailureKindName(failure.kind));
        if (auto onFailure = std::exchange(transfer->mOnFailure, nullptr)) {
            transfer->mOnResponse = nullptr;
            DeliverEvent("an HTTP failure", [&] { onFailure(failure); });
        }
    }
    if (state.running.empty()) {
        return;
    }
    int stillRunning = 0;
    curl_multi_perform(state.multi, &stillRunning);
    // Gathered before any callback runs: finishing removes a handle, which invalidates libcurl's
    // message, and a callback may start another transfer. The references keep the transfers alive
    // until the loop below is done with them.
    std::vector<std::pair<Ref<HttpTransfer>, CURLcode>> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        ended.emplace_back(Ref<HttpTransfer>(transfer), message->data.result);
    }
    for (const auto& [transfer, result] : ended) {
        // An earlier callback of this poll may have disposed it.
        if (transfer->mRunning && transfer->mHandle) {
            Finish(transfer, result);
        }
    }
}

// True says that it waited, not that a socket is ready: it is also the answer when the time ran
// out.
bool HttpClient::WaitForActivity(double timeoutMs, std::span<const SocketWait> others) {
    HttpClientState& state = ClientState();
    if ((state.running.empty() && others.empty()) || timeoutMs <= 0) {
        return false;
    }
    state.otherWaits.clear();
    for (const SocketWait& other : others) {
        const auto events =
            static_cast<short>((other.forReading ? CURL_WAIT_POLLIN : 0) | (other.forWriting ? CURL_WAIT_POLLOUT : 0));
        state.otherWaits.push_back(curl_waitfd{other.descriptor, events, 0});
    }
    int ready = 0;
    // Rounded up, since a wait of 0.4 ms would be cut to 0 and return at once, leaving the caller
    // to spin.
    curl_multi_poll(state.multi, state.otherWaits.data(), static_cast<unsigned int>(state.otherWaits.size()),
                    static_cast<int>(std::ceil(timeoutMs)), &ready);
    return true;
}

int32_t HttpClient::runningCount() {
    return static_cast<int32_t>(ClientState().running.size());
}

size_t HttpClient::ReceiveBody(char* data, size_t size, size_t count, void* transfer) {
    auto* receiver = static_cast<HttpTransfer*>(transfer);
    size_t length = size * count;
    std::vector<uint8_t>& body = receiver->mResponse.body;
    // A chunk is taken whole or not at all: with a limit of 100 and 90 bytes held, 10 more fit,
    // while 20 end the transfer.
    if (body.size() + length > receiver->mRequest.maxReplyBytes) {
        receiver->mTooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    body.insert(body.end(), data, data + length);
    return length;
}

// libcurl calls this once for each complete header line, without a terminating zero. Lines that
// are neither a status nor a field, such as the blank one at the end, are skipped, but their full
// length is still returned, as any other count would abort the transfer.
size_t HttpClient::ReceiveHeader(char* data, size_t size, size_t count, void* transfer) {
    HttpResponse& response = static_cast<HttpTransfer*>(transfer)->mResponse;
    size_t length = size * count;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.starts_with("HTTP/")) {
        // A new status line: the headers of a redirect before it are not the reply's.
        response.headers.clear();
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon, so a value such as "12:30" stays whole.
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') {
            value.remove_prefix(1);
        }
        response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return length;
}

}  // namespace tl
