// Two players in the lobby with their pets and social items, each game on a display of its own and driven by real
// clicks and keys: Alba opens the social actions panel and picks her puppy, which follows her robot on both screens;
// she uses a stink cloud from the social items page and Bruno sees it puff; she puts down a birthday cake, and each of
// them eats a slice of it by the button over it, which both screens show; she puts up a sign with a message that she
// types, and Bruno drives up to it, reads its bubble and backs away, which greys it;
// she drives into the lake and both see the puppy swim after her, Bruno from under the water too, then up to the
// music player, where both see it dance; after the backend restarts, her pet has kept the level and the experience
// that it gained. Every step leaves pictures of both screens in build/screens/pets-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "ItemButtons.h"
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
constexpr char TEXT_SIGN[] = "social_text_sign";
const std::string TOOLTIP_SHOWS = std::string("social items: the tooltip of ") + CAKE + " shows at ";
constexpr int32_t CAKE_SLICES = 8;
/// How far in front of the cake's middle a player stops who drives up to it, and of the sign's, which rises only for a
/// robot nearer than its range.
constexpr double CAKE_FRONT = 1.5 * WORLD_CELL;
constexpr double SIGN_FRONT = WORLD_CELL;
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
/// The panel on the stage, once it has slid in.
const PixelRect PANEL_AREA{150, 600, 724, 168};
/// Held items come first, in shop order, a cell and its padding apart: the cake, the text sign, the stink cloud. Once
/// the stink cloud and the cake are used, the text sign is the only one held, in the first cell.
constexpr int ITEM_STEP_X = 132;
constexpr int STINK_CLOUD_ITEM_X = FIRST_ITEM_X + 2 * ITEM_STEP_X;
/// The text popup's entry field and its confirm button, which stands where the question popup's does.
constexpr int MESSAGE_FIELD_X = 512;
constexpr int MESSAGE_FIELD_Y = 410;
constexpr char SIGN_MESSAGE[] = "Happy birthday Rex";
/// A turn of the view that faces the robot the other way, and the drive that takes it a few cells that way.
constexpr int TURN_AROUND_PIXELS = 900;
constexpr int AWAY_FROM_THE_CAKE_MS = 500;
/// How long a player backs away from the sign, at most, until the game says it has been read.
constexpr int LEAVE_SIGN_MS = 6000;
/// The confirmation's yes button; centred popups stand half the activity bar's height lower.
constexpr int CONFIRM_X = 610;
constexpr int CONFIRM_Y = 540;
constexpr int DRIVE_MS = 1500;
/// The layouts of the question and of the text sign's popup, the taps on a popup's button before its answer counts
/// as not taken, and how long each waits for it.
constexpr char QUESTION_POPUP[] = "jsonsprite.simple_yes_no_popup_json_sprite";
constexpr char TEXT_POPUP[] = "jsonsprite.socialitems.social_item_text_popup_json_sprite";
constexpr int POPUP_TAPS = 3;
constexpr int POPUP_ANSWER_MS = 5000;
/// A point of the plaza's lake, deep enough for a pet on its floor to swim, near its western shore, and a point
/// between it and that shore where a watcher's view is under water too; in cells from the corner of the game gates'
/// item, whose place the game's log gives.
constexpr char GAME_GATES_WAIT[] = "lobby: item 38 waits at";
constexpr double LAKE_FROM_THE_GATES_X = 22.5;
constexpr double WADE_FROM_THE_GATES_X = 19.5;
constexpr double LAKE_FROM_THE_GATES_Z = -47.5;
/// How far behind Alba her puppy keeps, the way she last drove; and how far to the side of it Bruno looks, so that his
/// own robot, in the middle of his view, does not hide it.
constexpr double PET_TRAILS_BY = 1.5 * WORLD_CELL;
constexpr double SWIMMER_LOOKED_BESIDE_DEGREES = 40;
/// The middle of the plaza's music player, whose disco ball makes whoever comes near dance; where Bruno watches from,
/// a few cells to its east; and how far beside it he looks, so that his own robot does not hide the dancers.
constexpr double MUSIC_FROM_THE_GATES_X = 12.5;
constexpr double MUSIC_FROM_THE_GATES_Z = -43.5;
constexpr double MUSIC_WATCHED_FROM_X = 17.5;
constexpr double MUSIC_LOOKED_BESIDE_Z = 2;
/// What the game logs once the panel has slid in, when its buttons take taps, and once it has slid away.
constexpr char PANEL_OPEN[] = "social actions: the panel is open";
constexpr char PANEL_PUT_AWAY[] = "social actions: the panel is put away";
/// A moment for the pictures, while the panel slides away or a bubble grows.
constexpr int SLIDE_MS = 600;
constexpr int RECONNECT_MS = 120000;

