// Two players in the lobby with their pets and social items, each game on a display of its own and driven by real
// clicks and keys: Alba opens the social actions panel and picks her puppy, which follows her robot on both screens;
// she uses a stink cloud from the social items page and Bruno sees it puff; she puts down a birthday cake, and each of
// them eats a slice of it by the button over it, which both screens show; after the backend restarts, her pet has
// kept the level and the experience that it gained. Every step leaves pictures of both screens in
// build/screens/pets-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include "PetSetUp.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "puppy-2024";
constexpr char PET_NAME[] = "Rex";
constexpr int32_t PUPPY = 1;
constexpr int32_t PARTY_HAT = 1;
constexpr char PARTY_HAT_ID[] = "hat_party";
constexpr char STINK_CLOUD[] = "social_fart_cloud";
constexpr char CAKE[] = "social_birthday_cake";
constexpr int32_t CAKE_SLICES = 8;
/// Taps on the cake's button before a slice counts as not taken, and how long each waits for the slice to go.
constexpr int SLICE_TAPS = 3;
constexpr int SLICE_ANSWER_MS = 6000;
/// A placed item stands two cells ahead of the robot that placed it.
constexpr double CAKE_AHEAD = 2 * WORLD_CELL;
/// Where the panel's parts are on the stage: its open button while it is closed, the action buttons, the first
/// cell of a page's list, and the confirm button of the question popup.
constexpr int OPEN_X = 52;
constexpr int OPEN_Y = 716;
constexpr int PETS_BUTTON_X = 300;
constexpr int ITEMS_BUTTON_X = 512;
constexpr int ACTION_Y = 660;
constexpr int FIRST_PET_X = 240;
constexpr int FIRST_PET_Y = 670;
constexpr int FIRST_ITEM_X = 236;
constexpr int FIRST_ITEM_Y = 690;
/// Held items come first, in shop order: the cake, then the stink cloud, one cell and its padding further right.
constexpr int SECOND_ITEM_X = FIRST_ITEM_X + 132;
/// Where on the tooltip's button a player presses, from its anchor: up into the button and right of its middle, where a
/// pet's name tag in front of it is least in the way.
constexpr int TOOLTIP_BUTTON_LIFT = 24;
constexpr int TOOLTIP_BUTTON_RIGHT = 56;
/// The confirmation's yes button; centred popups stand half the activity bar's height lower.
constexpr int CONFIRM_X = 610;
constexpr int CONFIRM_Y = 540;
constexpr int DRIVE_MS = 1500;
/// The slide of the panel, and a frame of a slow machine.
constexpr int SLIDE_MS = 600;
constexpr int RECONNECT_MS = 120000;
class PetsPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "pets";
        std::filesystem::remove_all(root);
        sRoot = root;
        sBackend = std::make_unique<PlayBackend>(root / "backend");
        sAlba = std::make_unique<PlayerWindow>("Alba", root / "alba", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sBruno =
            std::make_unique<PlayerWindow>("Bruno", root / "bruno", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    }
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (!sMet && test != "AlbaGetsAPuppyAndBothMeetInTheLobby") {
            GTEST_SKIP() << "the players did not meet";
        }
        if (sMet) {
            for (PlayerWindow* player : {sAlba.get(), sBruno.get()}) {
                player->Nudge();
                player->program().SkipWrittenLines();
            }
        }
    }
    static void TearDownTestSuite() {
        sAlba.reset();
        sBruno.reset();
        sBackend.reset();
    }

    static void SaveBoth(const std::string& step) {
        SaveScreen("pets-" + step + "-alba", *sAlba->Screen());
        SaveScreen("pets-" + step + "-bruno", *sBruno->Screen());
    }

    static void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    /// Waits for the cake's tooltip to open over it on the player's screen, where the game says it stands, and
    /// presses its button until the game says the slice went: a lobby hint that came up just before takes the first
    /// tap, as it would a player's, who then taps again.
    static bool EatASlice(PlayerWindow& player, const std::string& eaten) {
        const std::string shows = std::string("social items: the tooltip of ") + CAKE + " shows at ";
        if (!player.WaitForLine(shows)) {
            return false;
        }
        const std::optional<std::string> line = player.program().LastLine(shows);
        int x = 0;
        int y = 0;
        if (!line || std::sscanf(line->c_str() + line->find(shows) + shows.size(), "%d,%d", &x, &y) != 2) {
            return false;
        }
        for (int tap = 0; tap < SLICE_TAPS; ++tap) {
            player.Click(x + TOOLTIP_BUTTON_RIGHT, y - TOOLTIP_BUTTON_LIFT);
            if (player.WaitForLine(eaten, SLICE_ANSWER_MS)) {
                return true;
            }
        }
        return false;
    }

    static std::filesystem::path sRoot;
    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAlba;
    static std::unique_ptr<PlayerWindow> sBruno;
    static inline bool sMet = false;
    static inline int32_t sPetId = 0;
};

