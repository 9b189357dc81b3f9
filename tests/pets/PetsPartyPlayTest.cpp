// Three players in the lobby and the timed effects of social items, each game on a display of its own and driven by
// real clicks: Alba uses one effect after another from the social items page (a cheer, low gravity, a flying disc, a
// selfie camera that takes her photo and becomes a polaroid whose tooltip shows it, a duck costume for the whole room,
// a grow spray that makes her bigger for half a minute, speed boots, a pet costume, a bag of gifts and a smoke bomb),
// and every effect shows on both her screen and Bruno's; then Carla comes into the lobby late and sees what is still
// running and standing; Alba empties the bag of gifts by the button over it, is rewarded for each take, and the bag
// vanishes from all three screens; last, Dora, a player on the wire, brings her puppy and fulfils five of its needs,
// and Alba and Bruno both see it celebrate and its tag rise to the second level.
// Every step leaves pictures of the screens in build/screens/pets-party-*.png.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ItemButtons.h"
#include "PetSetUp.h"
#include "robots/LobbyRobot.h"
#include "robots/RobotBackend.h"
#include "support/SaveScreen.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "party-2024";
constexpr int32_t PUPPY = 1;
constexpr char PET_NAME[] = "Pip";
constexpr char VIP_TIER[] = "VIP";
/// Where the panel's parts are on the stage: its open button while it is closed, the items' action button, the
/// first cell of the items page, and the confirm button of the question popup.
constexpr int OPEN_X = 52;
constexpr int OPEN_Y = 716;
constexpr int ITEMS_BUTTON_X = 512;
constexpr int ACTION_Y = 660;
constexpr int FIRST_ITEM_X = 236;
constexpr int FIRST_ITEM_Y = 690;
constexpr int CONFIRM_X = 610;
constexpr int CONFIRM_Y = 540;
constexpr char QUESTION_POPUP[] = "jsonsprite.simple_yes_no_popup_json_sprite";
constexpr int POPUP_TAPS = 3;
constexpr int POPUP_ANSWER_MS = 5000;
/// What the game logs once the panel has slid in, when its buttons take taps.
constexpr char PANEL_OPEN[] = "social actions: the panel is open";
/// A moment after a turn of the view, before the drive.
constexpr int SLIDE_MS = 600;
/// A turn of the view that faces the robot the other way, and the drive that takes it a few cells that way.
constexpr int TURN_AROUND_PIXELS = 900;
constexpr int AWAY_MS = 500;
/// How long an effect's look is left to settle before the pictures.
constexpr int SHOW_MS = 1500;
constexpr int RECONNECT_MS = 120000;
/// How long the late joiner's game is given to have built what its room's snapshot held.
constexpr int SNAPSHOT_MS = 30000;
constexpr char BAG_OF_GIFTS[] = "social_bag_of_gifts";
constexpr int32_t GIFTS = 6;
/// What the game logs once a tooltip's button has rested after a take and takes another.
constexpr char BUTTON_TAKES_TAPS[] = "social items: the button of social_bag_of_gifts takes taps again";
/// Dora's puppy stands this far beside the first player the room tells her of, its needs that Dora fulfils (each
/// worth 10 experience: five reach the pack's second level, at 50), and how long she waits between them.
constexpr double DORA_BESIDE = 48;
constexpr int32_t NEED = 1;
constexpr int32_t NEEDS_FULFILLED = 5;
constexpr int SECOND_NEED_MS = 1000;
constexpr int NUDGE_MS = 300;
/// How long the coins of the takes are given to reach the balance, and how often it is looked at.
constexpr int REWARDS_MS = 20000;
constexpr int REWARDS_POLL_MS = 200;
/// The selfie camera's name in the log lines, where its polaroid stands too, and how far in front of the polaroid's
/// middle Bruno stops who drives up to it (its tooltip opens within four cells).
constexpr char SELFIE_CAMERA[] = "social_selfie_camera";
constexpr double POLAROID_FRONT = 1.5 * WORLD_CELL;
/// A bag that was emptied stands this long still, and a little more for the clocks and the frames.
constexpr int EMPTIED_STANDS_MS = 10000 + 20000;
/// A timed effect counts as still running for the late joiner only while this much of its time is left when she is
/// in the room, for the clocks of the games and the room's to differ.
constexpr std::chrono::seconds CLOCKS_APART{5};