/// A point on the ground.
struct GroundPoint {
    double x = 0;
    double z = 0;
};

/// Where a player's pet stands once its owner has come to rest at `owner`, having driven the way it heads.
GroundPoint TrailingPet(const Place& owner) {
    const double heading = owner.heading * std::numbers::pi / 180;
    return {owner.x - PET_TRAILS_BY * std::sin(heading), owner.z - PET_TRAILS_BY * std::cos(heading)};
}

/// The heading, in degrees, from `from` to `to`.
double HeadingTo(const Place& from, const GroundPoint& to) {
    return std::atan2(to.x - from.x, to.z - from.z) * 180 / std::numbers::pi;
}

/// A point for a player at `from` to turn towards so that `seen` shows `degrees` to the side of the middle of the
/// view, which is turned from it towards `towards`.
GroundPoint LookBeside(const Place& from, const GroundPoint& seen, const GroundPoint& towards, double degrees) {
    const double towardsSeen = HeadingTo(from, seen);
    const double side = std::remainder(HeadingTo(from, towards) - towardsSeen, 360.0) < 0 ? -1 : 1;
    const double view = (towardsSeen + side * degrees) * std::numbers::pi / 180;
    const double distance = std::hypot(seen.x - from.x, seen.z - from.z);
    return {from.x + distance * std::sin(view), from.z + distance * std::cos(view)};
}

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

    /// Presses the button over the cake until the game says the slice went.
    static bool EatASlice(PlayerWindow& player, const std::string& eaten) {
        return PressItemButtonUntil(player, TOOLTIP_SHOWS, eaten, "pets-cake");
    }

    /// Waits for the popup of the layout to come in, as a player waits for it before tapping: only then does it take
    /// taps.
    static bool WaitForPopup(PlayerWindow& player, const std::string& layout) {
        return player.WaitForLine("popups: a popup came in: " + layout);
    }

    /// Taps the panel's open button and waits until the panel has slid in.
    static bool OpenThePanel(PlayerWindow& player) {
        player.Click(OPEN_X, OPEN_Y);
        return player.WaitForLine("social actions: the panel opens") && player.WaitForLine(PANEL_OPEN);
    }

    /// Taps an action button of the open panel and waits until its page shows, by the game's line `shown` and by the
    /// panel's pixels, which the page changes.
    static bool ShowPage(PlayerWindow& player, int x, const std::string& shown) {
        const Ref<Bitmap> before = player.Screen();
        player.Click(x, ACTION_Y);
        return player.WaitForLine(shown) && player.WaitForChange(*before, PANEL_AREA, "the panel's page to show");
    }

    /// Taps at (x, y) until the game writes `answered`, as a player taps a button again that did not take a tap.
    static bool TapUntil(PlayerWindow& player, int x, int y, const std::string& answered) {
        for (int tap = 0; tap < POPUP_TAPS; ++tap) {
            player.Click(x, y);
            if (player.WaitForLine(answered, POPUP_ANSWER_MS)) {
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
    gifts.socialItems = {STINK_CLOUD, CAKE, TEXT_SIGN};
    std::string error;
    sPetId = GivePetAndItems(sBackend->address(), "Alba", PASSWORD, gifts, sRoot / "set-up", error);
    ASSERT_NE(sPetId, 0) << error;

    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->LogIn(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->Start()) << sBruno->program().Tail(20);
    ASSERT_TRUE(sBruno->SignUp(PASSWORD)) << sBruno->program().Tail(30);
    EXPECT_TRUE(sAlba->WaitForLine("joined; 2 robots in the room")) << sAlba->program().Tail(30);
    // The players of the room's snapshot join over Bruno's next frames, which a busy machine draws slowly.
    // Alba may join Bruno's game in the frame that it enters the room, before his sign-up is over.
    EXPECT_TRUE(sBruno->WaitForAnyLine("joined; 2 robots in the room", RECONNECT_MS)) << sBruno->program().Tail(30);
    SaveBoth("met");
    sMet = true;
}

TEST_F(PetsPlayTest, AlbaPicksHerPuppyOnThePanelAndBothSeeItFollowHer) {
    ASSERT_TRUE(OpenThePanel(*sAlba)) << sAlba->program().Tail(20);
    SaveBoth("panel-open");
    ASSERT_TRUE(ShowPage(*sAlba, PETS_BUTTON_X, "pets: the pets page lists 1 pets")) << sAlba->program().Tail(20);
    EXPECT_GT(sAlba->program().CountLines("social actions: pets_button chosen"), 0) << sAlba->program().Tail(20);
    SaveBoth("pets-page");
    sAlba->Click(FIRST_PET_X, FIRST_PET_Y);
    const std::string joins = "the own pet " + std::to_string(sPetId) + " joins the room";
    ASSERT_TRUE(sAlba->WaitForLine(joins)) << sAlba->program().Tail(20);
    ASSERT_TRUE(sBruno->WaitForLine("room: the pet " + std::to_string(sPetId) + " of player"))
        << sBruno->program().Tail(20);
    // The panel slides away with the pick.
    EXPECT_TRUE(sAlba->WaitForLine(PANEL_PUT_AWAY)) << sAlba->program().Tail(20);
    SaveBoth("pet-joined");

    sAlba->Hold("w", DRIVE_MS);
    EXPECT_TRUE(sBruno->WaitForLine("pets: the pet " + std::to_string(sPetId) + " walks"))
        << "Bruno did not see the puppy follow Alba\n"
        << sBruno->program().Tail(20);
    Pause(DRIVE_MS);
    SaveBoth("pet-follows");
}

TEST_F(PetsPlayTest, AlbaLetsOffAStinkCloudAndBrunoSeesItPuff) {
    ASSERT_TRUE(OpenThePanel(*sAlba)) << sAlba->program().Tail(20);
    ASSERT_TRUE(ShowPage(*sAlba, ITEMS_BUTTON_X, "social items: the page shows")) << sAlba->program().Tail(20);
    SaveBoth("items-page");
    sAlba->Click(STINK_CLOUD_ITEM_X, FIRST_ITEM_Y);
    ASSERT_TRUE(sAlba->WaitForLine(std::string("social items: ") + STINK_CLOUD + " tapped"))
        << sAlba->program().Tail(20);
    ASSERT_TRUE(WaitForPopup(*sAlba, QUESTION_POPUP)) << sAlba->program().Tail(20);
    SaveBoth("items-confirm");
    ASSERT_TRUE(TapUntil(*sAlba, CONFIRM_X, CONFIRM_Y, std::string("social items: ") + STINK_CLOUD + " is used"))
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
    ASSERT_TRUE(OpenThePanel(*sAlba)) << sAlba->program().Tail(20);
    // The panel opens on the page it showed last, the items' page after the stink cloud, which says so first.
    if (sAlba->program().CountLines(pageShows) == pagesBefore) {
        ASSERT_TRUE(ShowPage(*sAlba, ITEMS_BUTTON_X, pageShows)) << sAlba->program().Tail(20);
    }
    sAlba->Click(FIRST_ITEM_X, FIRST_ITEM_Y);
    ASSERT_TRUE(sAlba->WaitForLine(std::string("social items: ") + CAKE + " tapped")) << sAlba->program().Tail(20);
    ASSERT_TRUE(WaitForPopup(*sAlba, QUESTION_POPUP)) << sAlba->program().Tail(20);
    SaveBoth("cake-question");
    const std::string stands = std::string("social items: ") + CAKE + " stands as";
    ASSERT_TRUE(TapUntil(*sAlba, CONFIRM_X, CONFIRM_Y, stands)) << sAlba->program().Tail(20);
    ASSERT_TRUE(sBruno->WaitForLine(stands)) << sBruno->program().Tail(20);
    const size_t brunoSawTheCake = sBruno->program().WaitedUpTo();
    const std::optional<std::string> standsLine = sBruno->program().LastLine(stands);
    const std::optional<Place> cake = standsLine ? PlaceIn(*standsLine) : std::nullopt;
    ASSERT_TRUE(cake) << "the game does not say where the cake stands: " << standsLine.value_or("");

    const std::string eaten = std::string("social items: ") + CAKE + " has " + std::to_string(CAKE_SLICES - 1);
    ASSERT_TRUE(EatASlice(*sAlba, eaten)) << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine(eaten)) << "Bruno did not see Alba's slice go\n" << sBruno->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("cake-first-slice");

    // Bruno drives up to the cake until its tooltip opens for him, and takes the next slice. He makes for a point in
    // front of the cake on his side, so as not to drive into it; Alba, who stands by it, makes way for him first.
    const Place bruno = CurrentPlace(*sBruno);
    const double cakeX = cake->x + WORLD_CELL / 2;
    const double cakeZ = cake->z + WORLD_CELL / 2;
    ASSERT_TRUE(MakeWay(*sAlba, bruno, cakeX, cakeZ)) << sAlba->program().Tail(20);
    const double away = std::max(1.0, std::hypot(bruno.x - cakeX, bruno.z - cakeZ));
    const double frontX = cakeX + (bruno.x - cakeX) / away * CAKE_FRONT;
    const double frontZ = cakeZ + (bruno.z - cakeZ) / away * CAKE_FRONT;
    ASSERT_TRUE(DriveUpUntil(*sBruno, frontX, frontZ, TOOLTIP_SHOWS, brunoSawTheCake)) << sBruno->program().Tail(20);
    RestingPlace(*sBruno, CurrentPlace(*sBruno));
    const std::string second = std::string("social items: ") + CAKE + " has " + std::to_string(CAKE_SLICES - 2);
    ASSERT_TRUE(EatASlice(*sBruno, second)) << sBruno->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine(second)) << "Alba did not see Bruno's slice go\n" << sAlba->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("cake-second-slice");
}

