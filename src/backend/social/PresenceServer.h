#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/social/SocialService.h"
#include "protocol/WireFrame.h"

namespace tl::backend {

/// Where and how the presence server listens.
struct PresenceSettings {
    std::string listenAddress = "127.0.0.1";
    uint16_t port = 0;  // 0 picks a free port
    WireLimits limits;
};

/// The presence server of the service platform: players sign in on its socket with their access token, see
/// which friends are online, and receive the platform's notifications. Runs on a thread of its own; a bad frame
/// closes that one connection.
///
/// Frames are the multiplayer protocol's extension frames holding {"t": int message type, "c": object}.
class PresenceServer final : public ISocialOutlet {
public:
    static constexpr int32_t TYPE_AUTHENTICATE = 10;
    static constexpr int32_t TYPE_AUTHENTICATE_ANSWER = 11;
    static constexpr int32_t TYPE_DISCONNECT = 12;
    static constexpr int32_t TYPE_NOTIFICATION = 20;
    static constexpr int32_t TYPE_ONLINE_STATUS = 21;
    /// "pids": profile ids whose statuses a signed-in socket asks; only friends are answered.
    static constexpr int32_t TYPE_STATUS_QUERY = 22;
    static constexpr size_t MAX_QUERIED_PROFILES = 500;
    static constexpr int32_t TYPE_TOKEN_REFUSED = 44;
    /// Answer codes of a refused authentication: 1 the token does not verify (a new one may), 2 it names
    /// another profile.
    static constexpr int32_t ERROR_TOKEN = 1;
    static constexpr int32_t ERROR_PROFILE = 2;
    static constexpr const char* OFFLINE = "Offline";
    static constexpr size_t MAX_QUEUED_BYTES = 1024 * 1024;

    PresenceServer(PresenceSettings settings, const AccessTokens& tokens, SocialService& social,
                   std::function<int64_t()> clock);
    ~PresenceServer() override;
    PresenceServer(const PresenceServer&) = delete;
    PresenceServer& operator=(const PresenceServer&) = delete;

    bool Open(std::string& error);
    uint16_t port() const;
    void Start();
    void Stop();

    /// Sends a reply's notifications and presence changes; may be called from any thread.
    void Deliver(const SocialReply& reply) override;
    void DeliverToOnlineFriends(const std::string& senderProfileId, const std::vector<std::string>& profileIds,
                                const std::string& eventJson) override;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace tl::backend
