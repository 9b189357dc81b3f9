// Feeds arbitrary frames into a signed-in lobby connection of the backend's multiplayer world, with its lobby and
// store, as the socket thread delivers them. The first byte says how the rest is read: as raw frames, or as the
// parameters of one of the lobby's requests (so that the handlers, not only the decoder, meet what a hostile
// client sends). Nothing may crash; what a handler throws is caught as the server catches it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "backend/core/AccessTokens.h"
#include "backend/core/GuardedWork.h"
#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/MultiplayerPeer.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"
#include "base/ByteArray.h"
#include "base/Log.h"
#include "protocol/WireFrame.h"

namespace {

using namespace tl;
using namespace tl::backend;

constexpr int64_t FUZZ_NOW_MS = 1'700'000'000'000;
constexpr int64_t FUZZ_TOKEN_LIFETIME_MS = 3'600'000;
constexpr size_t FUZZ_MAX_FRAME_BYTES = 64 * 1024;

// The requests whose handlers read what the client sends most freely: saves, pets, texts, likes, purchases.
constexpr const char* FUZZ_COMMANDS[] = {"sis", "si", "sisp", "cp",  "up",  "ucn", "acm", "gcm", "anc",  "kv",
                                         "121", "ft", "ah",   "gbc", "sc",  "nf",  "js",  "pd",  "siph", "ucs",
                                         "usv", "ts", "cit",  "stw", "cap", "uq",  "sr",  "gui", "hj",   "gbq"};

/// A connection that keeps nothing it is sent; closing it only marks it.
class FuzzPeer final : public MultiplayerPeer {
public:
    void Send(WireMessageKind, const WireObject&) override {}
    void SendFrame(const std::shared_ptr<const Bytes>&) override {}
    void Close(const std::string&) override { closed = true; }

    bool closed = false;
};

/// One backend world for the whole run, with an account that signs in afresh for each input.
struct FuzzLobby {
    FuzzLobby() {
        SetLogLevel(LogLevel::Fatal);
        dataDir = std::filesystem::temp_directory_path() / ("tl-fuzz-lobby-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        std::string error;
        if (!tokens.Open(dataDir, error) || !store.Open(dataDir, error)) {
            std::abort();
        }
        prices.Load("build/content");
        lobby = std::make_unique<LobbyService>(store, prices, [] { return FUZZ_NOW_MS; });
        world = std::make_unique<MultiplayerWorld>(
            tokens, [] { return FUZZ_NOW_MS; }, "127.0.0.1");
        world->setLobby(lobby.get());
        claims.actorId = 1;
        claims.profileId = "p-fuzz";
        claims.expiresAtMs = FUZZ_NOW_MS + FUZZ_TOKEN_LIFETIME_MS;
        if (!lobby->CreateAccount(claims, "Fuzzy", "de")) {
            std::abort();
        }
        token = tokens.Issue(claims);
    }

    /// A new connection of the account, logged in to the lobby zone.
    std::unique_ptr<FuzzPeer> SignedIn() {
        auto peer = std::make_unique<FuzzPeer>();
        world->OnConnected(*peer);
        WireObject loginObject;
        loginObject.putText("pid", claims.profileId);
        loginObject.putText("ntk", token);
        WireMessage login;
        login.kind = WireMessageKind::Login;
        login.body.putText("z", MultiplayerWorld::LOBBY_ZONE);
        login.body.putText("un", "Fuzzy");
        login.body.putObject("p", loginObject);
        world->OnMessage(*peer, login);
        return peer;
    }

    void Deliver(FuzzPeer& peer, const WireMessage& message) {
        RunGuarded([&] { world->OnMessage(peer, message); }, "fuzz: a message");
    }

    std::filesystem::path dataDir;
    AccessTokens tokens;
    LobbyStore store;
    CatalogPrices prices;
    std::unique_ptr<LobbyService> lobby;
    std::unique_ptr<MultiplayerWorld> world;
    AccessClaims claims;
    std::string token;
};

FuzzLobby& Lobby() {
    static FuzzLobby* lobby = new FuzzLobby();
    return *lobby;
}

// The rest of the input as the parameter object of one request: a frame of its own, its kind and body the input's.
void DeliverAsRequest(FuzzLobby& lobby, FuzzPeer& peer, uint8_t selector, std::span<const uint8_t> body) {
    ByteArray frame;
    frame.writeUnsignedInt(static_cast<uint32_t>(body.size() + 1));
    frame.writeByte(static_cast<int>(WireMessageKind::Extension));
    frame.writeBytes(body);
    WireFrameReader reader(WireLimits{FUZZ_MAX_FRAME_BYTES, WireLimits::DEFAULT_MAX_DEPTH});
    reader.append(frame.bytes());
    WireMessage decoded;
    if (reader.next(decoded) != WireFrameReader::Status::Message) {
        return;
    }
    WireMessage request;
    request.kind = WireMessageKind::Extension;
    request.body.putText("c", FUZZ_COMMANDS[selector % std::size(FUZZ_COMMANDS)]);
    request.body.putInt("r", -1);
    request.body.putObject("p", decoded.body);
    lobby.Deliver(peer, request);
}

void DeliverAsFrames(FuzzLobby& lobby, FuzzPeer& peer, std::span<const uint8_t> bytes) {
    WireFrameReader reader(WireLimits{FUZZ_MAX_FRAME_BYTES, WireLimits::DEFAULT_MAX_DEPTH});
    reader.append(bytes);
    WireMessage message;
    while (!peer.closed && reader.next(message) == WireFrameReader::Status::Message) {
        lobby.Deliver(peer, message);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    FuzzLobby& lobby = Lobby();
    std::unique_ptr<FuzzPeer> peer = lobby.SignedIn();
    const std::span<const uint8_t> rest(data + 1, size - 1);
    // Even selectors read the rest as raw frames, odd ones as one request's parameters.
    if (data[0] % 2 == 0) {
        DeliverAsFrames(lobby, *peer, rest);
    } else {
        DeliverAsRequest(lobby, *peer, static_cast<uint8_t>(data[0] / 2), rest);
    }
    RunGuarded([&] { lobby.world->OnClosed(*peer); }, "fuzz: the close");
    return 0;
}
