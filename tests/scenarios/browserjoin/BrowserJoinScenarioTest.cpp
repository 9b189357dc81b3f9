// A world's popup in the content browser shows the room that another player plays on it, and its join button takes
// the player into that room. Bob, the real game program on a display of its own, drives into the lobby's battle
// portal; Ann, the whole client in this process, opens the worlds to play, finds the world with a player on it,
// sees Bob's room in its popup and joins it, and each game then holds both robots. Pictures of both screens in
// build/screens/browser-join-*.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentLevel.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "scenarios/HubsTwoPlayers.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr const char* ANN = "Annjoins";
constexpr const char* ANN_PASSWORD = "into-your-room-4";
constexpr const char* BOB = "Bobplays";
constexpr const char* BOB_PASSWORD = "in-the-arena-9";
constexpr const char* BOB_IN_THE_ARENA = "battle: in the arena";
constexpr const char* BOTH_IN_THE_ROOM = "joined; 2 robots in the room";
constexpr int32_t OPEN_TURNS = 1800;
constexpr int32_t ENTER_TURNS = 3600;
constexpr int32_t SETTLE_TURNS = 60;

/// Whether the browser on screen has had the first page of every row of its tab.
bool RowsFilled() {
    const Ref<BrowserBasePopup> browser = ShownPopup<BrowserBasePopup>();
    if (!browser || browser->activeRenderers().empty()) {
        return false;
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        if (row->loading()) {
            return false;
        }
    }
    return true;
}

/// The players in the rooms of a world's record, as the browser's page or the world's details give them.
int32_t PlayersOn(const UserArenaValueObject& world) {
    int32_t players = 0;
    if (world.ActiveAggregates) {
        for (const Ref<GameInstanceAggregate>& room : *world.ActiveAggregates) {
            players += room ? room->numberOfPlayers() : 0;
        }
    }
    return players;
}

/// The cell on screen of a world that someone plays now, or null.
Ref<ItemRenderer> CellOfAPlayedWorld(const Ref<BrowserBasePopup>& browser) {
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        if (!row->list()) {
            continue;
        }
        for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
            const Ref<UserArenaValueObject> world = cell->pData.asObjectOf<UserArenaValueObject>();
            if (world && PlayersOn(*world) > 0) {
                return cell;
            }
        }
    }
    return nullptr;
}

/// Whether the world's popup lists a room with someone in it.
bool RoomShown(const Ref<BrowserUserContentLevel>& popup) {
    const Ref<ItemList> rooms = popup->playingList();
    if (!rooms || rooms->data().empty() || !rooms->container()->visible()) {
        return false;
    }
    for (const Ref<ItemListItemInfo>& record : rooms->data()) {
        const Ref<GameInstanceAggregate> room = record->pData.asObjectOf<GameInstanceAggregate>();
        if (room && room->numberOfPlayers() > 0) {
            return true;
        }
    }
    return false;
}

bool InAReadyBattle() {
    return SceneManager::GetInstance()->currentScene() == SceneManager::SCENE_ID_BATTLE &&
           SceneManager::GetInstance()->IsSceneReady() && GameScene::current();
}

TEST(BrowserJoinScenario, AnnSeesBobsRoomInTheWorldsPopupAndJoinsIt) {
    ProgramWorld ann;
    ASSERT_TRUE(ann.opened()) << ann.openError();
    const std::filesystem::path root = ann.root() / "bob";
    PlayerWindow bob(BOB, root, ann.backend().address(), ProgramWorld::STAGE_WIDTH, ProgramWorld::STAGE_HEIGHT);
    ASSERT_TRUE(bob.Start()) << bob.program().Tail(20);
    ASSERT_TRUE(bob.SignUp(BOB_PASSWORD)) << bob.program().Tail(30);
    ann.backend().SignUp(ANN, ANN_PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(ann, ANN, ANN_PASSWORD));

    // Bob drives up the terrace into the battle's portal, whose quick play gives him a room on one of its worlds.
    ASSERT_TRUE(WhileAnnTurns(ann, [&bob] { return DriveIntoTheBattlePortal(bob); })) << bob.program().Tail(40);
    ASSERT_TRUE(TurnUntilBobSays(ann, bob, BOB_IN_THE_ARENA)) << bob.program().Tail(40);

    // Ann opens the worlds to play: the page counts Bob on his world.
    GameShortcut::ExecuteShortcutAction("browser_play", std::nullopt, std::nullopt);
    ASSERT_TRUE(ann.TurnUntil(RowsFilled, OPEN_TURNS)) << "the worlds to play did not fill their rows";
    ann.Turns(SETTLE_TURNS);
    const Ref<ItemRenderer> cell = CellOfAPlayedWorld(ShownPopup<BrowserBasePopup>());
    ASSERT_TRUE(cell) << "no world on the first page counts a player";
    const Ref<UserArenaValueObject> played = cell->pData.asObjectOf<UserArenaValueObject>();
    SaveBoth(ann, bob, "browser-join-worlds");

    // The world's popup shows Bob's room among the rooms where it is played now.
    ann.TapOn(cell);
    ASSERT_TRUE(ann.TurnUntil([] { return ShownPopup<BrowserUserContentLevel>() != nullptr; }, OPEN_TURNS));
    const Ref<BrowserUserContentLevel> popup = ShownPopup<BrowserUserContentLevel>();
    EXPECT_TRUE(ann.TurnUntil([&] { return RoomShown(popup); }, OPEN_TURNS)) << "the popup shows Bob's room";
    ann.Turns(SETTLE_TURNS);
    SaveBoth(ann, bob, "browser-join-room");

    // Join takes Ann into that room: each game holds both robots.
    const Ref<DisplayObject> join = popup->GetComponentByName<DisplayObject>("join_button");
    ASSERT_TRUE(join && join->visible()) << "a played world offers to join its room";
    ann.TapOn(join);
    ASSERT_TRUE(ann.TurnUntil(InAReadyBattle, ENTER_TURNS)) << "joining takes Ann into the world's battle";
    const Ref<UserArenaValueObject> entered = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    EXPECT_TRUE(entered && entered->ContentId == played->ContentId) << "the room plays the world chosen";
    EXPECT_TRUE(ann.TurnUntil(
        [] { return GameScene::current() && GameScene::current()->pRemoteRobotController->pAvatarMap.size() == 2; },
        ENTER_TURNS))
        << "Ann sees Bob's robot in the room";
    EXPECT_TRUE(TurnUntilBobSays(ann, bob, BOTH_IN_THE_ROOM)) << "Bob sees Ann come into his room";
    ann.Turns(SETTLE_TURNS);
    SaveBoth(ann, bob, "browser-join-together");
    EXPECT_EQ(ann.ExceptionsCaught(), 0);
    EXPECT_EQ(bob.Quit(), 0) << bob.program().Tail(30);
}

}  // namespace
}  // namespace tl::test
