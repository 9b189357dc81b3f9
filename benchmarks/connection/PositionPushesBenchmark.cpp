// The room's position pushes as the game receives them: the bytes of nineteen players' "es" pushes, a second's
// worth, read by the multiplayer client and handed through the receive handler to the positions' receiver, whose
// record the scene's handler reads.
#include <benchmark/benchmark.h>

#include <vector>

#include "client/online/connections/sfs/SFSExtensionReceiveHandler.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/domain/PositionInfo.h"
#include "protocol/MultiplayerClient.h"

namespace tl {
namespace {

constexpr int32_t PUSH_BENCH_PLAYERS = 19;
constexpr int32_t PUSH_BENCH_SENDS = 10;   // each player's pushes a second
constexpr int32_t PUSH_BENCH_A_READ = 3;   // pushes that arrive together, about one frame's worth
constexpr int32_t PUSH_BENCH_WARM_UP = 2;  // seconds of pushes before the measured ones

/// A connected socket that the benchmark plays the server through.
class PushBenchSocket final : public IMultiplayerSocket {
public:
    void setHandlers(Handlers handlers) override { mHandlers = std::move(handlers); }
    void Connect(const std::string&, uint16_t) override {}
    bool Send(std::span<const uint8_t>) override { return mOpen; }
    void Close() override { mOpen = false; }
    bool isConnected() const override { return mOpen; }

    void Accept() {
        mOpen = true;
        mHandlers.onConnected();
    }
    void Receive(std::span<const uint8_t> bytes) { mHandlers.onData(bytes); }

private:
    Handlers mHandlers;
    bool mOpen = false;
};

/// The reads of a second of pushes, `PUSH_BENCH_A_READ` frames in each, the players in turn.
std::vector<Bytes> SecondOfPushes(int32_t second) {
    std::vector<Bytes> reads;
    Bytes read;
    int32_t inRead = 0;
    for (int32_t send = 0; send < PUSH_BENCH_SENDS; ++send) {
        for (int32_t player = 1; player <= PUSH_BENCH_PLAYERS; ++player) {
            const int32_t value = (second * PUSH_BENCH_SENDS + send) * 64 + player;
            WireObject params;
            params.putArray(CharacterPositionReceive::RESULT_USER_IDS, {WireValue::Int(player)});
            for (const char* key : {"pxz", "dxz", "pdy", "sp", "j", "st"}) {
                params.putArray(key, {WireValue::Int(value)});
            }
            WireObject push;
            push.putText("c", "es");
            push.putObject("p", params);
            const Bytes frame = EncodeWireFrame(WireMessageKind::Extension, push);
            read.insert(read.end(), frame.begin(), frame.end());
            if (++inRead == PUSH_BENCH_A_READ) {
                reads.push_back(std::move(read));
                read.clear();
                inRead = 0;
            }
        }
    }
    if (!read.empty()) {
        reads.push_back(std::move(read));
    }
    return reads;
}

/// The measured second, a function of its own so that callgrind can count it alone
/// (`--toggle-collect='*MeasuredPushes*'`).
[[gnu::noinline]] void MeasuredPushes(PushBenchSocket& socket, const std::vector<Bytes>& reads) {
    for (const Bytes& read : reads) {
        socket.Receive(read);
    }
}

void RoomPositionPushes(benchmark::State& state) {
    Ref<PushBenchSocket> socket = New<PushBenchSocket>();
    Ref<MultiplayerClient> client = New<MultiplayerClient>(socket);
    Ref<SFSExtensionReceiveHandler> handler = New<SFSExtensionReceiveHandler>(nullptr);
    int64_t moved = 0;
    handler->Register("es", New<CharacterPositionReceive>("es", ReceiverCallback([&moved](const Value& value) {
                                                              const Ref<PositionInfo> positions =
                                                                  value.asObjectOf<PositionInfo>();
                                                              moved += positions->pOriginsXZ.at(0);
                                                          })));
    client->addEventListener(MultiplayerEventType::ExtensionResponse,
                             MultiplayerClient::Listener([handler](const MultiplayerEvent& event) {
                                 handler->Apply(event.command, event.params);
                             }));
    client->connect("127.0.0.1", 9933);
    socket->Accept();
    for (int32_t second = 0; second < PUSH_BENCH_WARM_UP; ++second) {
        for (const Bytes& read : SecondOfPushes(second)) {
            socket->Receive(read);
        }
    }
    const std::vector<Bytes> reads = SecondOfPushes(PUSH_BENCH_WARM_UP);
    for (auto _ : state) {
        MeasuredPushes(*socket, reads);
    }
    benchmark::DoNotOptimize(moved);
    state.counters["pushes"] =
        benchmark::Counter(PUSH_BENCH_PLAYERS * PUSH_BENCH_SENDS, benchmark::Counter::kIsIterationInvariantRate);
    client->Dispose();
    handler->Dispose();
}
BENCHMARK(RoomPositionPushes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl
