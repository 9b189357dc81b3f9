#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/connections/sfs/map/SFSCommandMapPersistent.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/scene/SceneTestSupport.h"
#include "platform/Clock.h"
#include "platform/PlatformIo.h"
#include "protocol/IMultiplayerSocket.h"

namespace tl::test {

/// A socket through which the test plays the multiplayer server.
class ScriptedServerSocket final : public IMultiplayerSocket {
public:
    void setHandlers(Handlers handlers) override { mHandlers = std::move(handlers); }
    void Connect(const std::string&, uint16_t port) override { connectedPort = port; }
    bool Send(std::span<const uint8_t> bytes) override {
        if (!mOpen) {
            return false;
        }
        mSent.append(bytes);
        return true;
    }
    void Close() override { mOpen = false; }
    bool isConnected() const override { return mOpen; }

    void Accept() {
        mOpen = true;
        mHandlers.onConnected();
    }
    void Push(WireMessageKind kind, const WireObject& body) {
        const Bytes frame = EncodeWireFrame(kind, body);
        mHandlers.onData(frame);
    }
    void PushExtension(const std::string& command, const WireObject& params) {
        WireObject message;
        message.putText("c", command);
        message.putObject("p", params);
        Push(WireMessageKind::Extension, message);
    }
    void Drop() {
        mOpen = false;
        mHandlers.onClosed("reset by peer");
    }
    /// The extension commands sent since the last call, in order, with their parameters.
    std::vector<WireObject> TakeExtensions() {
        std::vector<WireObject> envelopes;
        WireMessage message;
        while (mSent.next(message) == WireFrameReader::Status::Message) {
            if (message.kind == WireMessageKind::Extension) {
                envelopes.push_back(message.body);
            }
        }
        return envelopes;
    }

    /// Every message sent since the last call.
    std::vector<WireMessage> TakeAll() {
        std::vector<WireMessage> messages;
        WireMessage message;
        while (mSent.next(message) == WireFrameReader::Status::Message) {
            messages.push_back(message);
        }
        return messages;
    }

    uint16_t connectedPort = 0;

private:
    Handlers mHandlers;
    WireFrameReader mSent;
    bool mOpen = false;
};

/// The client's start-up as far as the connections need it: a stage with a stepped clock, a GPU context under the
/// 2D layer, a ready empty scene, the request facades and a signed-in player.
class ConnectionWorld {
public:
    static constexpr int SCENE_READY_FRAMES = 20;

    ConnectionWorld() {
        ConnectionController::ResetInstance();
        ServiceManager::pConfigService = New<ConfigService>();
        ServiceManager::pDistributorService = New<DistributorService>();
        auto node = New<ServerInfo>();
        node->pHost = "127.0.0.1";
        ServiceManager::pDistributorService->pServerInfo = node;
        GameModels::pUser = New<UserModel>();
        GameModels::pUser->UserName = "ann";
        GameModels::pUser->Country = "de";
        GameModels::pUser->ActorId = 7;
        GameModels::pUser->Halvane->ProfileId = "p-ann";
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
        for (int i = 0; i < SCENE_READY_FRAMES; ++i) {
            frame();
        }
    }

    ~ConnectionWorld() {
        ConnectionController::ResetInstance();
        GameModels::pUser = nullptr;
        ServiceManager::pConfigService = nullptr;
        ServiceManager::pDistributorService = nullptr;
    }

    ConnectionWorld(const ConnectionWorld&) = delete;
    ConnectionWorld& operator=(const ConnectionWorld&) = delete;

    void announcePort(uint16_t port) {
        ServiceManager::pConfigService->ApplyConfigData("{\"configs\":{\"multiplayer_port\":" + std::to_string(port) +
                                                        "}}");
    }

    void frame(double ms = SceneWorld::FRAME_MS) {
        PollPlatformIo();
        mScene.frame(ms);
    }

    /// Frames, with the sockets polled, until `done`, or until `ms` have passed both on the game's stepped clock and
    /// on the machine's: what waits on the game's time (a retry, a time-out) gets its frames however slowly a busy
    /// machine draws them, and what waits on the server gets its time however fast the frames go.
    template <class Predicate>
    bool frameUntil(Predicate done, int ms = 3000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        const double gameDeadline = Clock::ProcessMs() + ms;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline && Clock::ProcessMs() > gameDeadline) {
                return false;
            }
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    SceneWorld& scene() { return mScene; }

private:
    SceneWorld mScene;
};

}  // namespace tl::test
