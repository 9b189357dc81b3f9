// What the game knew of its friends' presence before an outage is old news by the time it reconnects: while it signs
// in to the platform again it shows no friend online, and once presence is back it shows again whoever is.
// The sign-in can begin and end within one frame of a busy machine, so the friend is looked at from presence's own
// events, at the moments the sign-in passes through, not once a turn.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "backend/multiplayer/WireTestClient.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/NetworkConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "client/social/presence/PresenceHandler.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Homebody";
constexpr const char* PASSWORD = "stay-in-touch-7";
constexpr const char* FRIEND = "Pen Pal";
constexpr const char* FRIEND_PASSWORD = "write-back-8";
// Waits for the backend, the network's probe and the reconnection, all on the machine's clock.
constexpr std::chrono::milliseconds BACKEND_WAIT{120000};
// The presence messages: authenticate, and its answer.
constexpr int32_t PRESENCE_AUTHENTICATE = 10;
constexpr int32_t PRESENCE_AUTHENTICATE_ANSWER = 11;
constexpr const char* APPLICATION_ID = "VMRA";

/// A device of the friend's, signed in to presence: the friend is online while it lasts.
std::unique_ptr<WireTestClient> OnlineInPresence(const ScenarioBackend& backend, const ScenarioAccount& account) {
    auto device = std::make_unique<WireTestClient>(backend.presencePort());
    WireObject content;
    content.putText("username", account.profileId);
    content.putText("access_token", account.accessToken);
    content.putText("applicationId", APPLICATION_ID);
    WireObject envelope;
    envelope.putInt("t", PRESENCE_AUTHENTICATE);
    envelope.putObject("c", content);
    device->Send(WireMessageKind::Extension, envelope);
    while (std::optional<WireMessage> message = device->Next()) {
        if (message->body.getInt("t") == PRESENCE_AUTHENTICATE_ANSWER) {
            EXPECT_TRUE(message->body.getObject("c").getBool("success")) << account.name << " is not online";
            return device;
        }
    }
    ADD_FAILURE() << account.name << " had no answer from presence";
    return device;
}

/// Whether the game shows the profile online among the player's friends.
bool ShowsOnline(const std::string& profileId) {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    if (!social) {
        return false;
    }
    for (const Ref<IFriend>& record : social->pFriends) {
        if (record && record->profileId() == profileId) {
            return record->online();
        }
    }
    return false;
}

bool ShowsOnline(const ScenarioAccount& account) {
    return ShowsOnline(account.profileId);
}

/// What the game showed of one friend at each step of its presence sign-in: the socket open and the authentication
/// sent, and the answer (which the server sends ahead of the friends' statuses).
class SignInWatch {
public:
    explicit SignInWatch(const ScenarioAccount& account)
        : mRecord(std::make_shared<Record>()),
          mOnEvent([record = mRecord, profileId = account.profileId](const std::string& event) {
              const bool shown = ShowsOnline(profileId);
              if (event == PresenceHandler::CONNECTED) {
                  record->opened = true;
                  record->shownWhenOpened = record->shownWhenOpened || shown;
              } else if (event == PresenceHandler::AUTHENTICATE_SUCCESS) {
                  record->signedIn = true;
                  record->shownWhenSignedIn = record->shownWhenSignedIn || shown;
              }
          }) {
        PresenceHandler::getInstance()->events()->add(mOnEvent);
    }
    ~SignInWatch() { PresenceHandler::getInstance()->events()->remove(mOnEvent); }
    SignInWatch(const SignInWatch&) = delete;
    SignInWatch& operator=(const SignInWatch&) = delete;

    bool signedIn() const { return mRecord->signedIn; }
    /// Whether the friend showed online at any step of a sign-in, before presence had told anything.
    bool shownDuringSignIn() const { return mRecord->shownWhenOpened || mRecord->shownWhenSignedIn; }
    std::string describe() const {
        return std::string("socket opened: ") + (mRecord->opened ? "yes" : "no") +
               ", shown online then: " + (mRecord->shownWhenOpened ? "yes" : "no") +
               "; signed in: " + (mRecord->signedIn ? "yes" : "no") +
               ", shown online then: " + (mRecord->shownWhenSignedIn ? "yes" : "no");
    }

private:
    struct Record {
        bool opened = false;
        bool shownWhenOpened = false;
        bool signedIn = false;
        bool shownWhenSignedIn = false;
    };
    std::shared_ptr<Record> mRecord;
    Callback<void(const std::string&)> mOnEvent;
};

TEST(FriendsWhileReconnecting, NoFriendShowsOnlineWhileTheGameSignsInAgainAndWhoeverIsShowsOnceItHas) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    const ScenarioAccount player = world.backend().SignUp(PLAYER, PASSWORD);
    const ScenarioAccount pal = world.backend().SignUp(FRIEND, FRIEND_PASSWORD);
    world.backend().MakeFriends(player, pal);
    std::unique_ptr<WireTestClient> palsDevice = OnlineInPresence(world.backend(), pal);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    ASSERT_TRUE(world.TurnUntil([&world] { return ScenarioSteps::BackInTheLobby(world); }, BACKEND_WAIT));
    ASSERT_TRUE(world.TurnUntil([&pal] { return ShowsOnline(pal); }, BACKEND_WAIT)) << "the friend never showed online";

    // The backend stays away until the game notices, which drops every connection, presence with them.
    world.backend().Kill();
    palsDevice.reset();
    ASSERT_TRUE(world.TurnUntil([] { return !ApplicationStateHandler::network->available; }, BACKEND_WAIT));
    // The friend is back before the game is: whatever the game shows now, presence would tell it online.
    world.backend().Start();
    palsDevice = OnlineInPresence(world.backend(), pal);

    // Presence rests since the loss: the next sign-in is the reconnection's.
    const SignInWatch signIn(pal);
    ASSERT_TRUE(
        world.TurnUntil([&] { return signIn.signedIn() && ScenarioSteps::BackInTheLobby(world); }, BACKEND_WAIT))
        << "the game did not reconnect and sign in to presence again (" << signIn.describe() << ")";
    EXPECT_FALSE(signIn.shownDuringSignIn())
        << "the friend showed online while the game signed in again (" << signIn.describe() << ")";
    EXPECT_TRUE(world.TurnUntil([&pal] { return ShowsOnline(pal); }, BACKEND_WAIT))
        << "the friend did not show online again; presence "
        << (PresenceHandler::getInstance()->IsConnectedAndAuthenticated() ? "is" : "is not") << " signed in";
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