TEST_F(PetsPlayTest, AlbaPutsUpASignWithAMessageAndBrunoReadsItsBubble) {
    // Away from the cake: Alba turns round and drives a little, so that her robot faces the new way, and the sign goes
    // two cells ahead of her.
    sAlba->Drag(TURN_AROUND_PIXELS);
    Pause(SLIDE_MS);
    sAlba->Hold("w", AWAY_FROM_THE_CAKE_MS);
    RestingPlace(*sAlba, CurrentPlace(*sAlba));
    const std::string pageShows = "social items: the page shows";
    const int pagesBefore = sAlba->program().CountLines(pageShows);
    ASSERT_TRUE(OpenThePanel(*sAlba)) << sAlba->program().Tail(20);
    if (sAlba->program().CountLines(pageShows) == pagesBefore) {
        ASSERT_TRUE(ShowPage(*sAlba, ITEMS_BUTTON_X, pageShows)) << sAlba->program().Tail(20);
    }
    sAlba->Click(FIRST_ITEM_X, FIRST_ITEM_Y);
    ASSERT_TRUE(sAlba->WaitForLine(std::string("social items: ") + TEXT_SIGN + " tapped")) << sAlba->program().Tail(20);
    ASSERT_TRUE(WaitForPopup(*sAlba, QUESTION_POPUP)) << sAlba->program().Tail(20);
    ASSERT_TRUE(TapUntil(*sAlba, CONFIRM_X, CONFIRM_Y, "popups: a popup came in: " + std::string(TEXT_POPUP)))
        << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->FocusField(MESSAGE_FIELD_X, MESSAGE_FIELD_Y)) << sAlba->program().Tail(20);
    sAlba->Type(SIGN_MESSAGE);
    // The keys come before the confirm's tap; the moment is for the picture, which a blinking caret leaves no
    // other sign for.
    Pause(SLIDE_MS);
    SaveBoth("sign-message");
    ASSERT_TRUE(TapUntil(*sAlba, CONFIRM_X, CONFIRM_Y, "social items: the message of the text is written"))
        << sAlba->program().Tail(20);
    const std::string stands = std::string("social items: ") + TEXT_SIGN + " stands as";
    ASSERT_TRUE(sAlba->WaitForLine(stands)) << sAlba->program().Tail(20);
    ASSERT_TRUE(sBruno->WaitForLine(stands)) << sBruno->program().Tail(20);
    const size_t brunoSawTheSign = sBruno->program().WaitedUpTo();
    const std::optional<std::string> standsLine = sBruno->program().LastLine(stands);
    const std::optional<Place> sign = standsLine ? PlaceIn(*standsLine) : std::nullopt;
    ASSERT_TRUE(sign) << "the game does not say where the sign stands: " << standsLine.value_or("");

    // Bruno drives up to the sign until it rises for him, and its bubble opens over it with Alba's message.
    const std::string bubble = std::string("social items: the tooltip of ") + TEXT_SIGN + " shows at ";
    const std::string rises = "social items: a text sign rises for its reader";
    const Place bruno = CurrentPlace(*sBruno);
    const double signX = sign->x + WORLD_CELL / 2;
    const double signZ = sign->z + WORLD_CELL / 2;
    ASSERT_TRUE(MakeWay(*sAlba, bruno, signX, signZ)) << sAlba->program().Tail(20);
    const double away = std::max(1.0, std::hypot(bruno.x - signX, bruno.z - signZ));
    ASSERT_TRUE(DriveUpUntil(*sBruno, signX + (bruno.x - signX) / away * SIGN_FRONT,
                             signZ + (bruno.z - signZ) / away * SIGN_FRONT, rises, brunoSawTheSign))
        << sBruno->program().Tail(20);
    // The bubble shows while the sign is in his view: a drive that slid up beside it leaves him facing past it, so
    // he turns to it as a reader does.
    TurnTowards(*sBruno, RestingPlace(*sBruno, CurrentPlace(*sBruno)), signX, signZ);
    EXPECT_TRUE(sBruno->WaitForAnyLine(bubble, POPUP_ANSWER_MS)) << sBruno->program().Tail(20);
    Pause(SLIDE_MS);
    SaveBoth("sign-bubble");

    // He backs away until the sign drops back, read.
    const bool read = sBruno->HoldUntil(
        "s", [&] { return sBruno->program().CountLines("social items: a text sign has been read") > 0; },
        LEAVE_SIGN_MS);
    EXPECT_TRUE(read) << sBruno->program().Tail(20);
    Pause(2 * SLIDE_MS);
    SaveBoth("sign-read");
}

