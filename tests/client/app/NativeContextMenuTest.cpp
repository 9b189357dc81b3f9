/*
 * Checks the replacement of the runtime's right-click menu, its entries for players and
 * moderators, and the ping report that the hosting page can request. The fixture puts a recording
 * page and a recording menu host in place of the real ones, then describes a platform and binds a
 * stage. A test calls start, then Init on the controller, and from there acts as the user or the
 * page would: it logs in, chooses an entry by caption or invokes an exposed callback. Results are
 * read from the attached menus, from the texts sent to the page and from the scene objects held by
 * GlobalData. Most of that state is global, so TearDown has to undo it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/game/components/camera/Fog.h"
#include "client/managers/application/NativeContextMenuController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "platform/Clock.h"
#include "platform/HostingPage.h"
#include "platform/PlatformDescription.h"
#include "platform/frame/StageController.h"
#include "platform/stage/ContextMenu.h"
#include "platform/stage/Stage.h"

namespace tl {
namespace {

/// A hosting page that records the texts passed to its functions and the callbacks exposed to it.
class RecordingPage final : public IHostingPage {
public:
    // Only calls whose first argument is text are recorded, grouped by function name in call
    // order. The fixed answer to getBrowser reappears as "Browser: Firefox" in the information
    // text; every other call gets an empty Value.
    Value call(std::string_view name, const std::vector<Value>& arguments) override {
        if (!arguments.empty() && arguments.front().isText()) {
            pTexts[std::string(name)].push_back(arguments.front().asText());
        }
        return name == "getBrowser" ? Value("Firefox") : Value();
    }
    // A second registration under the same name replaces the first, so counting a name gives 0 or
    // 1 and not the number of registrations.
    void addCallback(std::string_view name, PageCallback callback) override {
        pCallbacks[std::string(name)] = std::move(callback);
    }
    std::map<std::string, std::vector<std::string>> pTexts;
    std::map<std::string, PageCallback> pCallbacks;
};

/// A runtime whose right-click menu can be replaced, or not; it keeps the menus attached to the root.
class RecordingMenuHost final : public IContextMenuHost {
public:
    bool supportsCustomMenus() const override { return pSupported; }
    void attachToRoot(const Ref<ContextMenu>& menu) override { pAttached.push_back(menu); }

    /// The captions of the menu attached last, as the runtime would show them now.
    std::vector<std::string> captions() const {
        // Captions are read from the live items at each call, so a caption changed after attaching
        // is seen without attaching again. At least one menu must be attached, since back() on an
        // empty vector is undefined.
        std::vector<std::string> shown;
        for (const Ref<ContextMenuItem>& item : pAttached.back()->customItems) {
            shown.push_back(item->caption);
        }
        return shown;
    }
    /// Chooses the entry of the attached menu whose caption starts with `prefix`.
    void choose(const std::string& prefix) const {
        for (const Ref<ContextMenuItem>& item : pAttached.back()->customItems) {
            // A match at position 0 only, which makes this a starts-with test. It lets a test
            // choose "Fog" whether the caption currently reads "Fog: ON" or "Fog: OFF".
            if (item->caption.rfind(prefix, 0) == 0) {
                // A disabled entry fails the test and leaves this helper before onSelect, as a
                // user could not choose it either.
                ASSERT_TRUE(item->enabled) << prefix;
                item->onSelect();
                return;
            }
        }
        FAIL() << "no entry " << prefix;
    }

    bool pSupported = true;
    std::vector<Ref<ContextMenu>> pAttached;
};

constexpr int STAGE_WIDTH = 1280;
constexpr int STAGE_HEIGHT = 720;

/// The browser edition (or another, as described) on a bound stage, with a hosting page and a menu host.
class NativeContextMenuTest : public ::testing::Test {
protected:
    // Called by each test instead of running as SetUp, because the edition and the menu support
    // differ between tests. The description is set before OSConfig is initialised, and the page
    // and host are installed before any test calls Init on the controller.
    void start(const std::string& playerType = PlatformDescription::PLAYER_BROWSER, bool menusSupported = true) {
        PlatformDescription description;
        description.os = "Windows 10";
        description.playerType = playerType;
        description.runtimeVersion = "WIN 32,0,0,0";
        description.screenResolutionX = 2560;
        description.screenResolutionY = 1440;
        PlatformDescription::Set(description);
        OSConfig::Initialize();
        IHostingPage::SetCurrent(mPage);
        mHost->pSupported = menusSupported;
        IContextMenuHost::SetCurrent(mHost);
        mStage = New<Stage>(STAGE_WIDTH, STAGE_HEIGHT);
        // The clock is fixed at 0 before DeltaTime starts, so no real time passes into the test.
        Clock::SetProcessMs(0);
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        ApplicationStateHandler::Init();
        GameModels::Create();
        // The real version is kept for TearDown and replaced by a fixed one, so that the expected
        // caption "Version: 6.0.3" does not change with each release.
        mVersion = Version::GameVersion;
        Version::GameVersion = "6.0.3";
    }
    // Also called by hand at the end of each row in the table test, and then once more by the
    // framework. Every step must therefore tolerate being repeated with nothing left to undo.
    void TearDown() override {
        NativeContextMenuController::Reset();
        GlobalData::GetInstance()->Clear();
        GameModels::pUser->IsModerator = false;
        Version::GameVersion = mVersion;
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        IHostingPage::SetCurrent(nullptr);
        IContextMenuHost::SetCurrent(nullptr);
        PlatformDescription::Reset();
        // Initialised again after the description is reset, so that later tests do not inherit the
        // configuration of the platform described here.
        OSConfig::Initialize();
        Clock::UseRealClocks();
    }
    // The flag has to be set before the signal, because the menu is chosen while the signal is
    // being dispatched.
    void logIn(bool moderator) {
        GameModels::pUser->IsModerator = moderator;
        GameModels::pUser->InitializedSignal->dispatch();
    }

    Ref<RecordingPage> mPage = New<RecordingPage>();
    Ref<RecordingMenuHost> mHost = New<RecordingMenuHost>();
    Ref<Stage> mStage;
    std::string mVersion;
};

TEST_F(NativeContextMenuTest, OnlyTheBrowserEditionWhereMenusCanBeReplacedSetsThemUpAndOnlyOnce) {
    // The two counts are the menus attached after Init, and the total after the moderator menu is
    // requested as well. In the last row two Init calls attach one menu and SetModerator adds the
    // second, giving 1 and 2; the other rows stay at 0.
    const struct {
        const char* playerType;
        bool menusSupported;
        size_t attached;
        size_t attachedAfterModeratorMenu;
    } rows[] = {
        {PlatformDescription::PLAYER_DESKTOP, true, 0, 0},
        {PlatformDescription::PLAYER_BROWSER, false, 0, 0},
        {PlatformDescription::PLAYER_BROWSER, true, 1, 2},
    };
    for (const auto& row : rows) {
        // A fresh page and host let each row count from zero. They must be replaced before start,
        // which installs them.
        mPage = New<RecordingPage>();
        mHost = New<RecordingMenuHost>();
        start(row.playerType, row.menusSupported);
        NativeContextMenuController::Init();
        NativeContextMenuController::Init();
        EXPECT_EQ(mHost->pAttached.size(), row.attached) << row.playerType;
        // The callback is exposed exactly when the menu is set up, so the expected menu count of 0
        // or 1 serves here too.
        EXPECT_EQ(mPage->pCallbacks.count("OnGetPing"), row.attached) << row.playerType;
        // Without set-up, attaching does nothing.
        NativeContextMenuController::SetModerator();
        EXPECT_EQ(mHost->pAttached.size(), row.attachedAfterModeratorMenu) << row.playerType;
        // Resets the controller for the next row; without it the next Init would count as a
        // repeated one.
        TearDown();
    }
}

TEST_F(NativeContextMenuTest, EveryPlayerGetsTheShortMenuAndAModeratorTheLongOneAtEachLogin) {
    start();
    NativeContextMenuController::Init();
    const std::vector<std::string> shortMenu = {"© 2027 Tessaloom", "Version: 6.0.3", "Show Information"};
    EXPECT_EQ(mHost->captions(), shortMenu);
    const auto& items = NativeContextMenuController::defaultMenu()->customItems;
    // The first two entries are plain labels and cannot be chosen; only "Show Information" is
    // enabled. Each entry after the first has a separator above it.
    EXPECT_EQ((std::vector<bool>{items[0]->separatorBefore, items[1]->separatorBefore, items[2]->separatorBefore}),
              (std::vector<bool>{false, true, true}));
    EXPECT_EQ((std::vector<bool>{items[0]->enabled, items[1]->enabled, items[2]->enabled}),
              (std::vector<bool>{false, false, true}));

    logIn(true);
    EXPECT_EQ(mHost->captions(),
              (std::vector<std::string>{"© 2027 Tessaloom", "Show Information", "Version: 6.0.3", "Toggle UI",
                                        "Take Snapshot", "Antialising: OFF", "Fog: ON"}));
    // An ordinary login after a moderator's brings the short menu back, so the moderator entries
    // do not outlive that user's session.
    logIn(false);
    EXPECT_EQ(mHost->captions(), shortMenu);
}

TEST_F(NativeContextMenuTest, TheInformationGoesToThePageAndSaysWhenThereIsNoGpuContext) {
    start();
    NativeContextMenuController::Init();
    mHost->choose("Show Information");
    ASSERT_EQ(mPage->pTexts["showStatsInformation"].size(), 1u);
    // One line of fields separated by semicolons. The screen size comes from the platform
    // description and the stage size from the bound stage. No scene was set up, so the driver
    // reads "Missing" and the profile is empty.
    const std::string expected =
        std::string("Browser: Firefox;Player Version: WIN 32,0,0,0;Player Type: browser;") +
        "isDebugger: false;OS: Windows 10;CPU Arch: " + PlatformDescription::DEFAULT_CPU_ARCHITECTURE +
        ";Manufacturer: Tessaloom Linux;Profile: ;Driver: Missing;Screen: 2560x1440;" + "Stage: 1280x720";
    EXPECT_EQ(mPage->pTexts["showStatsInformation"].front(), expected);
}

TEST_F(NativeContextMenuTest, TheModeratorsSwitchesTurnTheirStateAndCaptionBackAndForth) {
    start();
    auto scene = New<Scene3D>();
    scene->setFrameDispatcher(nullptr);
    auto camera = New<CustomCamera3D>();
    camera->setFarClip(2800);
    scene->setCamera(camera);
    auto root = New<PlovetteRoot>();
    // The moderator's switches reach the fog, the camera and the interface root through
    // GlobalData, so these must be in place before an entry is chosen.
    GlobalData::GetInstance()->Setup(scene, root);
    const Ref<Fog>& fog = GlobalData::GetInstance()->fog();
    // The far distance is passed before the near one: 1400 is far and 500 near, as the checks at
    // the end confirm.
    fog->InitWith(true, 1400, 500, 0.25, 0.5, 0.75, 1);
    NativeContextMenuController::Init();
    logIn(true);

    mHost->choose("Antialising");
    // Positions 5 and 6 are the last two of the seven moderator entries, antialiasing and fog.
    EXPECT_EQ(mHost->captions()[5], "Antialising: ON");
    mHost->choose("Antialising");
    EXPECT_EQ(mHost->captions()[5], "Antialising: OFF");

    mHost->choose("Toggle UI");
    EXPECT_FALSE(root->visible());
    mHost->choose("Toggle UI");
    EXPECT_TRUE(root->visible());

    mHost->choose("Fog");
    EXPECT_EQ(mHost->captions()[6], "Fog: OFF");
    EXPECT_FALSE(fog->enabled());
    // Turning the fog off also moves the camera's far clip to a fixed distance. Turning it on
    // again must bring back the 2800 set above and the fog's own distances and colour, not default
    // values.
    EXPECT_EQ(camera->farClip(), NativeContextMenuController::FOG_OFF_CAMERA_FAR);
    mHost->choose("Fog");
    EXPECT_EQ(mHost->captions()[6], "Fog: ON");
    EXPECT_TRUE(fog->enabled());
    EXPECT_EQ(camera->farClip(), 2800);
    EXPECT_EQ(fog->nearDistance(), 500);
    EXPECT_EQ(fog->farDistance(), 1400);
    EXPECT_EQ(fog->blue(), 0.75);
}

TEST_F(NativeContextMenuTest, ThePagesPingReportsBothConnectionsEvenWithoutAny) {
    start();
    NativeContextMenuController::Init();
    mPage->pCallbacks["OnGetPing"](Value());
    // The report is there without a frame having passed: with no connection to measure, both parts
    // finish at once and print NaN for every figure.
    ASSERT_EQ(mPage->pTexts["showPingResults"].size(), 1u);
    EXPECT_EQ(mPage->pTexts["showPingResults"].front(),
              "--Lobby--;min: NaN, max: NaN, avg: NaN;--Game--;min: NaN, max: NaN, avg: NaN;");
    // Once answered, the next request measures again.
    NativeContextMenuController::OnGetPing();
    EXPECT_EQ(mPage->pTexts["showPingResults"].size(), 2u);
}

}  // namespace
}  // namespace tl
