// tessaloom-backend: the one process that stands in for the servers that the client talks to.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "backend/core/AccessTokens.h"
#include "backend/core/BackendServer.h"
#include "backend/core/HttpRoutes.h"
#include "backend/lobby/LobbyService.h"
#include "backend/moderation/TextModeration.h"
#include "backend/multiplayer/MultiplayerServer.h"
#include "backend/social/PresenceServer.h"
#include "backend/social/SocialService.h"
#include "backend/social/SocialStore.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/FeaturedCreations.h"
#include "backend/store/LobbyStore.h"
#include "backend/store/VipGrants.h"
#include "base/Log.h"

namespace {

// Exit status of a start that fails after the options are parsed; option errors leave with CLI11's
// own codes.
constexpr int EXIT_BAD_START = 1;
/// The compiled world that new homes copy, in the content folder.
constexpr const char* HOME_TEMPLATE = "assets/homes/home_template.world";

// Blocks the end signals in every thread, so that only the main thread's sigwait receives them.
sigset_t BlockEndSignals() {
    sigset_t signals;
    // The set must be emptied before signals are added, because an uninitialised sigset_t has no
    // defined content.
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // A thread inherits the mask of the thread that creates it, so one call covers the whole
    // process only if it comes before any other thread starts.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

// Builds the services from the stores upwards, connects them to each other, starts them, and then
// sleeps until an end signal. Each failed step prints its reason to stderr and returns before the
// listening line is printed, so whoever waits for that line never sees a half-started backend.
int main(int argc, char** argv) {
    tl::backend::BackendSettings settings;
    std::string dataDir;
    std::string contentDir;
    CLI::App app{"The local backend of Tessaloom: the game's servers on one machine."};
    app.add_option("--data-dir", dataDir, "Folder of the backend's state (created when missing)")->required();
    app.add_option("--content", contentDir, "Folder of the compiled content to serve")->required();
    app.add_option("--listen", settings.listenAddress, "Address to listen on")->capture_default_str();
    app.add_option("--public-host", settings.publicHost,
                   "Host that the addresses given to clients name (default: the listen address)");
    app.add_option("--port", settings.port, "Port to listen on; 0 picks a free one")->capture_default_str();
    uint16_t multiplayerPort = 0;
    app.add_option("--multiplayer-port", multiplayerPort, "Port of the multiplayer server; 0 picks a free one")
        ->capture_default_str();
    uint16_t presencePort = 0;
    app.add_option("--presence-port", presencePort, "Port of the presence server; 0 picks a free one")
        ->capture_default_str();
    // On a bad option or `--help` this macro returns from main by itself, so no folder or port has
    // been touched by then.
    CLI11_PARSE(app, argc, argv);
    settings.dataDir = dataDir;
    settings.contentDir = contentDir;

    // Comes before the servers are built, so that threads started from here on inherit the blocked
    // signals.
    sigset_t endSignals = BlockEndSignals();
    tl::backend::BackendServer server(settings, tl::backend::HttpRoutes());
    std::string error;
    if (!server.Open(error)) {
        std::fprintf(stderr, "tessaloom-backend: %s\n", error.c_str());
        return EXIT_BAD_START;
    }
    tl::backend::AccessTokens tokens;
    if (!tokens.Open(settings.dataDir, error)) {
        std::fprintf(stderr, "tessaloom-backend: %s\n", error.c_str());
        return EXIT_BAD_START;
    }
    tl::backend::LobbyStore store;
    if (!store.Open(settings.dataDir, error)) {
        std::fprintf(stderr, "tessaloom-backend: %s\n", error.c_str());
        return EXIT_BAD_START;
    }
    // Seeding can fail in two ways: `SeedFrom` returns false with a message, while a database
    // fault arrives as an exception. Both end the start.
    try {
        if (!tl::backend::VipGrantsTable(store.database()).SeedFrom(settings.dataDir, error)) {
            std::fprintf(stderr, "tessaloom-backend: %s\n", error.c_str());
            return EXIT_BAD_START;
        }
        tl::backend::FeaturedCreations::SeedOnce(store, settings.contentDir, tl::backend::LobbyWallClock());
    } catch (const tl::backend::SqliteError& fault) {
        std::fprintf(stderr, "tessaloom-backend: the starting data cannot be stored: %s\n", fault.what());
        return EXIT_BAD_START;
    }
    tl::backend::CatalogPrices prices;
    // No result is checked here: the start goes on whatever the content folder yields.
    prices.Load(settings.contentDir);
    tl::backend::LobbyService lobby(store, prices, tl::backend::LobbyWallClock);
    // The template is optional: when the file cannot be opened, the start goes on and
    // `SetHomeTemplate` is not called. Binary mode keeps the bytes unchanged.
    if (std::ifstream home(std::filesystem::path(settings.contentDir) / HOME_TEMPLATE, std::ios::binary); home) {
        lobby.SetHomeTemplate(tl::Bytes(std::istreambuf_iterator<char>(home), std::istreambuf_iterator<char>()));
    }
    // Set before the serving thread exists, so that no request is served without the game state.
    server.setGameState(&tokens, &lobby, &store);
    tl::backend::SocialStore socialStore;
    if (!socialStore.Open(settings.dataDir, error)) {
        std::fprintf(stderr, "tessaloom-backend: %s\n", error.c_str());
        return EXIT_BAD_START;
    }
    const tl::backend::TextModeration moderation;
    tl::backend::SocialService social(socialStore, tokens, moderation, tl::backend::LobbyWallClock);
    tl::backend::PresenceSettings presenceSettings;
    presenceSettings.listenAddress = settings.listenAddress;
    presenceSettings.port = presencePort;
    tl::backend::PresenceServer presence(presenceSettings, tokens, social, tl::backend::LobbyWallClock);
    if (!presence.Open(error)) {
        std::fprintf(stderr, "tessaloom-backend: %s\n", error.c_str());
        return EXIT_BAD_START;
    }
    // The rooms get pointers to `lobby` and `presence`. Both are declared earlier than
    // `multiplayer`, so they are destroyed after it.
    tl::backend::MultiplayerSettings multiplayerSettings;
    multiplayerSettings.lobby = &lobby;
    multiplayerSettings.contentDir = settings.contentDir;
    multiplayerSettings.listenAddress = settings.listenAddress;
    multiplayerSettings.publicHost = settings.publicHost;
    multiplayerSettings.port = multiplayerPort;
    multiplayerSettings.socialOutlet = &presence;
    tl::backend::MultiplayerServer multiplayer(multiplayerSettings, tokens);
    if (!multiplayer.Open(error)) {
        std::fprintf(stderr, "tessaloom-backend: %s\n", error.c_str());
        return EXIT_BAD_START;
    }
    // Read only after `Open`, since a requested port of 0 is replaced by a free one and clients
    // need the real number.
    server.setMultiplayerPort(multiplayer.port());
    multiplayer.Start();
    // `presence` is built from `social`, so the link back can only be made now that both exist. It
    // has to be in place before the presence server starts.
    social.setOutlet(&presence);
    lobby.setSocial(&social);
    server.setSocial(&social, presence.port());
    presence.Start();
    // Serving gets a thread of its own because the main thread is about to block in `sigwait`.
    // Every early return lies above this line, so none can destroy a thread that is still
    // joinable, which would terminate the process.
    std::thread serving([&server] { server.Serve(); });
    // ./run and the tests wait for exactly this line.
    std::printf("listening on %s\n", server.baseAddress().c_str());
    // Output to a pipe is buffered in blocks, so without the flush a waiting script would not see
    // the line.
    std::fflush(stdout);
    tl::LogInfo("backend listening on {}", server.baseAddress());

    int received = 0;
    // A signal that came during the start stayed pending and is taken here at once. Ctrl+C, for
    // instance, gives `received` = 2 (SIGINT).
    sigwait(&endSignals, &received);
    tl::LogInfo("backend stopping on signal {}", received);
    server.Stop();
    // `server` is captured by reference, so the thread must end before main returns and destroys
    // it.
    serving.join();
    // The rooms tell the presence server of invitations: they stop first.
    multiplayer.Stop();
    presence.Stop();
    return 0;
}
