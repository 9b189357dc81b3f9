// Three players in the lobby and the timed effects of social items, each game on a display of its own and driven by
// real clicks: Alba uses one effect after another from the social items page (a cheer, low gravity, a flying disc, a
// duck costume for the whole room, speed boots, a pet costume, a bag of gifts and a smoke bomb), and every effect
// shows on both her screen and Bruno's; then Carla comes into the lobby late and sees what is still running and
// standing; last, Alba empties the bag of gifts by the button over it, is rewarded for each take, and the bag
// vanishes from all three screens. Every step leaves pictures of the screens in build/screens/pets-party-*.png.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ItemButtons.h"
#include "PetSetUp.h"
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
constexpr int SLIDE_MS = 600;
/// How long an effect's look is left to settle before the pictures.
constexpr int SHOW_MS = 1500;
constexpr int RECONNECT_MS = 120000;
/// How long the late joiner's game is given to have built what its room's snapshot held.
constexpr int SNAPSHOT_MS = 30000;
constexpr char BAG_OF_GIFTS[] = "social_bag_of_gifts";
constexpr int32_t GIFTS = 6;
/// The bag's button rests this long after each take before it takes another.
constexpr int BUTTON_REST_MS = 2500;
/// How long the coins of the takes are given to reach the balance, and how often it is looked at.
constexpr int REWARDS_MS = 20000;
constexpr int REWARDS_POLL_MS = 200;
/// A bag that was emptied stands this long still, and a little more for the clocks and the frames.
constexpr int EMPTIED_STANDS_MS = 10000 + 20000;

/// One use from the items page and what both games write when they show it.
struct PartyUse {
    const char* item;
    /// A picture name.
    const char* step;
    std::string shown;
};

/// Held items come first on the page, in shop order, and each is held once: the next to use is always the first.
const std::vector<PartyUse> PARTY_USES = {
    {"social_mass_cheer", "cheer", "the own robot cheers"},
    {"social_low_gravity", "low-gravity", "social items: social_low_gravity makes the room's gravity"},
    {"social_flying_disc", "flying-disc", "social items: social_flying_disc puts a robot on a flying disc"},
    {"social_mass_duck", "duck-costumes", "social items: social_robot_costume dresses a robot as vehicle.duck"},
    {"social_speed_boots", "speed-boots", "social items: social_speed_boots speeds a robot up"},
    {"social_pet_costume", "pet-costume", "social items: social_pet_costume dresses a robot as a pet"},
    {"social_bag_of_gifts", "bag-of-gifts", "social items: social_bag_of_gifts stands as"},
    {"social_smoke_bomb", "smoke-bomb", "social items: social_smoke_bomb hides a robot in smoke"},
};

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

    /// Opens the panel on the items page, taps the first item, which must be `item`, and says yes to its question.
    static void UseFirstItem(PlayerWindow& player, const std::string& item) {
        const std::string pageShows = "social items: the page shows";
        const int pagesBefore = player.program().CountLines(pageShows);
        player.Click(OPEN_X, OPEN_Y);
        ASSERT_TRUE(player.WaitForLine("social actions: the panel opens")) << player.program().Tail(20);
        // The panel opens on the page it showed last, which says so first.
        if (player.program().CountLines(pageShows) == pagesBefore) {
            Pause(SLIDE_MS);
            player.Click(ITEMS_BUTTON_X, ACTION_Y);
            ASSERT_TRUE(player.WaitForLine(pageShows)) << player.program().Tail(20);
        }
        Pause(SLIDE_MS);
        player.Click(FIRST_ITEM_X, FIRST_ITEM_Y);
        ASSERT_TRUE(player.WaitForLine("social items: " + item + " tapped")) << player.program().Tail(20);
        ASSERT_TRUE(player.WaitForLine(std::string("popups: a popup came in: ") + QUESTION_POPUP))
            << player.program().Tail(20);
        Pause(SLIDE_MS);
        ASSERT_TRUE(TapUntil(player, CONFIRM_X, CONFIRM_Y, "social items: " + item + " is used"))
            << player.program().Tail(20);
    }

    static std::filesystem::path sRoot;
    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAlba;
    static std::unique_ptr<PlayerWindow> sBruno;
    static std::unique_ptr<PlayerWindow> sCarla;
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
    ASSERT_NE(GivePetAndItems(sBackend->address(), "Alba", PASSWORD, gifts, sRoot / "set-up", error), 0) << error;

    ASSERT_TRUE(sAlba->Start()) << sAlba->program().Tail(20);
    ASSERT_TRUE(sAlba->LogIn(PASSWORD)) << sAlba->program().Tail(30);
    ASSERT_TRUE(sBruno->Start()) << sBruno->program().Tail(20);
    ASSERT_TRUE(sBruno->SignUp(PASSWORD)) << sBruno->program().Tail(30);
    EXPECT_TRUE(sAlba->WaitForLine("joined; 2 robots in the room")) << sAlba->program().Tail(30);
    // Alba may join Bruno's game in the frame that it enters the room, before his sign-up is over.
    EXPECT_TRUE(sBruno->program().WaitForAnyLine("joined; 2 robots in the room", RECONNECT_MS))
        << sBruno->program().Tail(30);
    // Bruno looks Alba's way, so that his screen shows what happens to her robot.
    const Place alba = CurrentPlace(*sAlba);
    TurnTowards(*sBruno, CurrentPlace(*sBruno), alba.x, alba.z);
    SaveBoth("met");
    sMet = true;
}

TEST_F(PetsPartyPlayTest, AlbaUsesHerEffectsOneAfterAnotherAndBothScreensShowEach) {
    for (const PartyUse& use : PARTY_USES) {
        SCOPED_TRACE(use.item);
        UseFirstItem(*sAlba, use.item);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_TRUE(sAlba->WaitForLine(use.shown)) << sAlba->program().Tail(20);
        EXPECT_TRUE(sBruno->WaitForLine(use.shown)) << sBruno->program().Tail(20);
        Pause(SHOW_MS);
        SaveBoth(use.step);
    }
}

TEST_F(PetsPartyPlayTest, CarlaComesLateAndSeesWhatIsStillRunningAndStanding) {
    ASSERT_TRUE(sCarlaSignedUp);
    ASSERT_TRUE(sCarla->Start()) << sCarla->program().Tail(20);
    ASSERT_TRUE(sCarla->LogIn(PASSWORD)) << sCarla->program().Tail(30);
    EXPECT_TRUE(sCarla->WaitForLine("joined; 3 robots in the room", RECONNECT_MS)) << sCarla->program().Tail(30);
    // The room's low gravity lasts three minutes, the pet costume two, and the bag of gifts stands ten.
    for (const char* running :
         {"social items: social_low_gravity makes the room's gravity",
          "social items: social_pet_costume dresses a robot as a pet", "social items: social_bag_of_gifts stands as"}) {
        // The snapshot came while the game entered the lobby, before the login said it was in.
        EXPECT_TRUE(sCarla->program().WaitForAnyLine(running, SNAPSHOT_MS)) << sCarla->program().Tail(20);
    }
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
        Pause(BUTTON_REST_MS);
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

}  // namespace
}  // namespace tl::test
