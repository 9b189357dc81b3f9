// The HUDs of the play scenes from the compiled pack, on their own (most of their scenes do not run yet): each
// builds with the shared play controls, steps aside as its mode asks, and puts the round's moments on its banner.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/hud/CornerNotices.h"
#include "client/commonui/hud/QuestStatusDisplayer.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/notifications/GameNotification.h"
#include "client/commonui/notifications/GameNotificationLevelUp.h"
#include "client/commonui/notifications/GameNotificationsDisplayer.h"
#include "client/commonui/ui/battle/BattleMessagesDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/chatlog/ChatMessageValueObject.h"
#include "client/commonui/ui/progressbar/UnitBasedProgressBarDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/commonui/ui/socialitems/InventoryHud.h"
#include "client/commonui/ui/socialitems/SocialActionsHud.h"
#include "client/game/scenes/battle/ui/BattleHUD.h"
#include "client/game/scenes/battletutorial/ui/BattleTutorialHUD.h"
#include "client/game/scenes/chat/ui/ChatSceneHUD.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/game/scenes/editors/ui/VehicleCreatorHUD.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/game/scenes/game/ui/CentreMessages.h"
#include "client/game/scenes/home/ui/HomeSceneHUD.h"
#include "client/game/scenes/horde/ui/HordeHUD.h"
#include "client/game/scenes/lobby/ui/LobbyCurrencyHud.h"
#include "client/game/scenes/lobby/ui/LobbyHUD.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialSceneHUD.h"
#include "client/game/scenes/mining/ui/MiningProgressDisplayer.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"
#include "client/game/scenes/viplobby/ui/VipLobbySceneHUD.h"
#include "client/hud/HudFixture.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialConditions.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"

namespace tl::test {
namespace {

/// A play scene whose context gives a HUD built beforehand, as the scenes' own contexts give theirs.
class HudContext final : public BaseSceneContext {
public:
    explicit HudContext(Ref<Object> hud) : mHud(std::move(hud)) {}
    Ref<Object> hud() const override { return mHud; }

private:
    Ref<Object> mHud;
};

class HudScene final : public GameScene {
public:
    explicit HudScene(Ref<Object> hud) : GameScene(Value()) { mSceneContext = New<HudContext>(std::move(hud)); }
    std::string sceneName() const override { return "LobbyScene"; }
    /// Finds the HUD's parts, as the scene does once prepared.
    void BuildUI() { InitUI(); }
};

struct HudKind {
    const char* name;
    std::function<Ref<GameSceneHUD>()> create;
    const char* optionsButton;
};

const std::vector<HudKind>& HudKinds() {
    static const std::vector<HudKind> kinds = {
        {"battle_hud", [] { return Ref<GameSceneHUD>(New<BattleHUD>(nullptr)); }, "options_button"},
        {"battle_tutorial_hud", [] { return Ref<GameSceneHUD>(New<BattleTutorialHUD>(nullptr)); }, "options_button"},
        {"horde_mode_hud", [] { return Ref<GameSceneHUD>(New<HordeHUD>(nullptr)); }, "options_button"},
        {"vip_lobby_hud", [] { return Ref<GameSceneHUD>(New<VipLobbySceneHUD>(nullptr)); }, "options_button"},
        {"chat_room_hud", [] { return Ref<GameSceneHUD>(New<ChatSceneHUD>(nullptr)); }, "options_button"},
        {"home_hud", [] { return Ref<GameSceneHUD>(New<HomeSceneHUD>(nullptr)); }, "options_button"},
        {"mining_hud", [] { return Ref<GameSceneHUD>(New<MiningSceneHUD>(nullptr)); }, "options_button"},
        {"mining_tutorial_hud", [] { return Ref<GameSceneHUD>(New<MiningTutorialSceneHUD>(nullptr)); },
         "options_button"},
        {"parkour_hud", [] { return Ref<GameSceneHUD>(New<ParkourSceneHUD>(nullptr)); }, "options_button"},
        {"parkour_tutorial_hud", [] { return Ref<GameSceneHUD>(New<ParkourTutorialSceneHUD>(nullptr)); },
         "options_button"},
        {"arena_creator_hud", [] { return Ref<GameSceneHUD>(New<ArenaCreatorHUD>(nullptr)); }, "editor_options_button"},
        {"prefab_creator_hud", [] { return Ref<GameSceneHUD>(New<PrefabCreatorHUD>(nullptr)); },
         "editor_options_button"},
        {"vehicle_creator_hud", [] { return Ref<GameSceneHUD>(New<VehicleCreatorHUD>(nullptr)); },
         "editor_options_button"},
        {"pet_editor_hud", [] { return Ref<GameSceneHUD>(New<PetEditorHUD>(nullptr)); }, "editor_options_button"},
    };
    return kinds;
}

class SceneHudsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        std::set<std::string> layouts;
        for (const HudKind& kind : HudKinds()) {
            const Ref<GameSceneHUD> probe = kind.create();
            layouts.insert(*probe->resourceId());
            probe->Dispose();
        }
        preload(layouts);
    }
    void TearDown() override {
        for (const Ref<GameSceneHUD>& hud : mHuds) {
            hud->Dispose();
        }
        mHuds.clear();
        HudFixture::TearDown();
    }
    /// A HUD of the kind, built and on the stage.
    template <class Hud>
    Ref<Hud> show(const Ref<Hud>& hud) {
        EXPECT_TRUE(hud->hasBeenCreated()) << "its layout is preloaded";
        root->addChild(hud);
        mHuds.push_back(hud);
        return hud;
    }
    /// Frames of `ms` each, with the HUDs' own updates.
    void step(int32_t frames, double ms = FRAME_MS) {
        for (int32_t index = 0; index < frames; ++index) {
            TweenManager::GetInstance()->Update(sClock, ms);
            for (const Ref<GameSceneHUD>& hud : mHuds) {
                hud->Update(sClock, ms);
            }
            PollPlatformIo();
            frame(ms);
        }
    }
    static std::string title(const Ref<GameSceneHUD>& hud) {
        return hud->GetComponentByName<TextField>("super_message_text")->htmlText();
    }
    static std::string message(const Ref<GameSceneHUD>& hud) {
        return hud->GetComponentByName<TextField>("message_text")->htmlText();
    }
    static bool visible(const Ref<DynamicSprite>& hud, const char* name) {
        const Ref<DisplayObject> object = hud->GetComponentByName<DisplayObject>(name);
        return object && object->visible();
    }