TEST_F(PetsPlayTest, AlbaDrivesIntoTheLakeAndBothSeeHerPuppySwim) {
    // The plaza's lake, east of the fountain: Alba drives in until her puppy, following her, goes under water, and
    // Bruno wades in after them to watch it: from the shore the surface hides what swims under it.
    const std::optional<std::string> gatesLine = sAlba->program().LastLine(GAME_GATES_WAIT);
    const std::optional<Place> gates = gatesLine ? PlaceIn(*gatesLine) : std::nullopt;
    ASSERT_TRUE(gates) << "the game does not say where the game gates are";
    const double lakeX = gates->x + LAKE_FROM_THE_GATES_X * WORLD_CELL;
    const double lakeZ = gates->z + LAKE_FROM_THE_GATES_Z * WORLD_CELL;
    const std::string swims = "pets: the pet " + std::to_string(sPetId) + " swims";
    const size_t from = sAlba->program().LinesWritten();
    ASSERT_TRUE(DriveUpUntil(*sAlba, lakeX, lakeZ, swims, from)) << sAlba->program().Tail(20);
    const Place alba = RestingPlace(*sAlba, CurrentPlace(*sAlba));
    EXPECT_TRUE(sBruno->WaitForLine(swims)) << "Bruno did not see the puppy swim\n" << sBruno->program().Tail(20);
    DriveTo(*sBruno, gates->x + WADE_FROM_THE_GATES_X * WORLD_CELL, lakeZ);
    // He turns from the puppy, which swims behind Alba, towards her, so that it shows beside his robot.
    const Place bruno = RestingPlace(*sBruno, CurrentPlace(*sBruno));
    const GroundPoint beside = LookBeside(bruno, TrailingPet(alba), {alba.x, alba.z}, SWIMMER_LOOKED_BESIDE_DEGREES);
    TurnTowards(*sBruno, bruno, beside.x, beside.z);
    Pause(DRIVE_MS);
    SaveBoth("pet-swims");
}

