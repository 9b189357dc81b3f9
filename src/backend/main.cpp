// tessaloom-backend: the one process that stands in for the servers that the client talks to.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <thread>

#include "backend/core/BackendServer.h"
#include "backend/core/HttpRoutes.h"
#include "base/Log.h"

namespace {

constexpr int EXIT_BAD_START = 1;

// Blocks the end signals in every thread, so that only the main thread's sigwait receives them.
sigset_t BlockEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    tl::backend::BackendSettings settings;
    std::string dataDir;
    std::string contentDir;
    CLI::App app{"The local backend of Tessaloom: the game's servers on one machine."};
    app.add_option("--data-dir", dataDir, "Folder of the backend's state (created when missing)")->required();
    app.add_option("--content", contentDir, "Folder of the compiled content to serve")->required();
    app.add_option("--listen", settings.listenAddress, "Address to listen on")->capture_default_str();
    app.add_option("--port", settings.port, "Port to listen on; 0 picks a free one")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    settings.dataDir = dataDir;
    settings.contentDir = contentDir;

    sigset_t endSignals = BlockEndSignals();
    tl::backend::BackendServer server(settings, tl::backend::HttpRoutes());
    std::string error;
    if (!server.Open(error)) {
        std::fprintf(stderr, "tessaloom-backend: %s\n", error.c_str());
        return EXIT_BAD_START;
    }
    std::thread serving([&server] { server.Serve(); });
    // ./run and the tests wait for exactly this line.
    std::printf("listening on %s\n", server.baseAddress().c_str());
    std::fflush(stdout);
    tl::LogInfo("backend listening on {}", server.baseAddress());

    int received = 0;
    sigwait(&endSignals, &received);
    tl::LogInfo("backend stopping on signal {}", received);
    server.Stop();
    serving.join();
    return 0;
}
