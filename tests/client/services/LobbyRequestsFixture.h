/*
 * Sets up a logged-in lobby connection whose server side is played by the test. A test calls a
 * service, reads what was sent with SentOf, answers with Reply or ReplyError, and compares the
 * texts that the Record callbacks left in calls. SetUp has to complete the login first, because
 * the services send over the connection registered there.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/online/ConnectionTestSupport.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/UserService.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl::test {

/// The lobby connection over a socket through which the test plays the server, logged in.
struct LobbyRequestsFixture : ::testing::Test {
    // Declared first, so it is built before the socket, the lobby and the services and destroyed
    // after them.
    ConnectionWorld world;
    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;
    // One entry per callback, in the order in which they ran, so a test can check order and count
    // in one comparison.
    std::vector<std::string> calls;
    Ref<UserService> userService = New<UserService>();
    Ref<LevelService> levelService = New<LevelService>();

    void SetUp() override {
        UserContentParser::Initialize();
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SFSCommandMapPersistent>());
        // The services are created without a connection; this is the shared place through which
        // they reach the lobby.
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        lobby->ConnectToLobby("ann", "de", "token", "p-ann", Callback<void()>([] {}), nullptr);
        socket->Accept();
        WireObject ok;
        ok.putInt("id", 3);
        socket->Push(WireMessageKind::LoginOk, ok);
        // Throws away what the login itself sent, so that a test sees only its own requests.
        socket->TakeExtensions();
        WireObject time;
        time.putLong("t", 1'700'000'000'000);
        socket->PushExtension("jv", time);
        ASSERT_TRUE(lobby->IsConnectedToServer());
    }

    /// Pushes a reply and lets the frames hand it over.
    void Reply(const std::string& command, const WireObject& params) {
        socket->PushExtension(command, params);
        for (int i = 0; i < 3; ++i) {
            world.frame();
        }
    }

    // Errors do not come under the command that failed but under "rec", which names that command
    // and the code.
    void ReplyError(const std::string& command, int32_t code) {
        WireObject error;
        error.putInt("cd", code);
        error.putText("cmd", command);
        Reply("rec", error);
    }

    // Taking the extensions empties the queue, including those of other commands. A test that
    // needs two commands from one batch has to go through TakeExtensions itself.
    std::vector<WireObject> SentOf(const std::string& command) {
        std::vector<WireObject> sent;
        for (const WireObject& envelope : socket->TakeExtensions()) {
            if (envelope.getText("c") == command) {
                sent.push_back(envelope.getObject("p"));
            }
        }
        return sent;
    }

    // Writes entries such as "a:First#11", or "a:none" when the value is no world. The name is
    // copied into the callback, since the argument is gone by the time a reply comes.
    LevelService::SuccessCallback RecordWorld(const std::string& name) {
        return LevelService::SuccessCallback([this, name](const Value& value) {
            Ref<UserArenaValueObject> world = value.asObjectOf<UserArenaValueObject>();
            calls.push_back(name + ":" +
                            (world ? world->ContentName + "#" + std::to_string(world->ContentId) : "none"));
        });
    }

    // Writes entries such as "b!18"; the error must not be null.
    LevelService::ErrorCallback RecordError(const std::string& name) {
        return LevelService::ErrorCallback([this, name](const Ref<ServerError>& error) {
            calls.push_back(name + "!" + std::to_string(error->value));
        });
    }

    static Ref<UserArenaValueObject> World(const std::string& name) {
        auto world = New<UserArenaValueObject>();
        world->ContentName = name;
        world->ChunkData = Bytes{1, 2, 3};
        return world;
    }

    static WireObject SavedWorld(int32_t id) {
        WireObject reply;
        reply.putInt("y", id);
        reply.putInt("v", 1);
        // Derived from the id, so each saved world has a time of its own: 1011 for id 11.
        reply.putLong("m", 1000 + id);
        reply.putLong("n", 1000);
        reply.putInt("u", 3);
        return reply;
    }
};

}  // namespace tl::test