TEST_F(PetsPlayTest, AlbaDrivesUpToTheMusicPlayerAndBothSeeHerPuppyDance) {
    // The plaza's music player: Alba drives up to it until her puppy, following her, comes into the disco ball's
    // range and dances, and Bruno drives over to watch.
    const std::optional<std::string> gatesLine = sAlba->program().LastLine(GAME_GATES_WAIT);
    const std::optional<Place> gates = gatesLine ? PlaceIn(*gatesLine) : std::nullopt;
    ASSERT_TRUE(gates) << "the game does not say where the game gates are";
    const double musicX = gates->x + MUSIC_FROM_THE_GATES_X * WORLD_CELL;
    const double musicZ = gates->z + MUSIC_FROM_THE_GATES_Z * WORLD_CELL;
    const std::string dances = "pets: the pet " + std::to_string(sPetId) + " dances by the music";
    const size_t from = sAlba->program().LinesWritten();
    ASSERT_TRUE(DriveUpUntil(*sAlba, musicX, musicZ, dances, from)) << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine(dances)) << "Bruno did not see the puppy dance\n" << sBruno->program().Tail(20);
    DriveTo(*sBruno, gates->x + MUSIC_WATCHED_FROM_X * WORLD_CELL, musicZ);
    TurnTowards(*sBruno, RestingPlace(*sBruno, CurrentPlace(*sBruno)), musicX,
                musicZ + MUSIC_LOOKED_BESIDE_Z * WORLD_CELL);
    Pause(DRIVE_MS);
    SaveBoth("pet-dances");
}

