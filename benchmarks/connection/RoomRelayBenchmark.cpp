// Positions relayed by the backend's multiplayer server: 10 rooms of 20 players, each sending its position ten
// times a second over loopback. Reports the 99th percentile of the delay from send to each other player's receipt.
#include <benchmark/benchmark.h>

#include <asio.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

#include "backend/core/AccessTokens.h"
#include "backend/multiplayer/MultiplayerServer.h"
#include "protocol/WireFrame.h"

namespace {

using tl::WireFrameReader;
using tl::WireMessage;
using tl::WireMessageKind;
using tl::WireObject;

constexpr int RELAY_ROOMS = 10;
constexpr int RELAY_PLAYERS_PER_ROOM = 20;
constexpr int RELAY_SENDS_PER_SECOND = 10;
constexpr int RELAY_SECONDS = 3;
constexpr int64_t RELAY_TOKEN_LIFETIME_MS = 3'600'000;

// Both ends of a relay run in this process and read the same steady clock, so a send time can be
// subtracted from a receipt time, and changes to the wall clock don't disturb the result.
int64_t RelayNowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

/// One blocking connection of the benchmark's players.
class RelaySocket {
public:
    RelaySocket(asio::io_context& loop, uint16_t port) : socket(loop) {
        socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        // Without this, small frames could be held back until earlier ones are acknowledged, and
        // that wait would count as relay delay.
        socket.set_option(asio::ip::tcp::no_delay(true));
    }

    /// The same connection moved onto another loop.
    RelaySocket(asio::io_context& loop, asio::ip::tcp::socket&& connected)
        : socket(loop, asio::ip::tcp::v4(), connected.release()) {}

    void Send(WireMessageKind kind, const WireObject& body) {
        // The encoded frame has to live until the write ends, which it does because asio::write
        // blocks until the whole buffer is handed over.
        const tl::Bytes frame = tl::EncodeWireFrame(kind, body);
        asio::write(socket, asio::buffer(frame));
    }

    void SendExtension(const char* command, const WireObject& params) {
        WireObject envelope;
        envelope.putText("c", command);
        envelope.putInt("r", -1);
        envelope.putObject("p", params);
        Send(WireMessageKind::Extension, envelope);
    }

    /// Blocks until a frame of that kind (and extension command) comes.
    WireMessage Await(WireMessageKind kind, const char* command = nullptr) {
        // Frames already in the reader are tried before the socket is read, since one read can
        // bring several frames and the awaited one may have come with the last. Frames that don't
        // match are dropped, so replies have to be awaited in the order in which they arrive.
        // There is no timeout, but a closed connection makes read_some throw.
        WireMessage message;
        while (true) {
            while (reader.next(message) == WireFrameReader::Status::Message) {
                if (message.kind == kind && (!command || message.body.getText("c") == command)) {
                    return message;
                }
            }
            std::array<uint8_t, 4096> buffer{};
            const size_t length = socket.read_some(asio::buffer(buffer));
            reader.append(std::span<const uint8_t>(buffer.data(), length));
        }
    }

