/*
 * Runs a real backend server inside the benchmark's own process, so that a client socket can reach
 * it through `endpoint()`. The constructor opens the server before it starts the serving thread,
 * and a failure to open is thrown to the caller. The destructor undoes this in reverse: stop,
 * join, then delete the folder.
 */
#pragma once

#include <asio.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

#include "backend/core/BackendServer.h"
#include "backend/core/HttpRoutes.h"

namespace tl::bench {

/// A backend HTTP server on a free loopback port, with an empty content folder, serving on a thread of its own.
class LoopbackBenchBackend {
public:
    explicit LoopbackBenchBackend(const std::string& name)
        : mRoot(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(mRoot / "content");
        tl::backend::BackendSettings settings;
        settings.dataDir = mRoot / "state";
        settings.contentDir = mRoot / "content";
        mServer = std::make_unique<tl::backend::BackendServer>(settings, tl::backend::HttpRoutes());
        std::string error;
        if (!mServer->Open(error)) {
            throw std::runtime_error(error);
        }
        mThread = std::thread([this] { mServer->Serve(); });
    }

    ~LoopbackBenchBackend() {
        // Stop comes before the join, which waits for Serve to return; the folder goes last, when
        // the serving thread has ended.
        mServer->Stop();
        mThread.join();
        std::filesystem::remove_all(mRoot);
    }

    // The thread's lambda holds `this`, so the object must stay at its address; deleting the
    // copies also rules out implicit moves.
    LoopbackBenchBackend(const LoopbackBenchBackend&) = delete;
    LoopbackBenchBackend& operator=(const LoopbackBenchBackend&) = delete;

    uint16_t port() const { return mServer->port(); }
    asio::ip::tcp::endpoint endpoint() const {
        return asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port());
    }

private:
    std::filesystem::path mRoot;
    std::unique_ptr<tl::backend::BackendServer> mServer;
    std::thread mThread;
};

}  // namespace tl::bench
