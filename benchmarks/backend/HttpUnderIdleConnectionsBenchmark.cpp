// The backend's HTTP side while 200 connections from one address send nothing: the time of a plain request (the
// connectivity file) from the same address, connection and answer included. The target is under 100 ms.
#include <benchmark/benchmark.h>

#include <asio.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackBenchBackend.h"

namespace {

constexpr int IDLE_CONNECTIONS = 200;

/// One plain request on a new connection, read to the end of the answer's headers.
bool PlainRequest(asio::io_context& loop, const asio::ip::tcp::endpoint& server) {
    asio::ip::tcp::socket socket(loop);
    socket.connect(server);
    const std::string request = "GET /connectivity.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    asio::write(socket, asio::buffer(request));
    asio::streambuf answer;
    asio::error_code error;
    asio::read_until(socket, answer, "\r\n\r\n", error);
    return !error;
}

void HttpUnderIdleConnections(benchmark::State& state) {
    tl::bench::LoopbackBenchBackend backend("tl-idle-bench");
    asio::io_context loop;
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> idle;
    for (int index = 0; index < IDLE_CONNECTIONS; ++index) {
        idle.push_back(std::make_unique<asio::ip::tcp::socket>(loop));
        idle.back()->connect(backend.endpoint());
    }
    // Let the server take them all in before the clock runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!PlainRequest(loop, backend.endpoint())) {
            state.SkipWithError("the plain request got no answer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(HttpUnderIdleConnections)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