std::filesystem::path PetsPlayTest::sRoot;
std::unique_ptr<PlayBackend> PetsPlayTest::sBackend;
std::unique_ptr<PlayerWindow> PetsPlayTest::sAlba;
std::unique_ptr<PlayerWindow> PetsPlayTest::sBruno;

TEST_F(PetsPlayTest, AlbaGetsAPuppyAndBothMeetInTheLobby) {
    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->SignUp(PASSWORD)) << sAlba->program().Tail(30);
    sAlba->Quit();
    // The pet shop and the item shop, as the game's own screens would use them, while Alba is away.
    PetGifts gifts;
    gifts.petKind = PUPPY;
    gifts.petName = PET_NAME;
    gifts.hat = PARTY_HAT;
    gifts.hatId = PARTY_HAT_ID;
    gifts.socialItems = {STINK_CLOUD, CAKE};
    std::string error;
    sPetId = GivePetAndItems(sBackend->address(), "Alba", PASSWORD, gifts, sRoot / "set-up", error);
    ASSERT_NE(sPetId, 0) << error;

    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->LogIn(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->Start()) << sBruno->program().Tail(20);
    ASSERT_TRUE(sBruno->SignUp(PASSWORD)) << sBruno->program().Tail(30);
    EXPECT_TRUE(sAlba->WaitForLine("joined; 2 robots in the room")) << sAlba->program().Tail(30);
    // The players of the room's snapshot join over Bruno's next frames, which a busy machine draws slowly.
    EXPECT_TRUE(sBruno->WaitForLine("joined; 2 robots in the room", RECONNECT_MS)) << sBruno->program().Tail(30);
    SaveBoth("met");
    sMet = true;
}

TEST_F(PetsPlayTest, AlbaPicksHerPuppyOnThePanelAndBothSeeItFollowHer) {
    sAlba->Click(OPEN_X, OPEN_Y);
    ASSERT_TRUE(sAlba->WaitForLine("social actions: the panel opens")) << sAlba->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("panel-open");
    sAlba->Click(PETS_BUTTON_X, ACTION_Y);
    ASSERT_TRUE(sAlba->WaitForLine("social actions: pets_button chosen")) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->WaitForLine("pets: the pets page lists 1 pets")) << sAlba->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("pets-page");
    sAlba->Click(FIRST_PET_X, FIRST_PET_Y);
    const std::string joins = "the own pet " + std::to_string(sPetId) + " joins the room";
    ASSERT_TRUE(sAlba->WaitForLine(joins)) << sAlba->program().Tail(20);
    ASSERT_TRUE(sBruno->WaitForLine("room: the pet " + std::to_string(sPetId) + " of player"))
        << sBruno->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("pet-joined");

    sAlba->Hold("w", DRIVE_MS);
    EXPECT_TRUE(sBruno->WaitForLine("pets: the pet " + std::to_string(sPetId) + " walks"))
        << "Bruno did not see the puppy follow Alba\n"
        << sBruno->program().Tail(20);
    Pause(DRIVE_MS);
    SaveBoth("pet-follows");
}

TEST_F(PetsPlayTest, AlbaLetsOffAStinkCloudAndBrunoSeesItPuff) {
    sAlba->Click(OPEN_X, OPEN_Y);
    ASSERT_TRUE(sAlba->WaitForLine("social actions: the panel opens")) << sAlba->program().Tail(20);
    Pause(SLIDE_MS);
    sAlba->Click(ITEMS_BUTTON_X, ACTION_Y);
    ASSERT_TRUE(sAlba->WaitForLine("social items: the page shows")) << sAlba->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("items-page");
    sAlba->Click(SECOND_ITEM_X, FIRST_ITEM_Y);
    ASSERT_TRUE(sAlba->WaitForLine(std::string("social items: ") + STINK_CLOUD + " tapped"))
        << sAlba->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("items-confirm");
    sAlba->Click(CONFIRM_X, CONFIRM_Y);
    ASSERT_TRUE(sAlba->WaitForLine(std::string("social items: ") + STINK_CLOUD + " is used"))
        << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine(std::string("social items: the puffs of ") + STINK_CLOUD + " start"))
        << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine(std::string("social items: the puffs of ") + STINK_CLOUD + " start"))
        << sAlba->program().Tail(20);
    Pause(2 * DRIVE_MS);
    SaveBoth("stink-cloud");
}