/// One use from the items page and what both games write when they show it.
struct PartyUse {
    const char* item;
    /// A picture name.
    const char* step;
    std::string shown;
    /// Whether Alba goes elsewhere to use it and comes back afterwards, so that the item that she places two cells
    /// ahead of her next finds its cell free, where it stands without the camera.
    bool awayAndBack = false;
    /// What both games write when the effect ends of itself, which the test waits for; none for one that outlasts it.
    std::string ended = {};
};

/// Held items come first on the page, in shop order, and each is held once: the next to use is always the first.
/// The selfie camera takes Alba's photo at its first flash, 5 s after she stands before it, and every game then shows
/// the camera as a polaroid of that photo. The grow spray lasts half a minute.
const std::vector<PartyUse> PARTY_USES = {
    {"social_mass_cheer", "cheer", "the own robot cheers"},
    {"social_low_gravity", "low-gravity", "social items: social_low_gravity makes the room's gravity"},
    {"social_flying_disc", "flying-disc", "social items: social_flying_disc puts a robot on a flying disc"},
    {"social_selfie_camera", "selfie-photo", "social items: a selfie camera shows its photo", true},
    {"social_mass_duck", "duck-costumes", "social items: social_robot_costume dresses a robot as vehicle.duck"},
    {"social_grow_spray", "grow-spray", "social items: social_grow_spray rescales a robot to", false,
     "social items: social_grow_spray ends and a robot goes back to its size"},
    {"social_speed_boots", "speed-boots", "social items: social_speed_boots speeds a robot up"},
    {"social_pet_costume", "pet-costume", "social items: social_pet_costume dresses a robot as a pet"},
    {"social_bag_of_gifts", "bag-of-gifts", "social items: social_bag_of_gifts stands as"},
    {"social_smoke_bomb", "smoke-bomb", "social items: social_smoke_bomb hides a robot in smoke"},
};

/// What the late joiner's game writes of an effect that the room's snapshot holds, and for a timed one how long it
/// lasts by the catalogue (none for what stands until it is emptied or taken away).
struct LateSight {
    const char* item;
    const char* shown;
    std::chrono::seconds lasts = {};
};

/// The room's low gravity lasts three minutes, the pet costume two; the bag of gifts and the polaroid stand.
const std::vector<LateSight> LATE_SIGHTS = {
    {"social_low_gravity", "social items: social_low_gravity makes the room's gravity", std::chrono::minutes(3)},
    {"social_pet_costume", "social items: social_pet_costume dresses a robot as a pet", std::chrono::minutes(2)},
    {"social_bag_of_gifts", "social items: social_bag_of_gifts stands as"},
    {"social_selfie_camera", "social items: social_selfie_camera stands as"},
};

