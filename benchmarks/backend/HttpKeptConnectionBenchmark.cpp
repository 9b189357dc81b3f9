// The backend's HTTP side answering request after request on one kept connection, as the client's downloads of a
// scene's files reuse theirs: the time of one small answer (the connectivity file), read to its last byte. Each
// answer after the first once waited some 40 ms for the client's delayed acknowledgement of its headers.
#include <benchmark/benchmark.h>

#include <asio.hpp>

#include <cctype>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "LoopbackBenchBackend.h"

namespace {

constexpr std::string_view CONTENT_LENGTH = "content-length:";

/// The length that an answer's headers give its body; 0 when they give none.
size_t BodyLengthOf(std::string headers) {
    for (char& letter : headers) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    const size_t found = headers.find(CONTENT_LENGTH);
    return found == std::string::npos ? 0 : std::stoul(headers.substr(found + CONTENT_LENGTH.size()));
}

/// One plain request on an open connection that stays open, read to the end of the answer's body.
bool KeptRequest(asio::ip::tcp::socket& socket, asio::streambuf& answer) {
    const std::string request = "GET /connectivity.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    asio::error_code error;
    asio::write(socket, asio::buffer(request), error);
    const size_t headersEnd = error ? 0 : asio::read_until(socket, answer, "\r\n\r\n", error);
    if (error) {
        return false;
    }
    const std::string headers(asio::buffers_begin(answer.data()), asio::buffers_begin(answer.data()) + headersEnd);
    answer.consume(headersEnd);
    const size_t bodyLength = BodyLengthOf(headers);
    if (answer.size() < bodyLength) {
        asio::read(socket, answer, asio::transfer_exactly(bodyLength - answer.size()), error);
    }
    answer.consume(bodyLength);
    return !error;
}

void HttpOnAKeptConnection(benchmark::State& state) {
    tl::bench::LoopbackBenchBackend backend("tl-kept-bench");
    asio::io_context loop;
    asio::ip::tcp::socket socket(loop);
    socket.connect(backend.endpoint());
    asio::streambuf answer;
    // The first answer of a connection never waited; the measured ones are those after it.
    if (!KeptRequest(socket, answer)) {
        state.SkipWithError("the first request got no answer");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!KeptRequest(socket, answer)) {
            state.SkipWithError("a request on the kept connection got no answer");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(HttpOnAKeptConnection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
