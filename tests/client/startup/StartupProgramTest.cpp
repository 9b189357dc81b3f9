// The real client program started against the real backend on a free port: every start-up step runs and the
// first scene is requested; a backend that is down or answers 500, and a catalogue download that fails, keep
// start-up behind the maintenance screen until the backend or the catalogues are back.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendProcess.h"

extern char** environ;

namespace tl::test {
namespace {

constexpr int STARTUP_TIMEOUT_MS = 60000;
constexpr int STARTUP_STEP_COUNT = 14;

/// The client program, its standard error (the log) read line by line.
class ClientProgram final {
public:
    explicit ClientProgram(const std::vector<std::string>& arguments) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "tessaloom").string();
        std::vector<std::string> copies = arguments;
        std::vector<char*> argv = {program.data()};
        for (std::string& argument : copies) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const int failed = posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        mOutput = ends[0];
        if (failed != 0) {
            throw std::runtime_error("cannot start " + program);
        }
    }
    ~ClientProgram() {
        if (mPid > 0) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
        close(mOutput);
    }
    ClientProgram(const ClientProgram&) = delete;
    ClientProgram& operator=(const ClientProgram&) = delete;

    /// Reads log lines until one contains `wanted`; every line read is kept. False at the end or the timeout.
    bool WaitForLine(const std::string& wanted, int timeoutMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            for (size_t end = mPending.find('\n'); end != std::string::npos; end = mPending.find('\n')) {
                mLines.push_back(mPending.substr(0, end));
                mPending.erase(0, end + 1);
                if (mLines.back().find(wanted) != std::string::npos) {
                    return true;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd waiting{mOutput, POLLIN, 0};
            if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t count = read(mOutput, buffer, sizeof(buffer));
            if (count <= 0) {
                return false;
            }
            mPending.append(buffer, static_cast<size_t>(count));
        }
    }
    bool Running() { return waitpid(mPid, nullptr, WNOHANG) == 0; }
    bool Logged(const std::string& text) const {
        for (const std::string& line : mLines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    /// Lines at error level or worse, but for those that contain `expected`.
    std::vector<std::string> Errors(const std::string& expected = {}) const {
        std::vector<std::string> errors;
        for (const std::string& line : mLines) {
            if (!expected.empty() && line.find(expected) != std::string::npos) {
                continue;
            }
            if (line.find(" error ") != std::string::npos || line.find(" critical ") != std::string::npos) {
                errors.push_back(line);
            }
        }
        return errors;
    }
    std::string Log() const {
        std::string all;
        for (const std::string& line : mLines) {
            all += line + "\n";
        }
        return all;
    }

private:
    pid_t mPid = -1;
    int mOutput = -1;
    std::string mPending;
    std::vector<std::string> mLines;
};

/// A loopback port that was free a moment ago, for a server that starts later.
int FreeLoopbackPort() {
    const int socketFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (socketFd < 0 || bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("no free loopback port");
    }
    close(socketFd);
    return ntohs(address.sin_port);
}

/// A server on a loopback port that answers every request with status 500, until it is destroyed.
class FailingServer final {
public:
    explicit FailingServer(int port) {
        mSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int reuse = 1;
        setsockopt(mSocket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(mSocket, 16) != 0) {
            throw std::runtime_error("cannot listen on the failing server's port");
        }
        mThread = std::thread([this] { serve(); });
    }
    ~FailingServer() {
        mStopping = true;
        shutdown(mSocket, SHUT_RDWR);
        mThread.join();
        close(mSocket);
    }
    FailingServer(const FailingServer&) = delete;
    FailingServer& operator=(const FailingServer&) = delete;

    int answered() const { return mAnswered; }

private:
    void serve() {
        static constexpr char ANSWER[] =
            "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        while (!mStopping) {
            pollfd waiting{mSocket, POLLIN, 0};
            if (poll(&waiting, 1, 100) <= 0) {
                continue;
            }
            const int client = accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                continue;
            }
            char request[8192];
            pollfd reading{client, POLLIN, 0};
            if (poll(&reading, 1, 1000) > 0 && read(client, request, sizeof(request)) > 0) {
                const ssize_t written = write(client, ANSWER, sizeof(ANSWER) - 1);
                mAnswered += written > 0 ? 1 : 0;
            }
            close(client);
        }
    }

    int mSocket = -1;
    std::thread mThread;
    std::atomic<bool> mStopping = false;
    std::atomic<int> mAnswered = 0;
};

class StartupProgramTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "the client program opens a window; run under xvfb-run";
        }
        const std::filesystem::path pack = std::filesystem::path(TL_SOURCE_DIR) / "build" / "content";
        ASSERT_TRUE(std::filesystem::exists(pack / "versioning.bin"))
            << "compile the pack first: tools/compile-content";
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-startup-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot);
        std::filesystem::copy(pack, mRoot / "content", std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        mClient.reset();
        mBackend.reset();
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }

    std::filesystem::path catalogueBundle() const { return mRoot / "content" / "app" / "precompiled_catalogs.bin"; }

    void StartBackend(int port = 0) {
        mBackend = std::make_unique<BackendProcess>(std::vector<std::string>{"--data-dir", (mRoot / "state").string(),
                                                                             "--content", (mRoot / "content").string(),
                                                                             "--port", std::to_string(port)});
        const std::string prefix = "listening on ";
        for (std::optional<std::string> line = mBackend->ReadLine(10000); line; line = mBackend->ReadLine(10000)) {
            if (line->rfind(prefix, 0) == 0) {
                mAddress = line->substr(prefix.size());
                return;
            }
        }
        FAIL() << "the backend did not say where it listens";
    }

    void StartClient(const std::vector<std::string>& launchParameters = {}) {
        std::vector<std::string> arguments = {"--backend", mAddress,  "--data-dir", (mRoot / "client").string(),
                                              "--size",    "1024x768"};
        arguments.insert(arguments.end(), launchParameters.begin(), launchParameters.end());
        mClient = std::make_unique<ClientProgram>(arguments);
    }

    /// Every step was reported in order, the first scene was requested, the window still runs, and nothing but the
    /// `expectedError` was logged as an error.
    void ExpectCompleteStartup(const std::string& expectedError = {}) {
        ASSERT_TRUE(mClient->WaitForLine("start-up: complete; first scene", STARTUP_TIMEOUT_MS)) << mClient->Log();
        for (int step = 1; step <= STARTUP_STEP_COUNT; ++step) {
            EXPECT_TRUE(mClient->Logged("start-up: step " + std::to_string(step) + " of 14 done")) << step;
        }
        EXPECT_TRUE(mClient->Logged("preloader fading out"));
        EXPECT_TRUE(mClient->Logged("first scene 3 (GameLoginScene)")) << mClient->Log();
        // The first scene's classes are still empty; the program must keep its window running meanwhile.
        mClient->WaitForLine("a line that never comes", 1500);
        EXPECT_TRUE(mClient->Running());
        EXPECT_EQ(mClient->Errors(expectedError), std::vector<std::string>{}) << mClient->Log();
    }

    std::filesystem::path mRoot;
    std::unique_ptr<BackendProcess> mBackend;
    std::unique_ptr<ClientProgram> mClient;
    std::string mAddress;
};

