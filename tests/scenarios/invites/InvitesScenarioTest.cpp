// A room invitation between two real clients against the real backend. Ann, the whole client in the test's process,
// goes home through the lobby's portal, opens her friend Bob's profile from the activity bar and invites him. Bob,
// the real game program on a display of its own, sees the invitation's bubble under Ann's face in his bar, presses
// its join button and lands in Ann's home, where she sees his robot. Pictures in build/screens/menus-invite_*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/hud/ActivityBarRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarFriendListDisplayer.h"
#include "client/commonui/hud/activitybar/ActivityBarItemRenderer.h"
#include "client/commonui/hud/activitybar/ActivityBarNotificationRenderer.h"
#include "client/commonui/hud/activitybar/NotificationVMR.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/home/HomeScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/game/TryToJoinOthersGameProcess.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "client/social/notification/HalvaneNotification.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/InviteBubble.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* ANN = "Annvite";
constexpr const char* ANN_PASSWORD = "come-over-here-6";
constexpr const char* BOB = "Bobvite";
constexpr const char* BOB_PASSWORD = "on-my-way-now-8";
constexpr const char* BOB_IN_THE_HOME = "hub: in the room of game mode 10";
// What waits for the backend (a room entered, a friend in the bar, a profile), on the machine's clock.
constexpr std::chrono::milliseconds ENTER_WAIT{120000};
constexpr int32_t SETTLE_TURNS = 30;
constexpr std::chrono::milliseconds POPUP_WAIT{60000};
/// How near Bob's screen must come to the colour that Ann's shows on the join button.
constexpr int JOIN_TOLERANCE = 24;

bool InAReadyHome() {
    return HomeScene::current() && SceneManager::GetInstance()->IsSceneReady();
}

size_t RobotsInTheRoom() {
    return GameScene::current()->pRemoteRobotController->pAvatarMap.size();
}

TEST(InvitesScenario, AnnInvitesBobToHerHomeAndHeJoinsFromTheBubble) {
    ProgramWorld ann;
    ASSERT_TRUE(ann.opened()) << ann.openError();
    PlayerWindow bob(BOB, ann.root() / "bob", ann.backend().address(), ProgramWorld::STAGE_WIDTH,
                     ProgramWorld::STAGE_HEIGHT);
    const std::optional<Friends> friends = SignUpAsFriends(ann, ANN, ANN_PASSWORD, bob, BOB_PASSWORD);
    ASSERT_TRUE(friends);
    const ScenarioAccount& annAccount = friends->ann;
    const ScenarioAccount& bobAccount = friends->bob;

    ASSERT_TRUE(DriveAnnIntoTheHomePortal(ann)) << "the homes' portal leads home";
    ASSERT_TRUE(ann.TurnUntil(InAReadyHome, ENTER_WAIT));
    ASSERT_TRUE(ann.TurnUntil([&bobAccount] { return static_cast<bool>(BarCellOf(bobAccount.profileId)); }, ENTER_WAIT))
        << "Bob, online, shows in Ann's bar";
    ann.Turns(SETTLE_TURNS);
    const std::optional<JoinSpot> join =
        WhereTheJoinButtonShows(ann, bobAccount.profileId, TryToJoinOthersGameProcess::HOME_GAME_MODE);
    ASSERT_TRUE(join) << "the join button of an invitation's bubble";

    // Ann taps Bob in her bar: his profile, with the invitation into her room.
    ann.TapOn(BarCellOf(bobAccount.profileId));
    ASSERT_TRUE(ann.TurnUntil(
        [&ann] {
            const Ref<BasePopup> shown = PopupManager::GetInstance()->GetCurrent();
            return shown && As<UserProfilePopup>(Ref<Object>(shown)) && ann.FindShown("invite_button");
        },
        POPUP_WAIT))
        << "Bob's profile offers the invitation";
    ann.Turns(SETTLE_TURNS);
    SaveScreen("menus-invite_profile", *ann.context()->drawToBitmap());
    ASSERT_TRUE(ann.TapOn("invite_button"));

    // Bob's bar shows the bubble under Ann's face; he joins.
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, "activity bar: the bubble of a roomInvite from " + annAccount.profileId))
        << bob.program().Tail(30);
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob, &join] {
        return bob.WaitForColour(join->looked.x, join->looked.y, join->colour, JOIN_TOLERANCE);
    })) << "Bob's bubble with its join button";
    SaveBoth(ann, bob, "menus-invite_bubble");
    bob.program().SkipWrittenLines();
    bob.Click(join->middle.x, join->middle.y);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, BOB_IN_THE_HOME)) << bob.program().Tail(30);
    EXPECT_TRUE(ann.TurnUntil([] { return RobotsInTheRoom() == 2; }, ENTER_WAIT)) << "Ann sees Bob's robot";
    ann.Turns(SETTLE_TURNS * 4);
    SaveBoth(ann, bob, "menus-invite_joined");

    EXPECT_TRUE(bob.program().Errors().empty()) << bob.program().Tail(30);
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
