// Two players and the homes, each game in a process of its own against the real backend: Ann, the whole client in
// this process, drives into the lobby's homes' portal and lands in her own home, since no home's room is open yet;
// Bob, the real game program on a display of its own, drives up the terrace into the same portal and lands in hers,
// the fullest public home room. Ann locks her home keeping him, unlocks it, and locks it again alone, which moves her
// into a new private room of it while he stays behind. Bob goes back to the lobby, and his next visit through the
// portal lands in his own home. Pictures of both screens in build/screens/hubs-home-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/home/HomeScene.h"
#include "client/game/scenes/home/ui/HomeSceneHUD.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* ANN = "Annhome";
constexpr const char* ANN_PASSWORD = "lock-the-door-5";
constexpr const char* BOB_PASSWORD = "knock-knock-7";
constexpr const char* LOBBY_BUTTON = "lobby_button";
constexpr const char* LOCK_BUTTON = "lock_home_button";
constexpr const char* UNLOCK_BUTTON = "unlock_home_button";
constexpr const char* NO_BUTTON = "cancel_button";
constexpr const char* BOB_IN_THE_HOME = "hub: in the room of game mode 10";
// What waits for the backend (a home entered, a question, a guest), on the machine's clock.
constexpr std::chrono::milliseconds ENTER_WAIT{120000};
constexpr int32_t SETTLE_TURNS = 30;
constexpr std::chrono::milliseconds POPUP_WAIT{60000};
/// How near Bob's screen must come to the colour that Ann's shows on the question's yes button.
constexpr int YES_TOLERANCE = 24;

bool InAReadyHome() {
    return HomeScene::current() && SceneManager::GetInstance()->IsSceneReady();
}

size_t RobotsInTheRoom() {
    return GameScene::current()->pRemoteRobotController->pAvatarMap.size();
}

bool Shows(const Ref<HomeSceneHUD>& hud, const Ref<BaseButton>& button) {
    return hud && button && button->visible();
}

/// Taps a button of Ann's game and then the yes of the question that it opens; whether both showed.
bool TapAndAnswerYes(ProgramWorld& ann, const std::string& button) {
    if (!ann.TapOn(button)) {
        return false;
    }
    if (!ann.TurnUntil([&ann] { return static_cast<bool>(ann.FindShown(ScenarioSteps::YES_BUTTON)); }, POPUP_WAIT)) {
        return false;
    }
    ann.Turns(SETTLE_TURNS);
    return ann.TapOn(ScenarioSteps::YES_BUTTON);
}

/// Waits in Ann's game for the question that follows a yes, and gives `answer` to it.
bool AnswerTheNextQuestion(ProgramWorld& ann, const std::string& answer) {
    ann.Turns(SETTLE_TURNS);
    if (!ann.TurnUntil([&ann, &answer] { return static_cast<bool>(ann.FindShown(answer)); }, POPUP_WAIT)) {
        return false;
    }
    ann.Turns(SETTLE_TURNS);
    return ann.TapOn(answer);
}

