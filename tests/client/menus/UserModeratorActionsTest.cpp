// A moderator's actions on a player, as the overlay's tiles carry them out: the pictures go at once, the creations
// only after a yes, and each reaches the lobby with the player's actor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationUserModerator.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// Any actor id other than 0 would do; 0 stands for a person without a game account in the last
// test.
constexpr int32_t RIKKO = 77;

/// A logged-in lobby over a socket that the test plays, and the moderation service.
class UserModeratorActionsTest : public MenusFixture {
protected:
    // The test plays the server's side in a fixed order: the lobby starts connecting, the socket
    // accepts, the login is confirmed, then the time message arrives. Only after that can an
    // action's command reach the socket.
    void SetUp() override {
        MenusFixture::SetUp();
        ConnectionController::ResetInstance();
        ServiceManager::pDistributorService = New<DistributorService>();
        ServiceManager::pDistributorService->pServerInfo = New<ServerInfo>();
        ServiceManager::pDistributorService->pServerInfo->pHost = "127.0.0.1";
        ServiceManager::pModerationService = New<ModerationService>();
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SFSCommandMapPersistent>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        lobby->ConnectToLobby("mod", "de", "token", "p-mod", Callback<void()>([] {}), nullptr);
        socket->Accept();
        WireObject accepted;
        accepted.putInt("id", 3);
        socket->Push(WireMessageKind::LoginOk, accepted);
        WireObject time;
        time.putLong("t", 1'700'000'000'000);
        socket->PushExtension("jv", time);
        // Discards whatever the login itself sent, so the first call to sent() reports moderation
        // commands alone.
        socket->TakeExtensions();
        record->pKTZActorId = RIKKO;
        record->pUsername = "Rikko";
    }
    // The controller is reset before the services are cleared, so the lobby connection it holds
    // does not stay behind for the next test.
    void TearDown() override {
        MenusFixture::TearDown();
        ConnectionController::ResetInstance();
        ServiceManager::pModerationService = nullptr;
        ServiceManager::pDistributorService = nullptr;
    }
    /// The commands sent since the last call, with the actor each names.
    std::vector<std::pair<std::string, int32_t>> sent() {
        std::vector<std::pair<std::string, int32_t>> commands;
        for (const WireObject& envelope : socket->TakeExtensions()) {
            // An envelope with "c" set to "mdus" and "a" set to 77 inside "p" becomes the pair
            // {"mdus", 77}.
            commands.emplace_back(envelope.getText("c"), envelope.getObject("p").getInt("a"));
        }
        return commands;
    }

    // Shared between the lobby, which sends through it, and the test, which pushes the server's
    // messages and takes out what was sent.
    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;
    Ref<UserProfileValueObject> record = New<UserProfileValueObject>();
};

// Whole lists are compared, so a command sent twice or an extra one fails as well as a missing
// one. Since sent() empties the socket, each check covers only the steps since the one before.
TEST_F(UserModeratorActionsTest, ThePicturesGoAtOnceAndTheCreationsOnlyAfterAYes) {
    const Ref<ChoiceOverlayConfigurationUserModerator> actions = New<ChoiceOverlayConfigurationUserModerator>(record);
    EXPECT_EQ(actions->categoryOwnerId(), ChoiceOverlayConfigurationUserModerator::CATEGORY_OWNER);
    actions->ExecuteChoice(ChoiceOverlayConfigurationUserModerator::CHOICE_PICTURES);
    settle(30);
    EXPECT_EQ(sent(), (std::vector<std::pair<std::string, int32_t>>{{"mdus", RIKKO}}));
    // The pictures action leaves a popup in front; it is closed so that the taps below meet the
    // confirmation's buttons.
    popups->GetCurrent()->CloseMe();
    settle(30);

    actions->ExecuteChoice(ChoiceOverlayConfigurationUserModerator::CHOICE_DELETE);
    settle(30);
    EXPECT_TRUE(sent().empty()) << "asked first";
    tapOn("cancel_button");
    settle(30);
    EXPECT_TRUE(sent().empty()) << "a no removes nothing";
    // The question is asked afresh after a no: the earlier refusal neither sticks nor counts as an
    // answer to this one.
    actions->ExecuteChoice(ChoiceOverlayConfigurationUserModerator::CHOICE_DELETE);
    settle(30);
    tapOn("confirm_button");
    settle(30);
    EXPECT_EQ(sent(), (std::vector<std::pair<std::string, int32_t>>{{"mdu", RIKKO}}));
}

TEST_F(UserModeratorActionsTest, APersonWithoutAGameAccountHasNoActions) {
    // Overrides the id given in SetUp. The lobby is still logged in, so the silence comes from the
    // missing account and not from a missing connection.
    record->pKTZActorId = 0;
    New<ChoiceOverlayConfigurationUserModerator>(record)->ExecuteChoice(
        ChoiceOverlayConfigurationUserModerator::CHOICE_PICTURES);
    settle(10);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace tl::test