    std::vector<Ref<GameSceneHUD>> mHuds;
};

TEST_P(SceneHudsTest, EveryHudBuildsWithTheSharedPlayControlsAndItsBanner) {
    for (const HudKind& kind : HudKinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<GameSceneHUD> hud = kind.create();
        ASSERT_TRUE(hud->hasBeenCreated());
        EXPECT_TRUE(hud->pChatLogDisplayer);
        EXPECT_TRUE(hud->messagesQueue()) << "a banner to put the round's moments on";
        ASSERT_TRUE(hud->pOptionsButton);
        EXPECT_EQ(hud->pOptionsButton->name, kind.optionsButton);
        const bool editor = std::string(kind.optionsButton) == BaseEditorHUD::EDITOR_OPTIONS_BUTTON;
        EXPECT_EQ(static_cast<bool>(hud->pChangeDisplayer), editor);
        if (editor) {
            EXPECT_EQ(hud->GetComponentByName(GameSceneHUD::CHANGE_DISPLAYER_NAME), Ref<Object>(hud->pChangeDisplayer));
            EXPECT_FALSE(hud->pChangeDisplayer->visible()) << "hidden until a tool shows it";
        }
        hud->Dispose();
    }
}

// A scene's HUD goes with the scene, and its carried items' strip and social actions panel with it: they give their
// layouts back, which would otherwise keep them, and everything they hold, alive for the whole session.
TEST_P(SceneHudsTest, ADisposedHudLetsGoOfItsCarriedItemsAndItsSocialActions) {
    preload({LobbyHUD::LAYOUT});
    for (const std::vector<std::string>* layouts :
         {&LobbyHUD::DEPENDENCIES(), &InventoryHud::DEPENDENCIES(), &SocialActionsHud::DEPENDENCIES()}) {
        preload(std::set<std::string>(layouts->begin(), layouts->end()));
    }
    std::vector<HudKind> kinds = HudKinds();
    kinds.push_back({"lobby_hud", [] { return Ref<GameSceneHUD>(New<LobbyHUD>(nullptr)); }, "options_button"});
    int32_t panels = 0;
    for (const HudKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Ref<GameSceneHUD> hud = kind.create();
        root->addChild(hud);
        run(2);
        const Weak<SocialActionsHud> social(
            As<SocialActionsHud>(hud->GetComponentByClass(ClassOf<Object>::Of<SocialActionsHud>())));
        const Weak<InventoryHud> inventory(
            As<InventoryHud>(hud->GetComponentByClass(ClassOf<Object>::Of<InventoryHud>())));
        panels += social.expired() ? 0 : 1;
        hud->Dispose();
        hud = nullptr;
        run(2);
        EXPECT_TRUE(social.expired()) << "the social actions panel outlives its HUD";
        EXPECT_TRUE(inventory.expired()) << "the carried items' strip outlives its HUD";
    }
    EXPECT_GT(panels, 1) << "the lobby's and the play scenes' HUDs have the social actions";
}

// The social actions' pets page lists the player's pets as their pages come. With no pet service here the first page
// is refused: the page shows what it has and does not ask again, which would repeat the refusal for ever.
TEST_P(SceneHudsTest, ThePetsPageAsksForARefusedPageOfThePlayersPetsOnce) {
    preload({LobbyHUD::LAYOUT});
    for (const std::vector<std::string>* layouts : {&LobbyHUD::DEPENDENCIES(), &SocialActionsHud::DEPENDENCIES()}) {
        preload(std::set<std::string>(layouts->begin(), layouts->end()));
    }
    const Ref<PetsModel> pets = GameModels::pUser->Pets;
    int32_t pages = 0;
    const Callback<void(const std::optional<PetsModel::PetList>&)> countPages(
        [&pages](const std::optional<PetsModel::PetList>&) { ++pages; });
    pets->pDataLoaded->add(countPages);
    const Ref<LobbyHUD> hud = show(New<LobbyHUD>(nullptr));
    step(2);
    const auto social = As<SocialActionsHud>(hud->GetComponentByClass(ClassOf<Object>::Of<SocialActionsHud>()));
    ASSERT_TRUE(social);
    social->ShowWith(SocialActionsHud::ACTION_PETS);
    step(5);
    EXPECT_EQ(pages, 1) << "the refused page was asked for once";
    EXPECT_TRUE(pets->lastPageRefused());
    social->Hide(true);
    step(2);
    pets->pDataLoaded->remove(countPages);
}

