#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "backend/multiplayer/WireTestClient.h"

namespace tl::test {

/// Sends the room server's login into a zone, with the profile id, access token and user name that the client would
/// send; whether the server accepted it.
inline bool LogInAs(WireTestClient& client, const std::string& zone, const std::string& profileId,
                    const std::string& token, const std::string& userName) {
    WireObject loginObject;
    loginObject.putText("pid", profileId);
    loginObject.putText("ntk", token);
    WireObject body;
    body.putText("z", zone);
    body.putText("un", userName);
    body.putObject("p", loginObject);
    client.Send(WireMessageKind::Login, body);
    return client.Expect(WireMessageKind::LoginOk).has_value();
}

/// Another player in the chat room of the server at `port`, as the client takes them there: the lobby's login and
/// its "hj" for a room of `chatRoomMode`, then the login to the room's zone. `lobby` keeps the lobby's connection;
/// the room's is returned, joined but not yet entered.
inline std::unique_ptr<WireTestClient> JoinChatRoomAs(uint16_t port, std::unique_ptr<WireTestClient>& lobby,
                                                      int32_t chatRoomMode, const std::string& profileId,
                                                      const std::string& token, const std::string& userName) {
    lobby = std::make_unique<WireTestClient>(port);
    EXPECT_TRUE(LogInAs(*lobby, "Tessaloom", profileId, token, userName));
    WireObject hj;
    hj.putInt("a", 5);
    hj.putInt("b", chatRoomMode);
    hj.putInt("c", 1);
    lobby->SendExtension("hj", hj);
    EXPECT_TRUE(lobby->Expect(WireMessageKind::Extension, "hj").has_value());
    auto game = std::make_unique<WireTestClient>(port);
    EXPECT_TRUE(LogInAs(*game, "TessaloomBattle", profileId, token, userName));
    EXPECT_TRUE(game->Expect(WireMessageKind::RoomJoin).has_value());
    return game;
}

}  // namespace tl::test