/// Makes a player a VIP of the tier, as a purchase of the VIP package would, in the backend's store of logins: the
/// selfie camera is sold to VIPs only. It takes effect with the player's next login.
void GrantVipTier(const std::filesystem::path& backendData, const std::string& name, const std::string& tier) {
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = backendData / "social.sqlite";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << file;
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    sqlite3_stmt* update = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, "UPDATE logins SET vip_tier = ? WHERE name = ?", -1, &update, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_bind_text(update, 1, tier.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(update, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(database);
    EXPECT_EQ(sqlite3_changes(database), 1) << "no login is called " << name;
    sqlite3_finalize(update);
    sqlite3_close(database);
}

class PetsPartyPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path root = std::filesystem::current_path() / "build" / "play" / "pets-party";
        std::filesystem::remove_all(root);
        sRoot = root;
        sBackend = std::make_unique<PlayBackend>(root / "backend");
        sAlba = std::make_unique<PlayerWindow>("Alba", root / "alba", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sBruno =
            std::make_unique<PlayerWindow>("Bruno", root / "bruno", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sCarla =
            std::make_unique<PlayerWindow>("Carla", root / "carla", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    }
    void SetUp() override {
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (!sMet && test != "AlbaAndBrunoMeetWithAlbasPartyItems") {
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
        sCarla.reset();
        sAlba.reset();
        sBruno.reset();
        sBackend.reset();
    }

    static void SaveBoth(const std::string& step) {
        SaveScreen("pets-party-" + step + "-alba", *sAlba->Screen());
        SaveScreen("pets-party-" + step + "-bruno", *sBruno->Screen());
    }

    static void Pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

    /// Turns Bruno's view towards (x, z). A drag of the view turns the robot without a log line, so the way he looks
    /// is kept here from the meeting on, while he stands where he met Alba.
    static void BrunoLooksAt(double x, double z) { sBrunoView.heading += TurnTowards(*sBruno, sBrunoView, x, z); }

    /// Bruno drives up to the polaroid that the selfie camera became, from his side, until its tooltip opens for him
    /// too with Alba's photo on its button; both screens are pictured, and he drives back to where he met Alba, out
    /// of the way of what she puts down next.
    static void ShowThePolaroid(size_t brunoSawThePhoto) {
        const std::string tooltipShows = std::string("social items: the tooltip of ") + SELFIE_CAMERA + " shows at ";
        EXPECT_TRUE(sAlba->WaitForLine(tooltipShows)) << sAlba->program().Tail(20);
        const std::optional<std::string> stands =
            sBruno->program().LastLine(std::string("social items: ") + SELFIE_CAMERA + " stands as");
        const std::optional<Place> polaroid = stands ? PlaceIn(*stands) : std::nullopt;
        ASSERT_TRUE(polaroid) << "the game does not say where the polaroid stands: " << stands.value_or("");
        const Place met = StandingPlace(*sBruno);
        const double polaroidX = polaroid->x + WORLD_CELL / 2;
        const double polaroidZ = polaroid->z + WORLD_CELL / 2;
        const double away = std::max(1.0, std::hypot(met.x - polaroidX, met.z - polaroidZ));
        EXPECT_TRUE(DriveUpUntil(*sBruno, polaroidX + (met.x - polaroidX) / away * POLAROID_FRONT,
                                 polaroidZ + (met.z - polaroidZ) / away * POLAROID_FRONT, tooltipShows,
                                 brunoSawThePhoto))
            << "the polaroid's tooltip did not open for Bruno\n"
            << sBruno->program().Tail(20);
        RestingPlace(*sBruno, CurrentPlace(*sBruno));
        Pause(SHOW_MS);
        SaveBoth("selfie-polaroid");
        DriveTo(*sBruno, met.x, met.z);
        sBrunoView = RestingPlace(*sBruno, CurrentPlace(*sBruno));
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

    /// Turns the robot round and drives it a few cells, so that it faces the other way.
    static void TurnAndDrive(PlayerWindow& player) {
        player.Drag(TURN_AROUND_PIXELS);
        Pause(SLIDE_MS);
        player.Hold("w", AWAY_MS);
        RestingPlace(player, CurrentPlace(player));
    }

    /// Opens the panel on the items page, taps the first item, which must be `item`, and says yes to its question.
    static void UseFirstItem(PlayerWindow& player, const std::string& item) {
        const std::string pageShows = "social items: the page shows";
        const int pagesBefore = player.program().CountLines(pageShows);
        player.Click(OPEN_X, OPEN_Y);
        ASSERT_TRUE(player.WaitForLine("social actions: the panel opens")) << player.program().Tail(20);
        ASSERT_TRUE(player.WaitForLine(PANEL_OPEN)) << player.program().Tail(20);
        // The panel opens on the page it showed last, which says so first.
        if (player.program().CountLines(pageShows) == pagesBefore) {
            player.Click(ITEMS_BUTTON_X, ACTION_Y);
            ASSERT_TRUE(player.WaitForLine(pageShows)) << player.program().Tail(20);
        }
        player.Click(FIRST_ITEM_X, FIRST_ITEM_Y);
        ASSERT_TRUE(player.WaitForLine("social items: " + item + " tapped")) << player.program().Tail(20);
        // Only a popup that has come in takes taps.
        ASSERT_TRUE(player.WaitForLine(std::string("popups: a popup came in: ") + QUESTION_POPUP))
            << player.program().Tail(20);
        ASSERT_TRUE(TapUntil(player, CONFIRM_X, CONFIRM_Y, "social items: " + item + " is used"))
            << player.program().Tail(20);
    }

    static std::filesystem::path sRoot;
    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAlba;
    static std::unique_ptr<PlayerWindow> sBruno;
    static std::unique_ptr<PlayerWindow> sCarla;
    static inline Place sBrunoView;
    /// When Alba set about using each item, before the room started its time: a timed effect ends no earlier than
    /// its length after that.
    static inline std::map<std::string, std::chrono::steady_clock::time_point> sSetAbout;
    static inline bool sMet = false;
    static inline bool sCarlaSignedUp = false;
};

std::filesystem::path PetsPartyPlayTest::sRoot;
std::unique_ptr<PlayBackend> PetsPartyPlayTest::sBackend;
std::unique_ptr<PlayerWindow> PetsPartyPlayTest::sAlba;
std::unique_ptr<PlayerWindow> PetsPartyPlayTest::sBruno;
std::unique_ptr<PlayerWindow> PetsPartyPlayTest::sCarla;

TEST_F(PetsPartyPlayTest, AlbaAndBrunoMeetWithAlbasPartyItems) {
    // Carla's account is made first, so that coming back later is a quick login.
    ASSERT_TRUE(sCarla->Start()) << sCarla->program().Tail(20);
    ASSERT_TRUE(sCarla->SignUp(PASSWORD)) << sCarla->program().Tail(30);
    sCarla->Quit();
    sCarlaSignedUp = true;
    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->SignUp(PASSWORD)) << sAlba->program().Tail(30);
    sAlba->Quit();
    PetGifts gifts;
    gifts.petKind = PUPPY;
    gifts.petName = PET_NAME;
    for (const PartyUse& use : PARTY_USES) {
        gifts.socialItems.push_back(use.item);
    }
    std::string error;
    ASSERT_NO_FATAL_FAILURE(GrantVipTier(sRoot / "backend" / "data", "Alba", VIP_TIER));
    ASSERT_NE(GivePetAndItems(sBackend->address(), "Alba", PASSWORD, gifts, sRoot / "set-up", error), 0) << error;

    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->LogIn(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->Start()) << sBruno->program().Tail(20);
    ASSERT_TRUE(sBruno->SignUp(PASSWORD)) << sBruno->program().Tail(30);
    EXPECT_TRUE(sAlba->WaitForLine("joined; 2 robots in the room")) << sAlba->program().Tail(30);
    // Alba may join Bruno's game in the frame that it enters the room, before his sign-up is over.
    EXPECT_TRUE(sBruno->WaitForAnyLine("joined; 2 robots in the room", RECONNECT_MS)) << sBruno->program().Tail(30);
    // Bruno looks Alba's way, so that his screen shows what happens to her robot.
    const Place alba = CurrentPlace(*sAlba);
    sBrunoView = CurrentPlace(*sBruno);
    BrunoLooksAt(alba.x, alba.z);
    SaveBoth("met");
    sMet = true;
}

TEST_F(PetsPartyPlayTest, AlbaUsesHerEffectsOneAfterAnotherAndBothScreensShowEach) {
    for (const PartyUse& use : PARTY_USES) {
        SCOPED_TRACE(use.item);
        if (use.awayAndBack) {
            TurnAndDrive(*sAlba);
        }
        sSetAbout[use.item] = std::chrono::steady_clock::now();
        UseFirstItem(*sAlba, use.item);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(sAlba->WaitForLine(use.shown)) << sAlba->program().Tail(20);
        EXPECT_TRUE(sBruno->WaitForLine(use.shown)) << sBruno->program().Tail(20);
        const size_t brunoSawIt = sBruno->program().WaitedUpTo();
        Pause(SHOW_MS);
        SaveBoth(use.step);
        if (use.item == std::string(SELFIE_CAMERA)) {
            ShowThePolaroid(brunoSawIt);
        }
        if (!use.ended.empty()) {
            EXPECT_TRUE(sAlba->WaitForLine(use.ended)) << sAlba->program().Tail(20);
            EXPECT_TRUE(sBruno->WaitForLine(use.ended)) << sBruno->program().Tail(20);
            Pause(SHOW_MS);
            SaveBoth(std::string(use.step) + "-ended");
        }
        if (use.awayAndBack) {
            TurnAndDrive(*sAlba);
            const Place alba = CurrentPlace(*sAlba);
            BrunoLooksAt(alba.x, alba.z);
        }
    }
}

TEST_F(PetsPartyPlayTest, CarlaComesLateAndSeesWhatIsStillRunningAndStanding) {
    ASSERT_TRUE(sCarlaSignedUp);
    ASSERT_TRUE(sCarla->Start()) << sCarla->program().Tail(20);
    ASSERT_TRUE(sCarla->LogIn(PASSWORD)) << sCarla->program().Tail(30);
    EXPECT_TRUE(sCarla->WaitForLine("joined; 3 robots in the room", RECONNECT_MS)) << sCarla->program().Tail(30);
    // Carla is asked about every timed effect whose time is surely not over once she is in; on a slow machine the
    // uses take long enough for the first ones to have run out, which the room rightly no longer tells her of.
    const auto in = std::chrono::steady_clock::now();
    int timedRunning = 0;
    for (const LateSight& sight : LATE_SIGHTS) {
        SCOPED_TRACE(sight.item);
        ASSERT_TRUE(sSetAbout.contains(sight.item)) << "Alba did not use it";
        if (sight.lasts.count() > 0) {
            if (sSetAbout[sight.item] + sight.lasts < in + CLOCKS_APART) {
                continue;
            }
            ++timedRunning;
        }
        // The snapshot came while the game entered the lobby, before the login said it was in.
        EXPECT_TRUE(sCarla->WaitForAnyLine(sight.shown, SNAPSHOT_MS)) << sCarla->program().Tail(20);
    }
    EXPECT_GT(timedRunning, 0) << "every timed effect had run out before Carla came, so she saw none of them";
    Pause(SHOW_MS);
    SaveScreen("pets-party-late-joiner-carla", *sCarla->Screen());
    SaveBoth("late-joiner");
}

TEST_F(PetsPartyPlayTest, AlbaEmptiesTheBagOfGiftsIsRewardedForEachTakeAndTheBagVanishesEverywhere) {
    // The bag stands two cells ahead of Alba, so that its button shows over it for her where she stands.
    const std::string tooltip = std::string("social items: the tooltip of ") + BAG_OF_GIFTS + " shows at ";
    // Each take's coins reach Alba's balance by the lobby's push, which may come before or after the room's word.
    const std::string rewarded = "player: the soft balance goes from";
    const size_t before = sAlba->program().LinesWritten();
    for (int32_t take = 1; take <= GIFTS; ++take) {
        SCOPED_TRACE(take);
        const std::string left = std::string("social items: ") + BAG_OF_GIFTS + " has " + std::to_string(GIFTS - take);
        // After a take the button rests before it takes another.
        ASSERT_TRUE(sAlba->WaitUntil("the bag's button to take taps again", [&] {
            return sAlba->program().CountLinesFrom(before, BUTTON_TAKES_TAPS) >= take - 1;
        })) << sAlba->program().Tail(20);
        ASSERT_TRUE(PressItemButtonUntil(*sAlba, tooltip, left, "pets-party-bag")) << sAlba->program().Tail(20);
        EXPECT_TRUE(sBruno->WaitForLine(left)) << sBruno->program().Tail(20);
    }
    const auto everyTakeRewarded = [&] {
        return sAlba->program().CountLinesFrom(before, rewarded) >= GIFTS;
    };
    EXPECT_EQ(sAlba->program().WaitUntil(everyTakeRewarded, REWARDS_MS, REWARDS_POLL_MS),
              LoggedProgram::WaitEnd::Arrived)
        << sAlba->program().Tail(20);
    Pause(SHOW_MS);
    SaveBoth("bag-emptied");
    const std::string vanishes = std::string("world: the placed ") + BAG_OF_GIFTS + " ends and leaves the world";
    for (PlayerWindow* player : {sAlba.get(), sBruno.get(), sCarla.get()}) {
        EXPECT_TRUE(player->WaitForLine(vanishes, EMPTIED_STANDS_MS)) << player->program().Tail(20);
    }
    SaveBoth("bag-vanished");
}

TEST_F(PetsPartyPlayTest, DoraOnTheWireBringsAPuppyAndBothSeeItCelebrateItsNeedsAndItsTagRise) {
    robots::RobotBackend backend(sBackend->address());
    std::string error;
    const std::optional<uint16_t> port = backend.MultiplayerPort(error);
    ASSERT_TRUE(port) << error;
    std::optional<robots::RobotAccount> account = backend.SignUp("Dora", PASSWORD, error);
    ASSERT_TRUE(account) << error;
    robots::LobbyRobot dora(std::move(*account), *port);
    ASSERT_TRUE(dora.LogInToLobby(error)) << error;
    const std::vector<int32_t> featured = dora.FeaturedRobots();
    ASSERT_TRUE(dora.EnterLobbyRoom(featured.empty() ? 0 : featured.front(), error)) << error;
    // Dora stands beside the first player that the room tells her of, on that player's ground; Alba drives a little,
    // so that the room passes her place on.
    std::optional<robots::RelayedPlace> first;
    for (int wait = 0; wait < SNAPSHOT_MS && !first; wait += SLIDE_MS) {
        for (const robots::RelayedPlace& place : dora.ReadRoom()) {
            first = first ? first : std::optional<robots::RelayedPlace>(place);
        }
        if (!first) {
            sAlba->Hold("w", NUDGE_MS);
            Pause(SLIDE_MS);
        }
    }
    ASSERT_TRUE(first) << "the room told Dora of nobody";
    const Vec3 beside(first->position.x + DORA_BESIDE, first->position.y, first->position.z + DORA_BESIDE);
    ASSERT_TRUE(dora.BringPet(PUPPY, beside, error)) << error;
    dora.SendPosition(beside, first->position, 0, 0);
    const std::string arrives = "room: the pet " + std::to_string(dora.petId()) + " of player";
    ASSERT_TRUE(sAlba->WaitForLine(arrives)) << sAlba->program().Tail(20);
    ASSERT_TRUE(sBruno->WaitForLine(arrives)) << sBruno->program().Tail(20);

    for (int32_t need = 0; need < NEEDS_FULFILLED; ++need) {
        dora.FulfilNeed(NEED);
        dora.ReadRoom();
        Pause(SECOND_NEED_MS);
    }
    const std::string celebrates = "pets: the pet " + std::to_string(dora.petId()) + " celebrates a need fulfilled";
    const std::string levelTwo = "pets: the tag of the pet " + std::to_string(dora.petId()) + " shows level 2";
    for (PlayerWindow* player : {sAlba.get(), sBruno.get()}) {
        EXPECT_TRUE(player->WaitForAnyLine(celebrates, POPUP_ANSWER_MS)) << player->program().Tail(20);
        EXPECT_TRUE(player->WaitForAnyLine(levelTwo, POPUP_ANSWER_MS)) << player->program().Tail(20);
    }
    SaveBoth("need-fulfilled");
    EXPECT_FALSE(dora.Dropped());
}

}  // namespace
}  // namespace tl::test