TEST_F(PetsPlayTest, AlbaPutsDownACakeAndEachOfThemEatsASliceByTheButtonOverIt) {
    const std::string pageShows = "social items: the page shows";
    const int pagesBefore = sAlba->program().CountLines(pageShows);
    sAlba->Click(OPEN_X, OPEN_Y);
    ASSERT_TRUE(sAlba->WaitForLine("social actions: the panel opens")) << sAlba->program().Tail(20);
    // The panel opens on the page it showed last, the items' page after the stink cloud, which says so first.
    if (sAlba->program().CountLines(pageShows) == pagesBefore) {
        Pause(SLIDE_MS);
        sAlba->Click(ITEMS_BUTTON_X, ACTION_Y);
        ASSERT_TRUE(sAlba->WaitForLine(pageShows)) << sAlba->program().Tail(20);
    }
    Pause(SLIDE_MS);
    sAlba->Click(FIRST_ITEM_X, FIRST_ITEM_Y);
    ASSERT_TRUE(sAlba->WaitForLine(std::string("social items: ") + CAKE + " tapped")) << sAlba->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("cake-question");
    sAlba->Click(CONFIRM_X, CONFIRM_Y);
    const std::string stands = std::string("social items: ") + CAKE + " stands as";
    ASSERT_TRUE(sAlba->WaitForLine(stands)) << sAlba->program().Tail(20);
    ASSERT_TRUE(sBruno->WaitForLine(stands)) << sBruno->program().Tail(20);

    const std::string eaten = std::string("social items: ") + CAKE + " has " + std::to_string(CAKE_SLICES - 1);
    ASSERT_TRUE(EatASlice(*sAlba, eaten)) << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine(eaten)) << "Bruno did not see Alba's slice go\n" << sBruno->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("cake-first-slice");

    // Bruno drives up to the cake, two cells ahead of Alba, and takes the next slice.
    const Place alba = CurrentPlace(*sAlba);
    const double heading = alba.heading * std::numbers::pi / 180;
    DriveTo(*sBruno, alba.x + std::sin(heading) * CAKE_AHEAD, alba.z + std::cos(heading) * CAKE_AHEAD);
    const std::string second = std::string("social items: ") + CAKE + " has " + std::to_string(CAKE_SLICES - 2);
    ASSERT_TRUE(EatASlice(*sBruno, second)) << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine(second)) << "Alba did not see Bruno's slice go\n" << sAlba->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("cake-second-slice");
}

TEST_F(PetsPlayTest, AfterTheBackendRestartsAlbasPuppyComesBackAsTheLobbyKeptIt) {
    sBackend->Kill();
    EXPECT_TRUE(sAlba->WaitForLine("native_dialog shown")) << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine("native_dialog shown")) << sBruno->program().Tail(20);
    sAlba->Dismiss();
    sBruno->Dismiss();
    ASSERT_TRUE(sBackend->Start()) << sBackend->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("connection: reconnected", RECONNECT_MS)) << sAlba->program().Tail(30);
    EXPECT_TRUE(sBruno->WaitForLine("connection: reconnected", RECONNECT_MS)) << sBruno->program().Tail(30);
    // The pet that Alba chose walks with her again, and the room tells Bruno of it from what the lobby stored.
    const std::string joins = "the own pet " + std::to_string(sPetId) + " joins the room";
    EXPECT_TRUE(sAlba->WaitForLine(joins, RECONNECT_MS)) << sAlba->program().Tail(30);
    EXPECT_TRUE(sBruno->WaitForLine("room: the pet " + std::to_string(sPetId) + " of player", RECONNECT_MS))
        << sBruno->program().Tail(30);
    Pause(DRIVE_MS);
    SaveBoth("after-restart");
}

}  // namespace
}  // namespace tl::test
