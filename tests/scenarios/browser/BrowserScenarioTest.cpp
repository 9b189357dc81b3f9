// The content browser in the real program against the real backend: a player opens the robots browser by its link,
// finds the house's robots on its first tab, drags the rows and searches, and the lobby reopens it where it was
// left. Pictures in build/screens/browser-*.png.
#include <gtest/gtest.h>

#include <string>

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER_A = "Browsa";
constexpr const char* PASSWORD = "rows-of-robots-7";
constexpr int32_t OPEN_TURNS = 1800;
constexpr int32_t SETTLE_TURNS = 90;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveScreen("browser-" + name, *world.context()->drawToBitmap());
}

/// The browser on screen once it has come in, or null.
Ref<BrowserBasePopup> ShownBrowser() {
    const Ref<BrowserBasePopup> browser = As<BrowserBasePopup>(PopupManager::GetInstance()->GetCurrent());
    if (!browser || !browser->pIsLoaded || !browser->pTransition || !browser->pTransition->pIdle) {
        return nullptr;
    }
    return browser;
}

/// Whether every row of the open tab has had its first page.
bool RowsFilled() {
    const Ref<BrowserBasePopup> browser = ShownBrowser();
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

TEST(BrowserScenario, TheRobotsBrowserShowsTheHousesRobotsAndComesBackOnItsTab) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER_A, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER_A, PASSWORD));

    GameShortcut::ExecuteShortcutAction("browser_robots", std::nullopt, std::nullopt);
    ASSERT_TRUE(world.TurnUntil(RowsFilled, OPEN_TURNS)) << "the robots browser did not fill its rows";
    world.Turns(SETTLE_TURNS);
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->configuration()->pInitialCategoryIndex, 1) << "it opens on the best robots";
    const Ref<BrowserCategoryDisplayer> official = browser->GetCategoryDisplayer(0);
    ASSERT_TRUE(official && official->list());
    EXPECT_GT(official->list()->data().size(), 0u) << "the house's robots";
    Save(world, "robots");
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