TEST_F(StartupProgramTest, PassesEveryStepAndRequestsTheLoginScene) {
    StartBackend();
    // Launch parameters that name no creation are read at the end of start-up and leave the first scene alone.
    StartClient({"countrycode=FR", "tessaloom://open?profileid=7"});
    ExpectCompleteStartup();
    EXPECT_TRUE(mClient->Logged("start-up: 14 steps"));
    EXPECT_TRUE(mClient->Logged("launch parameters: 2")) << mClient->Log();
}

/// A backend that cannot be reached and one that answers every request with 500 both keep start-up behind the
/// maintenance screen, retrying, until the real backend answers on the same port.
TEST_F(StartupProgramTest, AnUnreachableOrFailingBackendShowsTheMaintenanceScreenUntilItIsBack) {
    for (const bool answersWith500 : {false, true}) {
        SCOPED_TRACE(answersWith500 ? "answering 500" : "down");
        const int port = FreeLoopbackPort();
        mAddress = "http://127.0.0.1:" + std::to_string(port);
        std::unique_ptr<FailingServer> failing = answersWith500 ? std::make_unique<FailingServer>(port) : nullptr;
        StartClient();
        ASSERT_TRUE(mClient->WaitForLine("maintenance screen shown", STARTUP_TIMEOUT_MS)) << mClient->Log();
        // The first retry meets the same failure, so the screen counts down to a second one.
        ASSERT_TRUE(mClient->WaitForLine("maintenance screen: retrying", STARTUP_TIMEOUT_MS)) << mClient->Log();
        ASSERT_TRUE(mClient->WaitForLine("maintenance screen: retrying", STARTUP_TIMEOUT_MS)) << mClient->Log();
        EXPECT_FALSE(mClient->Logged("start-up: step 4 of 14 done"));
        EXPECT_TRUE(mClient->Running());
        if (failing) {
            EXPECT_GE(failing->answered(), 2);
        }
        failing.reset();
        StartBackend(port);
        ExpectCompleteStartup("AppSettings error");
        mClient.reset();
        mBackend.reset();
    }
}

TEST_F(StartupProgramTest, AMissingCatalogueBundleRetriesBehindTheMaintenanceScreenUntilItIsBack) {
    const std::filesystem::path held = mRoot / "held_catalogs.bin";
    StartBackend();
    std::filesystem::rename(catalogueBundle(), held);
    StartClient();
    ASSERT_TRUE(mClient->WaitForLine("start-up: step 9 of 14 done", STARTUP_TIMEOUT_MS)) << mClient->Log();
    ASSERT_TRUE(mClient->WaitForLine("maintenance screen shown", STARTUP_TIMEOUT_MS)) << mClient->Log();
    EXPECT_FALSE(mClient->Logged("start-up: step 10 of 14 done"));
    // The first retry meets the same failure and shows the screen again; start-up still waits and still runs.
    ASSERT_TRUE(mClient->WaitForLine("maintenance screen: retrying", STARTUP_TIMEOUT_MS)) << mClient->Log();
    ASSERT_TRUE(mClient->WaitForLine("the catalogues did not arrive", STARTUP_TIMEOUT_MS)) << mClient->Log();
    EXPECT_TRUE(mClient->Running());
    std::filesystem::rename(held, catalogueBundle());
    ExpectCompleteStartup("the catalogue bundle could not be downloaded");
}

}  // namespace
}  // namespace tl::test