TEST_F(PetsPlayTest, AfterTheBackendRestartsAlbasPuppyComesBackAsTheLobbyKeptIt) {
    const size_t beforeTheRestart = sAlba->program().LinesWritten();
    sBackend->Kill();
    EXPECT_TRUE(sAlba->WaitForLine("native_dialog shown")) << sAlba->program().Tail(20);
    EXPECT_TRUE(sBruno->WaitForLine("native_dialog shown")) << sBruno->program().Tail(20);
    sAlba->Dismiss();
    sBruno->Dismiss();
    ASSERT_TRUE(sBackend->Start()) << sBackend->program().Tail(20);
    EXPECT_TRUE(sAlba->WaitForLine("connection: reconnected", RECONNECT_MS)) << sAlba->program().Tail(30);
    EXPECT_TRUE(sBruno->WaitForLine("connection: reconnected", RECONNECT_MS)) << sBruno->program().Tail(30);
    // The pet that Alba chose walks with her again, and the room tells Bruno of it from what the lobby stored. Alba's
    // game either sends her pet along again or, when the room's snapshot brings the stored pet before her game looks
    // for it, takes it from the snapshot beside her robot.
    const std::string sentAgain = "the own pet " + std::to_string(sPetId) + " joins the room";
    const std::string fromTheSnapshot = "room: the pet " + std::to_string(sPetId) + " of player";
    const auto petBack = [&] {
        LoggedProgram& alba = sAlba->program();
        return alba.CountLinesFrom(beforeTheRestart, sentAgain) > 0 ||
               alba.CountLinesFrom(beforeTheRestart, fromTheSnapshot) > 0;
    };
    EXPECT_TRUE(sAlba->WaitUntil("Alba's pet back in the room", petBack, RECONNECT_MS)) << sAlba->program().Tail(30);
    EXPECT_TRUE(sBruno->WaitForLine("room: the pet " + std::to_string(sPetId) + " of player", RECONNECT_MS))
        << sBruno->program().Tail(30);
    Pause(DRIVE_MS);
    SaveBoth("after-restart");
}

}  // namespace
}  // namespace tl::test