// The lobby's hints wait while the social actions panel lists the pets or the social items, which fill the lower part
// of the screen as a popup would; the panel's buttons alone leave them in place (the mining training's hints point
// into the open panel), and every change of page is told to the hint that waits.
TEST_P(SceneHudsTest, NoPopupsWaitsWhileTheSocialPanelListsThePetsOrTheSocialItems) {
    preload({LobbyHUD::LAYOUT});
    for (const std::vector<std::string>* layouts : {&LobbyHUD::DEPENDENCIES(), &SocialActionsHud::DEPENDENCIES()}) {
        preload(std::set<std::string>(layouts->begin(), layouts->end()));
    }
    const Ref<LobbyHUD> hud = show(New<LobbyHUD>(nullptr));
    const auto scene = New<HudScene>(Ref<Object>(hud));
    SceneManager::GetInstance()->pCurrentScene = scene;
    scene->BuildUI();
    const Ref<SocialActionsHud>& social = scene->zozozaVadmsHud();
    ASSERT_TRUE(social);
    const Ref<TutorialConditions> noPopups = TutorialConditions::CreateFromObject(std::string("no_popups"));
    int32_t reports = 0;
    const TutorialConditionBase::Report report([&reports] { ++reports; });
    EXPECT_TRUE(noPopups->ValidateAndReport(report)) << "the panel closed";

    const struct {
        const char* what;
        std::function<void()> act;
        bool holds;
    } moves[] = {
        {"open on its buttons", [&] { social->Show(); }, true},
        {"the pets page", [&] { social->ShowWith(SocialActionsHud::ACTION_PETS); }, false},
        {"back to the buttons", [&] { social->ShowWith(0); }, true},
        {"the social items page", [&] { social->ShowWith(SocialActionsHud::ACTION_SOCIAL_ITEMS); }, false},
        {"closed", [&] { social->Hide(true); }, true},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        const int32_t before = reports;
        move.act();
        step(2);
        EXPECT_GT(reports, before) << "the change is told";
        EXPECT_EQ(noPopups->Validate(), move.holds);
    }
    noPopups->StopReport();
    const int32_t stopped = reports;
    social->ShowWith(SocialActionsHud::ACTION_PETS);
    EXPECT_EQ(reports, stopped) << "nothing told once stopped";
    social->Hide(true);
    step(2);
    SceneManager::GetInstance()->pCurrentScene = nullptr;
}

TEST_P(SceneHudsTest, ATapGoesThroughTheRoundsMessagesToWhatLiesUnderThem) {
    // The messages stand over the 3D view, where world items show their buttons: in the mine, the upgrader's.
    for (const HudKind& kind : HudKinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<GameSceneHUD> hud = show(kind.create());
        const Ref<DisplayObject> messages = hud->GetComponentByName<DisplayObject>("messages_container");
        ASSERT_TRUE(messages);
        // A message that came and faded out leaves its words in place, unseen.
        hud->EnqueueMessage(std::string("KT_MINING_INFO_BIT_EMPTY"), std::string("KT_MINING_INFO_BIT_EMPTY"), 100, 50,
                            50);
        step(60);
        ASSERT_NE(message(hud), "");
        const Rectangle area = messages->getBounds(hud.get());
        const Ref<DisplayObject> hit = hud->hitTest(Point(area.x + area.width / 2, area.y + area.height / 2), true);
        for (const DisplayObject* node = hit.get(); node; node = node->parent()) {
            EXPECT_NE(node, messages.get()) << "the tap is taken by " << hit->name;
        }
    }
}

TEST_P(SceneHudsTest, TheChatLogsBackingShowsOnlyWhileItHoldsALine) {
    // A mining round's log starts empty, and each restart empties it again: no empty tinted panel then.
    for (const HudKind& kind : HudKinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<GameSceneHUD> hud = show(kind.create());
        const Ref<ChatLogDisplayer>& chat = hud->pChatLogDisplayer;
        ASSERT_TRUE(chat);
        // Some rooms greet the player in the log as their HUD is built.
        EXPECT_EQ(visible(chat, "chat_backing"), chat->HasLines());
        chat->Reset();
        EXPECT_FALSE(visible(chat, "chat_backing")) << "an emptied log";
        chat->LogSystemMessage("KT_CHATLOG_SYSTEM_CONNECTED");
        EXPECT_TRUE(visible(chat, "chat_backing")) << "a line to read";
        chat->Reset();
        EXPECT_FALSE(visible(chat, "chat_backing")) << "emptied again";
        chat->ToggleExpanded();
        EXPECT_TRUE(visible(chat, "chat_backing")) << "the open panel, with its input row";
        chat->ToggleExpanded();
        EXPECT_FALSE(visible(chat, "chat_backing")) << "closed again";
    }
}

TEST_P(SceneHudsTest, TheCollapsedChatLogsBackingLiesOnlyUnderItsLines) {
    // One line at the foot of the list leaves its empty rows above untinted; the open panel is tinted whole.
    constexpr double SMALLEST_LINE = 16;
    for (const HudKind& kind : HudKinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<GameSceneHUD> hud = show(kind.create());
        const Ref<ChatLogDisplayer>& chat = hud->pChatLogDisplayer;
        ASSERT_TRUE(chat);
        const Ref<DisplayObject> backing = chat->GetComponentByName<DisplayObject>("chat_backing");
        ASSERT_TRUE(backing);
        chat->ToggleExpanded();
        const double wholeTop = backing->y();
        const double bottom = backing->y() + backing->height();
        chat->ToggleExpanded();
        chat->Reset();
        chat->LogSystemMessage("KT_CHATLOG_SYSTEM_CONNECTED");
        const double oneLineTop = backing->y();
        EXPECT_GT(oneLineTop, (wholeTop + bottom) / 2) << "a line's backing reaches only over its line";
        EXPECT_GE(backing->height(), SMALLEST_LINE) << "and covers the line";
        EXPECT_DOUBLE_EQ(backing->y() + backing->height(), bottom) << "down to the list's foot";
        chat->LogSystemMessage("KT_CHATLOG_SYSTEM_CONNECTED");
        EXPECT_LE(backing->y(), oneLineTop - SMALLEST_LINE) << "a second line's backing grows over it";
        for (int32_t line = 0; line < 20; ++line) {
            chat->LogSystemMessage("KT_CHATLOG_SYSTEM_CONNECTED");
        }
        EXPECT_DOUBLE_EQ(backing->y(), wholeTop) << "a full log is tinted whole";
        chat->ToggleExpanded();
        chat->Reset();
        EXPECT_DOUBLE_EQ(backing->y(), wholeTop) << "the open, empty panel";
        chat->ToggleExpanded();
    }
}

