#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendProcess.h"
#include "client/app/DeltaTime.h"
#include "client/config/OSConfig.h"
#include "client/online/services/host/BackendAddresses.h"
#include "platform/PlatformIo.h"
#include "platform/frame/StageController.h"
#include "platform/stage/Stage.h"

namespace tl::test {

/// A client between frames: each step polls the platform's input and output and runs one frame.
class ClientFrames {
public:
    ClientFrames() {
        OSConfig::Initialize();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
    }
    ~ClientFrames() { StageController::getInstance()->unbind(); }

    void Step() {
        PollPlatformIo();
        mStage->enterFrame();
    }

    /// Steps until `done` holds; false after `timeoutMs`.
    bool StepUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Steps for `ms` of real time, for answers that arrive without a sign.
    void StepForMs(int ms) {
        StepUntil([] { return false; }, ms);
    }

    void StepFor(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
        }
    }

private:
    Ref<Stage> mStage = New<Stage>(320, 240);
};

/// The real backend on a free loopback port, serving a content folder of the test's own.
class RealBackend {
public:
    static constexpr int START_TIMEOUT_MS = 10000;

    explicit RealBackend(const std::filesystem::path& root) : mRoot(root) {
        std::filesystem::create_directories(root / "content");
        mProcess = std::make_unique<BackendProcess>(std::vector<std::string>{
            "--data-dir", (root / "state").string(), "--content", (root / "content").string(), "--port", "0"});
        std::optional<std::string> line = mProcess->ReadLine(START_TIMEOUT_MS);
        const std::string prefix = "listening on ";
        if (line && line->starts_with(prefix)) {
            mBase = line->substr(prefix.size());
        }
    }
    ~RealBackend() {
        mProcess->Signal(SIGTERM);
        mProcess->WaitForExit(START_TIMEOUT_MS);
    }

    const std::string& base() const { return mBase; }
    std::filesystem::path contentDir() const { return mRoot / "content"; }

private:
    std::filesystem::path mRoot;
    std::unique_ptr<BackendProcess> mProcess;
    std::string mBase;
};

/// An HTTP server that answers from a script, for failures that the real backend does not make.
class ScriptedServer {
public:
    using Script = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit ScriptedServer(Script script) : mScript(std::move(script)) {
        // One request a connection, so that stopping never waits for an idle keep-alive connection.
        mServer.set_keep_alive_max_count(1);
        mServer.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(mLock);
                mTargets.push_back(request.target);
            }
            mScript(request, response);
        });
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        // A stop that comes before the accept loop runs is ignored, so the loop must be running first.
        while (!mServer.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~ScriptedServer() {
        mServer.stop();
        mThread.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(mPort); }
    std::vector<std::string> targets() {
        std::lock_guard lock(mLock);
        return mTargets;
    }

private:
    Script mScript;
    httplib::Server mServer;
    int mPort = 0;
    std::thread mThread;
    std::mutex mLock;
    std::vector<std::string> mTargets;
};

/// A server that promises a long reply, sends the start of it and closes the connection: a cut transfer.
class CuttingServer {
public:
    CuttingServer() {
        mSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        listen(mSocket, 4);
        mThread = std::thread([this] { Serve(); });
    }
    ~CuttingServer() {
        shutdown(mSocket, SHUT_RDWR);
        close(mSocket);
        mThread.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(mPort); }

private:
    void Serve() {
        for (;;) {
            int connection = accept(mSocket, nullptr, nullptr);
            if (connection < 0) {
                return;
            }
            char request[4096];
            static_cast<void>(read(connection, request, sizeof(request)));
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nshort";
            static_cast<void>(write(connection, reply.data(), reply.size()));
            close(connection);
        }
    }

    int mSocket = -1;
    int mPort = 0;
    std::thread mThread;
};

/// A fresh folder below the system's temporary folder, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        mPath = std::filesystem::temp_directory_path() /
                ("tl-http-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(mPath); }
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace tl::test
