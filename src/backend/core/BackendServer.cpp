#include "backend/core/BackendServer.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>

#include "backend/core/GuardedWork.h"
#include "backend/core/HttpConnectionServer.h"
#include "base/Log.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

HttpRequest ToBackendRequest(const httplib::Request& request) {
    HttpRequest converted;
    converted.method = request.method;
    converted.path = request.path;
    for (const auto& [name, value] : request.params) {
        converted.query.emplace(name, value);
    }
    for (const auto& [name, value] : request.headers) {
        converted.headers.emplace(Text::ToLowerAscii(name), value);
    }
    converted.body = request.body;
    converted.remoteAddress = request.remote_addr;
    return converted;
}

// The theme whose handlers run beside the others: the service platform's, which is safe on any thread.
constexpr std::string_view CONCURRENT_THEME = "social";

HttpReply FailedReply() {
    return HttpReply::Error(HttpReply::STATUS_SERVER_ERROR, "server_error", "the request failed");
}

void WriteLibraryResponse(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) {
        response.set_header(name, value);
    }
    response.set_content(reply.body, reply.contentType);
}

/// The connections' bounds: a body as it comes is held to the bound that the library holds a declared length to.
HttpConnectionLimits ConnectionLimits() {
    HttpConnectionLimits limits;
    limits.maxBodyBytes = BackendServer::MAX_REQUEST_BODY_BYTES;
    return limits;
}

}  // namespace

struct BackendServer::Impl {
    BackendContext context;
    std::span<const HttpRoute> routes;
    HttpConnectionServer server{ConnectionLimits()};
    uint16_t port = 0;
    std::mutex handlerLock;  // handlers run one at a time
    enum class ServePhase { NotStarted, Serving, Ended };
    std::atomic<ServePhase> phase = ServePhase::NotStarted;
    std::atomic<bool> stopRequested = false;
};

BackendServer::BackendServer(BackendSettings settings, std::span<const HttpRoute> routes)
    : mImpl(std::make_unique<Impl>()) {
    mImpl->context.settings = std::move(settings);
    mImpl->routes = routes;
    httplib::Server& server = mImpl->server;
    server.set_payload_max_length(MAX_REQUEST_BODY_BYTES);
    // The library's default also sets SO_REUSEPORT, which would let a second backend share a port that is taken.
    server.set_socket_options([](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
        HttpReply reply = FailedReply();
        RunGuarded([&] { reply = Handle(ToBackendRequest(request)); }, "{} {}", request.method, request.path);
        WriteLibraryResponse(reply, response);
    };
    // The library routes by pattern; every method goes to the one dispatch, which reads our own table.
    server.Get(".*", dispatch);
    server.Post(".*", dispatch);
    server.Put(".*", dispatch);
    server.Delete(".*", dispatch);
    server.Patch(".*", dispatch);
    server.Options(".*", dispatch);
}

BackendServer::~BackendServer() = default;

bool BackendServer::Open(std::string& error) {
    const BackendSettings& settings = mImpl->context.settings;
    std::error_code failure;
    std::filesystem::create_directories(settings.dataDir, failure);
    if (failure || !std::filesystem::is_directory(settings.dataDir)) {
        error = fmt::format("cannot create the data folder {}: {}", settings.dataDir.string(), failure.message());
        return false;
    }
    if (!std::filesystem::is_directory(settings.contentDir)) {
        error = fmt::format("the content folder {} does not exist", settings.contentDir.string());
        return false;
    }
    int bound = 0;
    if (settings.port == 0) {
        bound = mImpl->server.bind_to_any_port(settings.listenAddress);
    } else if (mImpl->server.bind_to_port(settings.listenAddress, settings.port)) {
        bound = settings.port;
    }
    if (bound <= 0) {
        error = fmt::format("cannot listen on {} port {}", settings.listenAddress, settings.port);
        return false;
    }
    mImpl->server.WidenBacklog();
    mImpl->port = static_cast<uint16_t>(bound);
    const std::string& announced = settings.publicHost.empty() ? settings.listenAddress : settings.publicHost;
    // An IPv6 literal goes in brackets in an address, so that its colons are not read as the port's.
    bool isIpv6 = announced.find(':') != std::string::npos;
    std::string host = isIpv6 ? "[" + announced + "]" : announced;
    mImpl->context.baseAddress = fmt::format("http://{}:{}", host, mImpl->port);
    return true;
}

const std::string& BackendServer::baseAddress() const {
    return mImpl->context.baseAddress;
}

void BackendServer::setGameState(const AccessTokens* tokens, LobbyService* lobby, LobbyStore* store) {
    mImpl->context.tokens = tokens;
    mImpl->context.lobby = lobby;
    mImpl->context.store = store;
}

void BackendServer::setMultiplayerPort(uint16_t port) {
    std::lock_guard lock(mImpl->handlerLock);
    mImpl->context.multiplayerPort = port;
}

void BackendServer::setSocial(SocialService* social, uint16_t presencePort) {
    std::lock_guard lock(mImpl->handlerLock);
    mImpl->context.social = social;
    mImpl->context.presencePort = presencePort;
}

uint16_t BackendServer::port() const {
    return mImpl->port;
}

void BackendServer::Serve() {
    mImpl->phase = Impl::ServePhase::Serving;
    if (!mImpl->stopRequested) {
        mImpl->server.listen_after_bind();
    }
    mImpl->phase = Impl::ServePhase::Ended;
}

void BackendServer::Stop() {
    // The library ignores a stop that comes before its accept loop runs, so it is repeated until Serve returns.
    constexpr auto retryDelay = std::chrono::milliseconds(5);
    mImpl->stopRequested = true;
    while (mImpl->phase == Impl::ServePhase::Serving) {
        mImpl->server.stop();
        // The serving loop ends once every connection has; idle ones are not waited for.
        mImpl->server.ShutConnections();
        std::this_thread::sleep_for(retryDelay);
    }
}

HttpReply BackendServer::Handle(const HttpRequest& request) {
    const HttpRoute* route = FindRoute(mImpl->routes, request.method, request.path);
    if (route == nullptr) {
        LogWarn("no handler serves {} {}", request.method, request.path);
        return HttpReply::Error(HttpReply::STATUS_NOT_FOUND, "not_served",
                                fmt::format("{} {} is not served", request.method, request.path));
    }
    // The platform's handlers lock their own store and hash passwords meanwhile: one slow login holds up no one.
    std::unique_lock lock(mImpl->handlerLock, std::defer_lock);
    if (route->theme != CONCURRENT_THEME) {
        lock.lock();
    }
    HttpReply reply = FailedReply();
    RunGuarded([&] { reply = route->handler(mImpl->context, request); }, "{} {}", request.method, request.path);
    return reply;
}

}  // namespace tl::backend