TEST_P(SceneHudsTest, TheMiningProgressLinesIconStaysHiddenWhenItsTextureArrivesLate) {
    // Obsidian; the line names the block under the laser.
    constexpr int32_t MINED_TILE = 139;
    // The texture is read on a loader thread: on a busy machine it can take many frames, so the wait is by time.
    constexpr std::chrono::seconds TEXTURE_WAIT{30};
    const Ref<MiningSceneHUD> hud = show(New<MiningSceneHUD>(nullptr));
    const Ref<MiningProgressDisplayer>& progress = hud->pMiningProgressDisplayer;
    ASSERT_TRUE(progress);
    const Ref<DynamicImage> paw = hud->GetComponentByName<DynamicImage>("mining_progress_pet_icon");
    ASSERT_TRUE(paw);
    const auto arrive = [&] {
        const auto deadline = std::chrono::steady_clock::now() + TEXTURE_WAIT;
        while (!paw->hasLoaded() && std::chrono::steady_clock::now() < deadline) {
            step(1);
        }
        ASSERT_TRUE(paw->hasLoaded()) << "the paw's texture arrives";
    };
    const auto reload = [&] {
        // The texture comes again, as on a first round when it is not cached yet: after the line has hidden the icon.
        const std::string texture = paw->currentResourceId().value_or("");
        paw->Clean();
        paw->Load(texture);
        arrive();
    };
    progress->ShowNormalBlock(MINED_TILE, 0);
    reload();
    EXPECT_FALSE(paw->visible()) << "a block's line has no icon";
    progress->ShowInfo("pet_icon", "back");
    EXPECT_TRUE(paw->visible()) << "the pet's news shows the paw";
    progress->ShowNormalBlock(MINED_TILE, 0);
    reload();
    EXPECT_FALSE(paw->visible()) << "after the news, the next block's line has none again";
}

TEST_P(SceneHudsTest, TheFightingHudsShowTheOwnRobotsHealthOverItsShield) {
    const std::set<std::string> fighting = {"battle_hud", "battle_tutorial_hud", "horde_mode_hud"};
    for (const HudKind& kind : HudKinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<GameSceneHUD> hud = kind.create();
        EXPECT_EQ(static_cast<bool>(hud->pUserHealthBar), fighting.count(kind.name) == 1);
        if (const Ref<UnitProgressHealthBar>& bar = hud->pUserHealthBar) {
            ASSERT_TRUE(bar->hasBeenCreated()) << "its rows come with the HUD's layout";
            ASSERT_TRUE(bar->healthBar() && bar->shieldBar());
            bar->InitWithValues(1000, 1000, 0, 500);
            bar->setHealth(400);
            bar->setShield(250);
            EXPECT_EQ(bar->healthBar()->litCount(), 4);
            EXPECT_EQ(bar->shieldBar()->litCount(), 5);
        }
        hud->Dispose();
    }
}

TEST_P(SceneHudsTest, TheBattleHudStepsAsideWithItsCrosshairAndTopGroupsOnly) {
    const Ref<BattleHUD> battle = show(New<BattleHUD>(nullptr));
    ASSERT_TRUE(battle->pCrosshairContent && battle->pTopLeftContent && battle->pTopRightContent);
    battle->Hide();
    for (const char* group :
         {"crosshair_container", "left_top_content", "center_top_content", "right_top_corner_container"}) {
        EXPECT_FALSE(visible(battle, group)) << group;
    }
    EXPECT_TRUE(battle->pOptionsButton->visible()) << "the rest of the HUD stays";
    battle->Show();
    EXPECT_TRUE(visible(battle, "crosshair_container"));
    EXPECT_TRUE(visible(battle, "center_top_content"));

    const Ref<BattleTutorialHUD> training = show(New<BattleTutorialHUD>(nullptr));
    training->ShowBlackBars(250);
    EXPECT_FALSE(training->pLobbyButton->visible());
    EXPECT_FALSE(training->pOptionsButton->visible());
    training->HideBlackBars(250);
    EXPECT_TRUE(training->pLobbyButton->visible());
    training->Hide();
    EXPECT_FALSE(visible(training, "crosshair_container"));
    step(60);
    save("hud_battle");
}

TEST_P(SceneHudsTest, TheHomesLockIsTheOwnersAndTheRowClosesUpBehindIt) {
    constexpr int32_t OWN_ACTOR = 41;
    GameModels::pUser = New<UserModel>();
    GameModels::pUser->ActorId = OWN_ACTOR;
    const auto ownHome = New<UserContentValueObject>();
    ownHome->OwnerId = OWN_ACTOR;

    const Ref<HomeSceneHUD> home = show(New<HomeSceneHUD>(nullptr));
    home->setContent(ownHome);
    EXPECT_TRUE(home->lockButton()->visible()) << "the owner may lock an open home";
    const double lockX = home->lockButton()->x();
    home->setIsPublic(false);
    EXPECT_FALSE(home->lockButton()->visible());
    EXPECT_TRUE(home->unlockButton()->visible());
    EXPECT_EQ(home->unlockButton()->x(), lockX) << "the row re-places its visible buttons";
    home->setIsPublic(true);
    EXPECT_TRUE(home->lockButton()->visible());
    step(60);
    save("hud_home");

    home->setHomeAuthor("Someone", "profile-not-mine");
    home->setContent(nullptr);
    home->setIsPublic(true);
    EXPECT_FALSE(home->lockButton()->visible()) << "only the owner may lock";
    EXPECT_FALSE(home->unlockButton()->visible());
    GameModels::pUser = nullptr;
}