TEST(HubsHomesScenario, BobVisitsAnnsHomeUntilSheLocksItAloneAndThenLandsInHisOwn) {
    ProgramWorld ann;
    ASSERT_TRUE(ann.opened()) << ann.openError();
    PlayerWindow bob("Bob", ann.root() / "bob", ann.backend().address(), ProgramWorld::STAGE_WIDTH,
                     ProgramWorld::STAGE_HEIGHT);
    ASSERT_TRUE(bob.Start()) << bob.program().Tail(20);
    ASSERT_TRUE(bob.SignUp(BOB_PASSWORD)) << bob.program().Tail(30);
    ann.backend().SignUp(ANN, ANN_PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(ann, ANN, ANN_PASSWORD));

    // Ann drives into the homes' portal: no home's room is open, so it opens her own home.
    ASSERT_TRUE(DriveAnnIntoTheHomePortal(ann)) << "the homes' portal leads home";
    ASSERT_TRUE(ann.TurnUntil(InAReadyHome, ENTER_WAIT));
    ann.Turns(SETTLE_TURNS * 4);
    const Ref<HomeScene> home = HomeScene::current();
    const Ref<UserArenaValueObject>& ownHome = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    ASSERT_TRUE(ownHome && ownHome->isOwn()) << "Ann's own home";
    ASSERT_TRUE(Shows(home->pHud(), home->pHud()->lockButton())) << "the owner sees the lock";
    const StageSpot lobbyButton = MiddleOf(ann.FindShown(LOBBY_BUTTON));

    // Bob drives up the terrace into the same portal, which leads into the fullest public home room: Ann's.
    bob.program().SkipWrittenLines();
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob] { return DriveIntoTheHomePortal(bob); })) << bob.program().Tail(30);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, "the player's own: false, locked: false")) << "Bob is Ann's guest";
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, BOB_IN_THE_HOME)) << bob.program().Tail(30);
    EXPECT_TRUE(ann.TurnUntil([] { return RobotsInTheRoom() == 2; }, ENTER_WAIT)) << "Ann sees Bob's robot";
    ann.Turns(SETTLE_TURNS * 4);
    SaveBoth(ann, bob, "hubs-home-visit");

    // Ann locks her home and keeps her guest: the room stays, and Bob in it.
    ASSERT_TRUE(TapAndAnswerYes(ann, LOCK_BUTTON));
    SaveShownScreen("hubs-home-keep-guests-question-ann", *ann.context()->drawToBitmap());
    ASSERT_TRUE(AnswerTheNextQuestion(ann, ScenarioSteps::YES_BUTTON)) << "the guests may stay";
    ann.Turns(SETTLE_TURNS * 4);
    EXPECT_EQ(HomeScene::current(), home) << "locking with the guests kept stays in the room";
    EXPECT_TRUE(home->isLocked);
    EXPECT_TRUE(Shows(home->pHud(), home->pHud()->unlockButton()));
    EXPECT_EQ(RobotsInTheRoom(), 2u) << "Bob stays";
    SaveBoth(ann, bob, "hubs-home-locked-with-guest");

    // And unlocks it again.
    ASSERT_TRUE(TapAndAnswerYes(ann, UNLOCK_BUTTON));
    ann.Turns(SETTLE_TURNS * 2);
    EXPECT_FALSE(home->isLocked);
    EXPECT_TRUE(Shows(home->pHud(), home->pHud()->lockButton()));

    // Locked alone, her home opens a new private room for her, and Bob stays behind in the old one.
    bob.program().SkipWrittenLines();
    ASSERT_TRUE(TapAndAnswerYes(ann, LOCK_BUTTON));
    ASSERT_TRUE(AnswerTheNextQuestion(ann, NO_BUTTON)) << "without the guests";
    ASSERT_TRUE(ann.TurnUntil([&home] { return InAReadyHome() && HomeScene::current() != home; }, ENTER_WAIT))
        << "a new room of the home";
    ann.Turns(SETTLE_TURNS * 4);
    const Ref<HomeScene> alone = HomeScene::current();
    EXPECT_TRUE(alone->isLocked) << "the new room is private";
    EXPECT_EQ(RobotsInTheRoom(), 1u) << "Ann is on her own";
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "left; 1 robots in the room")) << "Bob's room lost Ann";
    SaveBoth(ann, bob, "hubs-home-alone");

    // Where the question of the way out shows its yes, and in what colour, from Ann's game, which Bob's matches.
    ASSERT_TRUE(ann.TapOn(LOBBY_BUTTON));
    ASSERT_TRUE(
        ann.TurnUntil([&ann] { return static_cast<bool>(ann.FindShown(ScenarioSteps::YES_BUTTON)); }, POPUP_WAIT));
    ann.Turns(SETTLE_TURNS);
    const StageSpot yes = MiddleOf(ann.FindShown(ScenarioSteps::YES_BUTTON));
    const uint32_t yesColour = ann.context()->drawToBitmap()->getPixel32(yes.x, yes.y) & 0xFFFFFF;
    const std::string question = PopupManager::GetInstance()->GetCurrent()->resourceId().value_or(std::string());
    ASSERT_TRUE(ann.TapOn(NO_BUTTON));

    // Bob leaves for the lobby by his HUD's button and the question's yes, and drives into the portal again: Ann's
    // room is private now and his own was empty, so it opens his home. His yes takes the click once the question
    // has come in, not while it still scales in.
    const size_t beforeTheTap = bob.program().LinesWritten();
    bob.Click(lobbyButton.x, lobbyButton.y);
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob, yes, yesColour, &question, beforeTheTap] {
        return bob.WaitForPopupSince(question, beforeTheTap) &&
               bob.WaitForColour(yes.x, yes.y, yesColour, YES_TOLERANCE);
    })) << "Bob's question of the way out";
    bob.Click(yes.x, yes.y);
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob] { return bob.WaitForLobby(); })) << bob.program().Tail(30);
    bob.program().SkipWrittenLines();
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob] { return DriveIntoTheHomePortal(bob); })) << bob.program().Tail(30);
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, "the player's own: true")) << "Bob lands in his own home";
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, BOB_IN_THE_HOME)) << bob.program().Tail(30);
    ann.Turns(SETTLE_TURNS * 4);
    SaveScreen("hubs-home-own-bob", *bob.Screen());
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
    EXPECT_TRUE(bob.program().Errors().empty()) << bob.program().Tail(30);
}

}  // namespace
}  // namespace tl::test
