// The backend's HTTP side while 200 connections from one address send nothing: the time of a plain request (the
// connectivity file) from the same address, connection and answer included. The target is under 100 ms.
#include <benchmark/benchmark.h>

#include <asio.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "backend/core/BackendServer.h"
#include "backend/core/HttpRoutes.h"

namespace {

constexpr int IDLE_CONNECTIONS = 200;

/// A backend HTTP server on a free loopback port, serving on a thread of its own.
class IdleBenchBackend {
public:
    IdleBenchBackend()
        : mRoot(std::filesystem::temp_directory_path() / ("tl-idle-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(mRoot / "content");
        tl::backend::BackendSettings settings;
        settings.dataDir = mRoot / "state";
        settings.contentDir = mRoot / "content";
        mServer = std::make_unique<tl::backend::BackendServer>(settings, tl::backend::HttpRoutes());
        std::string error;
        if (!mServer->Open(error)) {
            throw std::runtime_error(error);
        }
        mThread = std::thread([this] { mServer->Serve(); });
    }

    ~IdleBenchBackend() {
        mServer->Stop();
        mThread.join();
        std::filesystem::remove_all(mRoot);
    }

    uint16_t port() const { return mServer->port(); }

private:
    std::filesystem::path mRoot;
    std::unique_ptr<tl::backend::BackendServer> mServer;
    std::thread mThread;
};

asio::ip::tcp::endpoint IdleBenchEndpoint(uint16_t port) {
    return asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port);
}

/// One plain request on a new connection, read to the end of the answer's headers.
bool PlainRequest(asio::io_context& loop, uint16_t port) {
    asio::ip::tcp::socket socket(loop);
    socket.connect(IdleBenchEndpoint(port));
    const std::string request = "GET /connectivity.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    asio::write(socket, asio::buffer(request));
    asio::streambuf answer;
    asio::error_code error;
    asio::read_until(socket, answer, "\r\n\r\n", error);
    return !error;
}

void HttpUnderIdleConnections(benchmark::State& state) {
    IdleBenchBackend backend;
    asio::io_context loop;
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> idle;
    for (int index = 0; index < IDLE_CONNECTIONS; ++index) {
        idle.push_back(std::make_unique<asio::ip::tcp::socket>(loop));
        idle.back()->connect(IdleBenchEndpoint(backend.port()));
    }
    // Let the server take them all in before the clock runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!PlainRequest(loop, backend.port())) {
            state.SkipWithError("the plain request got no answer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(HttpUnderIdleConnections)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