TEST_P(SceneHudsTest, TheVipLobbyWelcomesThePlayerInTheChatLog) {
    const Ref<VipLobbySceneHUD> vip = show(New<VipLobbySceneHUD>(nullptr));
    ASSERT_FALSE(vip->pChatLogDisplayer->lines().empty());
    EXPECT_NE(vip->pChatLogDisplayer->lines().back()->pText.find("VIP"), std::string::npos)
        << vip->pChatLogDisplayer->lines().back()->pText;
}

TEST_P(SceneHudsTest, TheMineWarnsTwoMinutesAndOneMinuteBeforeTheEndButOnlyOfWhatIsAhead) {
    const Ref<MiningSceneHUD> mine = show(New<MiningSceneHUD>(nullptr));
    mine->StartTimer(121000);
    step(2);
    EXPECT_EQ(title(mine), "") << "not yet at two minutes";
    step(70);
    EXPECT_EQ(title(mine), "2 minutes left!");
    EXPECT_EQ(message(mine), "Dig up what you can!");
    step(11, 6000);
    step(3);
    EXPECT_EQ(title(mine), "1 minute left!");
    ASSERT_TRUE(mine->remaining());
    EXPECT_LT(*mine->remaining(), 60000);
    save("hud_mining");

    // Joining with 100 s left: no two-minute warning, ever.
    const Ref<MiningSceneHUD> late = show(New<MiningSceneHUD>(nullptr));
    late->StartTimer(100000);
    step(3);
    EXPECT_EQ(title(late), "");
    EXPECT_NE(late->GetComponentByName<TextField>("remain_time_text")->text(), "");
}

TEST_P(SceneHudsTest, TheParkourCountsDownAndItsStartCutsTheCountShort) {
    const Ref<ParkourSceneHUD> parkour = show(New<ParkourSceneHUD>(nullptr));
    EXPECT_EQ(parkour->GetComponentByName<TextField>("personal_best")->text(), ParkourSceneHUD::NO_TIME);
    parkour->setPersonalRecord(61230);
    EXPECT_EQ(parkour->GetComponentByName<TextField>("personal_best")->text(), "01:01:23");
    parkour->StartCountDown();
    step(2);
    EXPECT_EQ(title(parkour), "Ready...");
    step(96);
    EXPECT_EQ(title(parkour), "Set...") << "one step of 250 + 1000 + 250 ms after the other";
    parkour->StartTimer();
    step(2);
    EXPECT_EQ(title(parkour), "Go!");
    EXPECT_TRUE(parkour->messagesQueue()->IsEmpty());
    parkour->UpdateTime(12340);
    EXPECT_EQ(parkour->GetComponentByName<TextField>("timer_text")->text(), "00:12:34");
    step(60);
    save("hud_parkour");

    const Ref<ParkourTutorialSceneHUD> training = show(New<ParkourTutorialSceneHUD>(nullptr));
    EXPECT_FALSE(visible(training, "best_times_button"));
    EXPECT_FALSE(visible(training, "personal_best_container"));
    EXPECT_TRUE(visible(training, "lobby_button"));
}

TEST_P(SceneHudsTest, TheRoundsMomentsComeOnTheBannerInTheirWords) {
    const Ref<ChatSceneHUD> hud = show(New<ChatSceneHUD>(nullptr));
    struct Row {
        std::function<void()> announce;
        std::string title;
        std::string message;
    };
    using Moment = CentreMessages::BattleMoment;
    const std::vector<Row> rows = {
        {[&] { CentreMessages::Announce(*hud, Moment::DOMINATION, "Bo&lt;3"); }, "Domination!", "You blasted Bo&lt;3!"},
        {[&] { CentreMessages::Announce(*hud, Moment::BLASTED_YOU, "Ann"); }, "", "Ann blasted you!"},
        {[&] { CentreMessages::Announce(*hud, Moment::SPREE); }, "Blast spree!", ""},
        {[&] { CentreMessages::Announce(*hud, Moment::BLAST_CHAIN_5); }, "", "Mega blast!"},
        {[&] { CentreMessages::Countdown(*hud, true); }, "", "Pickaxes ready..."},
        {[&] { CentreMessages::Objectives(*hud, false); }, "Free for all", "Blast as many robots as you can!"},
        {[&] { CentreMessages::RoundBegun(*hud, true); }, "Dig!", ""},
        {[&] { CentreMessages::PetLevelUp(*hud, "Rex"); }, "Rex levelled up!", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title + "|" + row.message);
        hud->ResetMessageQueue();
        row.announce();
        step(2);
        EXPECT_EQ(title(hud), row.title);
        EXPECT_EQ(message(hud), row.message);
    }

    // The end of a round, then its winner in red, each after the other.
    hud->ResetMessageQueue();
    CentreMessages::RoundFinished(*hud, false, std::string("Ann"), false);
    step(2);
    EXPECT_EQ(title(hud), "Match over!");
    step(110);
    EXPECT_EQ(title(hud), "<font color=\"#ff0000\">Ann</font>");
    EXPECT_EQ(message(hud), "wins the match!");
    save("hud_banner");
    hud->ResetMessageQueue();
    CentreMessages::RoundFinished(*hud, true, std::nullopt, true);
    step(112);
    EXPECT_EQ(message(hud), "You mined the most!");
}

