#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/play/LoggedProgram.h"

namespace tl::test {

/// The real backend program on loopback ports chosen once, so that it can be killed and started again on the same
/// ports and data folder while the game's clients stay up.
class PlayBackend final {
public:
    /// Starts it; `folder` holds its data and its log. The compiled content comes from build/content, or from
    /// `content` when given (a copy of the pack with parameters of the test's own, `CompilePackWith`).
    explicit PlayBackend(const std::filesystem::path& folder, std::filesystem::path content = {});
    ~PlayBackend();
    PlayBackend(const PlayBackend&) = delete;
    PlayBackend& operator=(const PlayBackend&) = delete;

    /// The base address for the client's --backend, such as "http://127.0.0.1:40123".
    const std::string& address() const { return mAddress; }
    LoggedProgram& program() { return *mProgram; }

    /// Kills it at once (SIGKILL), as a crash would.
    void Kill();
    /// Starts it again on the same ports and data; false when it did not say that it listens.
    bool Start();

private:
    std::filesystem::path mFolder;
    std::filesystem::path mContent;
    int mPort = 0;
    int mMultiplayerPort = 0;
    int mPresencePort = 0;
    int mStarts = 0;
    std::string mAddress;
    std::unique_ptr<LoggedProgram> mProgram;
};

/// A loopback port that was free a moment ago, for a server that starts later.
int FreeLoopbackPort();

}  // namespace tl::test