    asio::ip::tcp::socket socket;
    // Keeps the bytes of a frame that is split over several reads until the rest is appended.
    WireFrameReader reader;
    // A member and not a local, because the asynchronous read fills it after ReadRelayed has
    // returned.
    std::array<uint8_t, 16384> buffer{};
};

// The profile id goes in twice, as the outer user name and beside the token in the inner object.
// Lobby and room logins differ only in the zone.
WireObject RelayLogin(const char* zone, const std::string& profileId, const std::string& token) {
    WireObject loginObject;
    loginObject.putText("pid", profileId);
    loginObject.putText("ntk", token);
    WireObject body;
    body.putText("z", zone);
    body.putText("un", profileId);
    body.putObject("p", loginObject);
    return body;
}

/// A player in a room: its lobby connection left the reservation, its room connection relays.
struct RelayPlayer {
    std::unique_ptr<RelaySocket> lobby;
    std::unique_ptr<RelaySocket> room;
};

// Keeps one read pending on the socket: the handler takes in what came, then calls this again. It
// runs from the loop, so the calls don't nest. The socket and the delay list must outlive the
// pending read, and an error, such as the connection's end, stops the chain.
void ReadRelayed(RelaySocket& socket, std::vector<int64_t>& delays) {
    socket.socket.async_read_some(asio::buffer(socket.buffer),
                                  [&socket, &delays](const asio::error_code& error, size_t length) {
                                      if (error) {
                                          return;
                                      }
                                      socket.reader.append(std::span<const uint8_t>(socket.buffer.data(), length));
                                      WireMessage message;
                                      // Taken once for each read and before decoding, so frames
                                      // that arrive together share a receipt time and the reader's
                                      // own parsing isn't counted.
                                      const int64_t now = RelayNowMicros();
                                      while (socket.reader.next(message) == WireFrameReader::Status::Message) {
                                          if (message.body.getText("c") == "es") {
                                              const WireObject& push = message.body.getObject("p");
                                              // Joins the two halves of the send time again. They
                                              // were sent as plain integers but are read here as
                                              // the first elements of arrays.
                                              const int64_t sent = (int64_t(push.getArray("j").at(0).asInt()) << 31) |
                                                                   push.getArray("st").at(0).asInt();
                                              delays.push_back(now - sent);
                                          }
                                      }
                                      ReadRelayed(socket, delays);
                                  });
}

void BM_RoomPositionRelay(benchmark::State& state) {
    // The process id in the name keeps benchmarks that run at the same time out of each other's
    // data.
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tl-relay-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    tl::backend::AccessTokens tokens;
    std::string error;
    if (!tokens.Open(dataDir, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The server gets the same token store that issues the players' tokens below, and the store is
    // declared first, so it outlives the server.
    tl::backend::MultiplayerServer server(tl::backend::MultiplayerSettings{}, tokens);
    if (!server.Open(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    server.Start();

    asio::io_context loop;
    // Declared after the loop and so destroyed before it, as sockets must not outlive their
    // io_context. It also keeps the lobby connections open throughout the measurement.
    std::vector<RelayPlayer> players;
    for (int room = 0; room < RELAY_ROOMS; ++room) {
        for (int seat = 0; seat < RELAY_PLAYERS_PER_ROOM; ++seat) {
            const std::string profileId = "bench-" + std::to_string(room) + "-" + std::to_string(seat);
            tl::backend::AccessClaims claims;
            claims.profileId = profileId;
            // Expiry is wall-clock time in milliseconds, unlike the steady clock used for the
            // delays; an hour is far more than the run takes.
            claims.expiresAtMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count() +
                                 RELAY_TOKEN_LIFETIME_MS;
            const std::string token = tokens.Issue(claims);
            RelayPlayer player;
            player.lobby = std::make_unique<RelaySocket>(loop, server.port());
            player.lobby->Send(WireMessageKind::Login, RelayLogin("Tessaloom", profileId, token));
            player.lobby->Await(WireMessageKind::LoginOk);
            WireObject hj;
            hj.putInt("a", room);
            hj.putInt("b", 3);
            hj.putInt("c", 1);
            player.lobby->SendExtension("hj", hj);
            // The reply is awaited before the room connection is opened, because that login relies
            // on the reservation made here.
            player.lobby->Await(WireMessageKind::Extension, "hj");
            player.room = std::make_unique<RelaySocket>(loop, server.port());
            player.room->Send(WireMessageKind::Login, RelayLogin("TessaloomBattle", profileId, token));
            player.room->Await(WireMessageKind::RoomJoin);
            player.room->SendExtension("ir", WireObject());
            player.room->Await(WireMessageKind::Extension, "ir");
            players.push_back(std::move(player));
        }
    }

    // Each thread plays a share of the players on a loop of its own, so that the measuring side keeps up.
    constexpr int RELAY_THREADS = 4;
    // One list for each thread, so the handlers need no lock; they are merged only after the
    // threads are joined.
    std::vector<std::vector<int64_t>> delaysOf(RELAY_THREADS);
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < RELAY_THREADS; ++t) {
            threads.emplace_back([&, t] {
                asio::io_context own;
                std::vector<std::unique_ptr<RelaySocket>> mine;
                // Players are stored room by room, so a stride of four gives each thread 50
                // players, five from each room. Thread 1 takes seats 1, 5, 9, 13 and 17.
                for (size_t i = t; i < players.size(); i += RELAY_THREADS) {
                    auto socket = std::make_unique<RelaySocket>(own, std::move(players[i].room->socket));
                    mine.push_back(std::move(socket));
                }
                for (auto& socket : mine) {
                    ReadRelayed(*socket, delaysOf[t]);
                }
                // Ten sends a second give 100 ms, and 50 players on a thread give a phase of 2 ms,
                // so the last one sends 98 ms into the tick. Both are whole milliseconds: more
                // than 100 players on a thread would make the phase zero.
                const auto interval = std::chrono::milliseconds(1000 / RELAY_SENDS_PER_SECOND);
                auto next = std::chrono::steady_clock::now();
                // Players send at phases of their own, spread over the interval.
                const auto phase = interval / static_cast<int>(mine.size());
                for (int tick = 0; tick < RELAY_SECONDS * RELAY_SENDS_PER_SECOND; ++tick) {
                    auto slot = next;
                    for (auto& socket : mine) {
                        while (std::chrono::steady_clock::now() < slot) {
                            // Waiting runs the loop instead of sleeping, so relayed positions are
                            // received between sends.
                            own.run_for(std::chrono::microseconds(200));
                        }
                        slot += phase;
                        // Stamped before the body is built, so encoding and writing count towards
                        // the delay.
                        const int64_t now = RelayNowMicros();
                        WireObject position;
                        position.putInt("pxz", tick);
                        // The time is split into 31-bit halves so that the low one stays
                        // non-negative in an int32. For example, 5,000,000,000 becomes 2 in "j"
                        // and 705,032,704 in "st", and 2 * 2^31 + 705,032,704 gives it back.
                        position.putInt("st", static_cast<int32_t>(now & 0x7FFFFFFF));
                        position.putInt("j", static_cast<int32_t>(now >> 31));
                        socket->SendExtension("es", position);
                    }
                    // Advances from the planned time and not from now, so one late tick doesn't
                    // shift those after it.
                    next += interval;
                    while (std::chrono::steady_clock::now() < next) {
                        own.run_for(std::chrono::milliseconds(1));
                    }
                }
                // Leaves time for the last positions to arrive; what comes later is missing from
                // the relayed count.
                own.run_for(std::chrono::milliseconds(300));
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    std::vector<int64_t> delays;
    for (const std::vector<int64_t>& part : delaysOf) {
        delays.insert(delays.end(), part.begin(), part.end());
    }
    server.Stop();
    std::filesystem::remove_all(dataDir);

    std::sort(delays.begin(), delays.end());
    // Each position goes to the 19 others in the room: 10 * 20 * 19 * 3 * 10 = 114,000. Lost
    // positions leave no delay behind, so the percentiles mean little unless the relayed count
    // comes near this.
    const int64_t expected = int64_t(RELAY_ROOMS) * RELAY_PLAYERS_PER_ROOM * (RELAY_PLAYERS_PER_ROOM - 1) *
                             RELAY_SECONDS * RELAY_SENDS_PER_SECOND;
    state.counters["relayed"] = static_cast<double>(delays.size());
    state.counters["expected"] = static_cast<double>(expected);
    if (!delays.empty()) {
        state.counters["p50_ms"] = delays[delays.size() / 2] / 1000.0;
        // With all 114,000 delays this is index 112,860 of the sorted list. The index stays below
        // the size for any list that isn't empty.
        state.counters["p99_ms"] = delays[delays.size() * 99 / 100] / 1000.0;
        state.counters["max_ms"] = delays.back() / 1000.0;
    }
}

// One iteration only, because the threads take the room sockets out of the players and a second
// pass would find none. Real time is reported since the work happens on other threads.
BENCHMARK(BM_RoomPositionRelay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