INSTANTIATE_TEST_SUITE_P(Screens, SceneHudsTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

/// Where the HUDs put their parts on stages of both shapes: the layouts are drawn for 1024 x 768 and scaled by the
/// height on a wider stage, so what belongs to an edge or the middle must follow the stage's own edges.
class HudAnchorsTest : public SceneHudsTest {
protected:
    /// One pixel for the rounding of each of two edges.
    static constexpr double SLACK = 2;
    /// The reference pixels between the stage's edge and the buttons along it.
    static constexpr double EDGE = 16;
    static constexpr double BADGE = 28;
    /// How far right of the middle the battle's clock and places stand, clear of the chat log on a 4:3 stage.
    static constexpr double PLACES_OFF_CENTRE = 16;

    void SetUp() override {
        SceneHudsTest::SetUp();
        preload({LobbyHUD::LAYOUT});
        preload(std::set<std::string>(LobbyHUD::DEPENDENCIES().begin(), LobbyHUD::DEPENDENCIES().end()));
        const auto& screen = ApplicationStateHandler::screen;
        width = screen->stageWidth;
        height = screen->stageHeight;
        scale = screen->scale.min;
    }
    /// The box that a part takes on the stage: its forced size where it has one (a button's face, without the glow
    /// that its bounds hold), else its bounds.
    static Rectangle bounds(const Ref<PlovetteJSONSprite>& layout, const char* name) {
        const Ref<DisplayObject> object = layout->GetComponentByName<DisplayObject>(name);
        EXPECT_TRUE(object) << name;
        if (!object) {
            return {};
        }
        Rectangle box = object->getBounds(nullptr);
        if (object->forceWidth() >= 0 && object->forceHeight() >= 0) {
            const Point corner = object->localToGlobal(Point{0, 0});
            box.setTo(corner.x, corner.y, object->forceWidth(), object->forceHeight());
        }
        return box;
    }
    static bool overlap(const Rectangle& one, const Rectangle& other) {
        return one.x < other.right() && other.x < one.right() && one.y < other.bottom() && other.y < one.bottom();
    }
    void expectCentredAcross(const Rectangle& box, const char* what) const {
        EXPECT_NEAR(box.x + box.width / 2, width / 2, SLACK) << what;
    }
    void expectAtRightEdge(const Rectangle& box, const char* what) const {
        EXPECT_NEAR(box.right(), width - EDGE * scale, SLACK) << what;
    }

    double width = 0;
    double height = 0;
    double scale = 1;
};

TEST_P(HudAnchorsTest, EveryPlayHudKeepsItsEdgesAndMiddleOnTheStagesOwn) {
    for (const HudKind& kind : HudKinds()) {
        SCOPED_TRACE(kind.name);
        const Ref<GameSceneHUD> hud = show(kind.create());
        expectAtRightEdge(bounds(hud, kind.optionsButton), "options");
        expectCentredAcross(bounds(hud, "messages_container"), "banner");
        if (hud->GetComponentByName<DisplayObject>("next_robot_button")) {
            const Rectangle next = bounds(hud, "next_robot_button");
            expectAtRightEdge(next, "next robot");
            EXPECT_NEAR(bounds(hud, "prev_robot_button").x, EDGE * scale, SLACK);
            EXPECT_NEAR(next.y + next.height / 2, height / 2, SLACK) << "the arrows sit half-way down";
            expectAtRightEdge(bounds(hud, "edit_robot_button"), "edit robot");
            const Rectangle badge = bounds(hud, "edit_robot_notification_icon");
            EXPECT_LE(badge.x + BADGE * scale, width) << "the badge stays on the stage";
        }
    }
    // The battle's clock, crosshair and corner row.
    const Ref<GameSceneHUD> battle = show(Ref<GameSceneHUD>(New<BattleHUD>(nullptr)));
    const Rectangle clock = bounds(battle, "remain_time_text_pill");
    const Rectangle places = bounds(battle, "center_top_content");
    EXPECT_NEAR(clock.x + clock.width / 2, places.x + places.width / 2, SLACK) << "the clock stands over the places";
    EXPECT_NEAR(places.x + places.width / 2, width / 2, PLACES_OFF_CENTRE * scale + SLACK) << "places";
    const Rectangle crosshair = bounds(battle, "crosshair_image");
    expectCentredAcross(crosshair, "crosshair");
    EXPECT_NEAR(crosshair.y + crosshair.height / 2, height / 2, SLACK) << "crosshair";
    Rectangle previous = bounds(battle, "options_button");
    for (const char* name : {"lobby_button", "ranking_button", "battle_invite_friends_button"}) {
        const Rectangle button = bounds(battle, name);
        EXPECT_LT(button.right(), previous.x) << name << " stands left of the one before it";
        EXPECT_NEAR(button.y, previous.y, SLACK) << name;
        previous = button;
    }
}

// The gauge's markers stand side by side, each kind in its own column, so that a chest, another player or the
// deepest depth dug near the own robot's depth never covers its badge, nor each other.
TEST_P(HudAnchorsTest, TheDepthGaugesMarkersKeepColumnsOfTheirOwn) {
    const char* const markers[] = {"depth_indicator_text", "player_depth_indicator_container",
                                   "chest_indicator_container_01", "big_chest_indicator_container",
                                   "players_indicator_container_01"};
    for (const Ref<GameSceneHUD>& hud : {Ref<GameSceneHUD>(show(New<MiningSceneHUD>(nullptr))),
                                         Ref<GameSceneHUD>(show(New<MiningTutorialSceneHUD>(nullptr)))}) {
        SCOPED_TRACE(*hud->resourceId());
        std::vector<std::pair<std::string, Rectangle>> columns;
        for (const char* name : markers) {
            hud->GetComponentByName<DisplayObject>(name)->setVisible(true);
            const Rectangle box = bounds(hud, name);
            EXPECT_GE(box.x, 0) << name << " inside the stage";
            columns.emplace_back(name, box);
        }
        // The two kinds of chest share their column.
        for (size_t first = 0; first < columns.size(); ++first) {
            for (size_t second = first + 1; second < columns.size(); ++second) {
                const auto& [firstName, one] = columns[first];
                const auto& [secondName, other] = columns[second];
                const bool bothChests =
                    firstName.find("chest") != std::string::npos && secondName.find("chest") != std::string::npos;
                if (!bothChests) {
                    EXPECT_TRUE(one.right() <= other.x || other.right() <= one.x) << firstName << " and " << secondName;
                }
            }
        }
    }
}

// The play HUD lowers its chat log under the activity bar while the bar shows, as in the mine; a side notice, such
// as a social item used, still enters below the chat log's line and its button instead of over them.
TEST_P(HudAnchorsTest, TheSideNoticesEnterBelowTheChatLogWithAndWithoutTheActivityBar) {
    preload({GameNotification::DEPENDENCIES().begin(), GameNotification::DEPENDENCIES().end()});
    const Ref<MiningSceneHUD> mine = show(New<MiningSceneHUD>(nullptr));
    ASSERT_TRUE(mine->pChatLogDisplayer && mine->pChatLogDisplayer->pChatButton);
    for (const bool bar : {false, true}) {
        SCOPED_TRACE(bar ? "under the activity bar" : "without the activity bar");
        if (bar) {
            root->ShowActivityBar();
        } else {
            root->HideActivityBar();
        }
        step(2);
        root->EnqueueSideGameNotification(GameNotificationLevelUp::CreateMessage(Player(7, "Ada")));
        run(30);
        ASSERT_EQ(root->sideNotifications()->shownCount(), 1);
        const Rectangle notice = root->sideNotifications()->shown().back()->getBounds(nullptr);
        const Rectangle chat = mine->pChatLogDisplayer->pChatButton->getBounds(nullptr);
        EXPECT_GE(notice.y, chat.bottom()) << "the notice from " << notice.y << ", the chat button from " << chat.y;
        root->CleanAllNotifications();
    }
    root->HideActivityBar();
}

TEST_P(HudAnchorsTest, TheLobbysButtonsSitInTheMiddleAndItsBalancesClearOfTheChat) {
    const Ref<LobbyHUD> lobby = show(New<LobbyHUD>(nullptr));
    ASSERT_TRUE(lobby->currencyHud());
    step(2);
    const Rectangle explore = bounds(lobby, "explore_button");
    const Rectangle menu = bounds(lobby, "menu_button");
    EXPECT_NEAR((explore.x + menu.right()) / 2, width / 2, SLACK) << "the main row is centred";
    EXPECT_NEAR(menu.bottom(), height - 24 * scale, SLACK) << "and stands on the bottom edge";
    expectCentredAcross(bounds(lobby, "nexus_title"), "title");
    const Rectangle bar = bounds(lobby, "black_bar_bottom");
    EXPECT_NEAR(bar.width, width, SLACK) << "the cut-scene bars span the stage";
    EXPECT_NEAR(bar.bottom(), height, SLACK);

    const Rectangle balances = bounds(lobby->currencyHud(), "currency_background");
    const Rectangle options = bounds(lobby, "options_button");
    EXPECT_LE(balances.right(), options.x - 8 * scale) << "beside the options button, not on it";
    EXPECT_GE(balances.x, 0);
    EXPECT_NEAR(balances.y + balances.height / 2, options.y + options.height / 2, SLACK) << "level with it";
    const Ref<ChatLogDisplayer>& chat = lobby->pChatLogDisplayer;
    ASSERT_TRUE(chat);
    for (const char* part : {"chat_backing", "chat_input_container", "cancel_chat_button", "chat_button"}) {
        EXPECT_FALSE(overlap(balances, bounds(chat, part))) << "the balances cover the chat's " << part;
    }
    step(10);
    save("hud_lobby_anchors");
}

// The options button and the robot's buttons under it follow the activity bar down together, each clear of the next
// with its badge, and all above the robot-change arrow half-way down.
TEST_P(HudAnchorsTest, TheLobbysRightColumnKeepsItsButtonsApartWithAndWithoutTheActivityBar) {
    const Ref<LobbyHUD> lobby = show(New<LobbyHUD>(nullptr));
    constexpr const char* COLUMN[] = {"options_button", "edit_robot_button", "remove_user_effects_button",
                                      "next_robot_button"};
    for (const char* name : {"robot_change_container", "next_robot_button", "edit_robot_button",
                             "edit_robot_notification_icon", "remove_user_effects_button"}) {
        lobby->GetComponentByName<DisplayObject>(name)->setVisible(true);
    }
    for (const bool bar : {false, true}) {
        SCOPED_TRACE(bar ? "under the activity bar" : "without the activity bar");
        if (bar) {
            root->ShowActivityBar();
        } else {
            root->HideActivityBar();
        }
        step(2);
        for (size_t upper = 0; upper < std::size(COLUMN); ++upper) {
            for (size_t lower = upper + 1; lower < std::size(COLUMN); ++lower) {
                EXPECT_FALSE(overlap(bounds(lobby, COLUMN[upper]), bounds(lobby, COLUMN[lower])))
                    << COLUMN[upper] << " and " << COLUMN[lower];
            }
        }
        EXPECT_FALSE(overlap(bounds(lobby, "options_button"), bounds(lobby, "edit_robot_notification_icon")))
            << "the edit-robot badge covers the options button";
    }
    root->HideActivityBar();
}

TEST_P(HudAnchorsTest, TheLobbysRobotButtonsTakeTheirOwnTapsWhateverStandsBesideThem) {
    preload(std::set<std::string>(InventoryHud::DEPENDENCIES().begin(), InventoryHud::DEPENDENCIES().end()));
    const Ref<LobbyHUD> lobby = show(New<LobbyHUD>(nullptr));
    // Everything that may show beside the robot buttons shows, as it does once the player is in the room: the
    // carried items' strip, the robot change, the edit-robot and the clear-effects buttons.
    const Ref<InventoryHud> inventory = As<InventoryHud>(lobby->GetComponentByName<DisplayObject>("inventory_hud"));
    ASSERT_TRUE(inventory);
    inventory->setVisible(true);
    constexpr const char* ROBOT_BUTTONS[] = {"prev_robot_button", "next_robot_button", "edit_robot_button",
                                             "remove_user_effects_button"};
    for (const char* name :
         {"robot_change_container", ROBOT_BUTTONS[0], ROBOT_BUTTONS[1], ROBOT_BUTTONS[2], ROBOT_BUTTONS[3]}) {
        lobby->GetComponentByName<DisplayObject>(name)->setVisible(true);
    }
    step(2);
    for (const char* name : ROBOT_BUTTONS) {
        SCOPED_TRACE(name);
        const Rectangle face = bounds(lobby, name);
        const Ref<DisplayObject> button = lobby->GetComponentByName<DisplayObject>(name);
        // The middle and the lower and upper quarters of the face, where a finger lands.
        for (const double along : {0.25, 0.5, 0.75}) {
            const Point spot{face.x + face.width / 2, face.y + face.height * along};
            Ref<DisplayObject> hit = root->hitTest(spot, true);
            while (hit && hit != button) {
                hit = Ref<DisplayObject>(hit->parent());
            }
            EXPECT_TRUE(hit) << "a tap at (" << spot.x << ", " << spot.y << ") misses the button";
        }
    }
}

// The scenes that offer social actions have the panel in their HUD. Closed, its open button holds the bottom-left
// corner, and whatever else the HUD shows along the bottom edge, the health bar, the skills or the home's own row,
// stands clear of it.
TEST_P(HudAnchorsTest, TheSocialScenesHaveTheSocialActionsPanelWithItsCornerToItself) {
    preload(std::set<std::string>(SocialActionsHud::DEPENDENCIES().begin(), SocialActionsHud::DEPENDENCIES().end()));
    const std::set<std::string> offering = {"battle_hud", "vip_lobby_hud", "chat_room_hud",
                                            "home_hud",   "mining_hud",    "parkour_hud"};
    const char* const bottomParts[] = {"user_health_bar", "passive_skills_list", "lock_home_button", "preview_button"};
    for (const HudKind& kind : HudKinds()) {
        if (!offering.contains(kind.name)) {
            continue;
        }
        SCOPED_TRACE(kind.name);
        const Ref<GameSceneHUD> hud = show(kind.create());
        step(2);
        const auto panel = As<SocialActionsHud>(hud->GetComponentByClass(ClassOf<Object>::Of<SocialActionsHud>()));
        ASSERT_TRUE(panel) << "the HUD has the social actions panel";
        ASSERT_TRUE(panel->hasBeenCreated());
        const Rectangle open = bounds(panel, "open_button");
        EXPECT_NEAR(open.x, EDGE * scale, SLACK) << "the open button stands at the left edge";
        EXPECT_GT(open.y, height / 2) << "and low down";
        for (const char* name : bottomParts) {
            const Ref<DisplayObject> part = hud->GetComponentByName<DisplayObject>(name);
            if (part && part->visible()) {
                EXPECT_FALSE(overlap(open, bounds(hud, name))) << "the open button covers " << name;
            }
        }
    }
}

// A two-player battle logs the second player's arrival: the log's panel, folded with that line or open, and the
// battle's place rows beside it stay clear of each other.
TEST_P(HudAnchorsTest, TheBattlesPlacesStandClearOfTheChatLogWithItsLines) {
    const Ref<GameSceneHUD> battle = show(Ref<GameSceneHUD>(New<BattleHUD>(nullptr)));
    const Ref<ChatLogDisplayer>& chat = battle->pChatLogDisplayer;
    ASSERT_TRUE(chat);
    chat->LogSystemMessage("KT_CHATLOG_SYSTEM_CONNECTED");
    step(20);
    const Rectangle places = bounds(battle, "center_top_content");
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "folded");
        if (open) {
            chat->ToggleExpanded();
            step(20);
        }
        for (const char* part : {"chat_backing", "chat_button"}) {
            EXPECT_FALSE(overlap(places, bounds(chat, part))) << "the places cover the chat's " << part;
        }
    }
    chat->ToggleExpanded();
    step(20);
    save("hud_battle_places");
}

