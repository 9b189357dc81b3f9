#include "support/play/PlayBackend.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/GamesSeed.h"

namespace tl::test {
namespace {

constexpr int LISTENING_TIMEOUT_MS = 60000;
constexpr int PORT_ATTEMPTS = 5;

}  // namespace

int FreeLoopbackPort() {
    const int socketFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const bool bound = socketFd >= 0 && bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (socketFd >= 0) {
        close(socketFd);
    }
    if (!bound) {
        throw std::runtime_error("no free loopback port");
    }
    return ntohs(address.sin_port);
}

PlayBackend::PlayBackend(const std::filesystem::path& folder, std::filesystem::path content)
    : mFolder(folder), mContent(std::move(content)) {
    // A port that was free when picked may be taken by another program's socket before the backend listens on it;
    // the first start picks its ports again until the backend listens. A restart keeps them.
    for (int attempt = 1; attempt <= PORT_ATTEMPTS; ++attempt) {
        mPort = FreeLoopbackPort();
        mMultiplayerPort = FreeLoopbackPort();
        mPresencePort = FreeLoopbackPort();
        mAddress = "http://127.0.0.1:" + std::to_string(mPort);
        if (Start()) {
            return;
        }
        mProgram->Stop(5000);
    }
    throw std::runtime_error("the backend did not start:\n" + mProgram->Tail(20));
}

PlayBackend::~PlayBackend() {
    if (mProgram) {
        mProgram->Stop(5000);
    }
}

void PlayBackend::Kill() {
    if (mProgram) {
        mProgram->Signal(SIGKILL);
        mProgram->WaitForExit(5000);
    }
}

bool PlayBackend::Start() {
    // It draws from the test's seed, which a failed run prints for its replay.
    GamesSeed();
    const std::filesystem::path program = ProgramFolder() / "tessaloom-backend";
    const std::filesystem::path content =
        mContent.empty() ? std::filesystem::current_path() / "build" / "content" : mContent;
    mProgram = std::make_unique<LoggedProgram>(
        program,
        std::vector<std::string>{"--data-dir", (mFolder / "data").string(), "--content", content.string(), "--port",
                                 std::to_string(mPort), "--multiplayer-port", std::to_string(mMultiplayerPort),
                                 "--presence-port", std::to_string(mPresencePort)},
        std::map<std::string, std::string>{}, mFolder / ("backend-" + std::to_string(++mStarts) + ".log"));
    return mProgram->WaitForLine("listening on", LISTENING_TIMEOUT_MS);
}

}  // namespace tl::test