// The quest banner rests in the top-right corner under the top row while it shows; what a mode's HUD shows in the
// middle under its clock, the battle's places and the course's best time, stays in sight beside it.
TEST_P(HudAnchorsTest, TheQuestBannerRestsBesideTheMiddlesPlacesAndBestTime) {
    preload({QuestStatusDisplayer::LAYOUT});
    const Ref<QuestStatusDisplayer>& banner = root->pQuestStatusDisplayer;
    banner->InitManually();
    ASSERT_TRUE(banner->hasBeenCreated());
    banner->setY(CornerNoticeRestY());
    const Point corner = banner->localToGlobal(Point{0, 0});
    const Rectangle resting{corner.x, corner.y, banner->width(), banner->height()};
    EXPECT_NEAR(resting.right(), width, SLACK) << "in the corner";
    const Ref<GameSceneHUD> battle = show(Ref<GameSceneHUD>(New<BattleHUD>(nullptr)));
    const Ref<GameSceneHUD> course = show(Ref<GameSceneHUD>(New<ParkourSceneHUD>(nullptr)));
    EXPECT_FALSE(overlap(resting, bounds(battle, "center_top_content"))) << "the banner covers the battle's places";
    EXPECT_FALSE(overlap(resting, bounds(course, "personal_best_container"))) << "the banner covers the best time";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudAnchorsTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
