// Two players at the real game, each on a display of its own, against the real backend, each with a robot of their
// own: Ann's carries the flamer, Ben's the hammer and the small shield. The pack has a four-minute round that the
// first blast ends, so that the drive across the arena fits in. Ann drives at Ben until her flamer burns him by
// itself at short range: his shield takes the first of it, then his health. She turns away and drives off, and his
// shield comes back. Then she drives into him: his hammer swings by itself and hurts her while her flame burns on,
// until the room blasts one of them and the kill goal ends the round. Pictures in build/screens/battle-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lobbyplay/AccountRobots.h"
#include "support/SaveScreen.h"
#include "support/play/PackCopy.h"
#include "support/play/PlayBackend.h"
#include "support/play/PlayerDriving.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

constexpr int STAGE_WIDTH = 1024;
constexpr int STAGE_HEIGHT = 768;
constexpr char PASSWORD[] = "arena-2024";
/// The flamer and the hammer with their default skins, and the small shield, by the catalogues' ids.
const RobotWeapon FLAMER{"weapon_flamer", 3, 307};
const RobotWeapon HAMMER{"weapon_hammer", 4, 310};
constexpr int32_t SMALL_SHIELD = 1;
/// A round long enough to drive across the arena twice, which the first blast ends, and robots four times as sturdy
/// as the pack's: a flame burns a robot down within seconds by itself, and a busy machine's player needs that long to
/// see it and drive off before the flame blasts it.
const std::map<std::string, std::string> ROUND_PARAMETERS = {
    {"deathmatchRoundTime", "4"}, {"battleEndKillGoal", "1"}, {"robot_stats_health_base_value", "400"}};
/// The game saves a robot only with weapons that its owner holds.
constexpr char STARTER_SKINS[] = "initialUserInventorySkin";
constexpr char FLAMER_AND_HAMMER_SKINS[] = ";weapon_flamer_skin_default;weapon_hammer_skin_default";
constexpr int ROUND_MS = 240000;
/// Short drives at the other robot, each followed by a look at what the room did.
constexpr int APPROACH_STEPS = 40;
constexpr int APPROACH_DRIVE_MS = 600;
/// Within this, a flamer's reach and a little more, the steps are short, so that Ann stops while only her flame
/// reaches Ben and his hammer does not reach her yet.
constexpr double NEAR_UNITS = 160;
constexpr int NEAR_DRIVE_MS = 200;
/// The room brings a shield back 5 s after the last hit; room for a slow machine.
constexpr int SHIELD_BACK_MS = 20000;
/// A fight at close range to a blast, with room for a slow machine, and how long the two fight between closing in.
/// A busy machine reports fewer of the flame's hits a second: one such run burnt 381 of Ben's 427 in a minute.
constexpr int FIGHT_MS = 120000;
constexpr int FIGHT_LOOK_MS = 2000;
/// The flame's reach. A robot within it whose flame does not burn faces away, having slid past the other: a short
/// drive and its slide carry a robot three to six cells, so a drive at him from there takes her past him again.
constexpr double FLAME_REACH_UNITS = 6 * WORLD_CELL;
/// Ann turns away from Ben and drives off, out of her flamer's reach.
constexpr double AWAY_UNITS = 10 * WORLD_CELL;
constexpr int AWAY_DRIVE_MS = 700;
/// A popup's fade in, before its picture is taken.
constexpr int FADE_MS = 400;
/// The game's line when the room blasts the own robot.
constexpr char BLASTED[] = "battle: the own robot was blasted by player";
/// The game's line when the room ends the round.
constexpr char ROUND_OVER[] = "battle: the room state is now 1";
/// A spot of the battle's clock panel, and its navy, which the end of a round hides with the rest of the HUD.
constexpr int CLOCK_X = 440;
constexpr int CLOCK_Y = 40;
constexpr uint32_t CLOCK_NAVY = 0x1F3552;
constexpr int COLOUR_TOLERANCE = 12;
constexpr int CLOCK_GONE_MS = 15000;
/// The end of a round shows its banner a second after it begins, fading in for half a second.
constexpr int WINNER_LINE_MS = 1500;

/// The changes of the player's own shield that its game logged, in order, as (from, to).
std::vector<std::pair<int, int>> ShieldChanges(PlayerWindow& player) {
    static const std::regex change(R"(room: the own shield goes from ([0-9]+) to ([0-9]+))");
    const std::string text = player.program().Text();
    std::vector<std::pair<int, int>> changes;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), change); found != std::sregex_iterator();
         ++found) {
        changes.emplace_back(std::stoi((*found)[1]), std::stoi((*found)[2]));
    }
    return changes;
}

/// Whether the shield was lowered and then raised again, as the room brings a shield back some time after its last
/// hit.
bool ShieldCameBack(PlayerWindow& player) {
    const std::vector<std::pair<int, int>> changes = ShieldChanges(player);
    const auto fell =
        std::find_if(changes.begin(), changes.end(), [](const auto& change) { return change.second < change.first; });
    return std::any_of(fell, changes.end(), [](const auto& change) { return change.second > change.first; });
}

/// Whether the shield has taken a hit.
bool ShieldWasHit(PlayerWindow& player) {
    const std::vector<std::pair<int, int>> changes = ShieldChanges(player);
    return std::any_of(changes.begin(), changes.end(), [](const auto& change) { return change.second < change.first; });
}

/// The round's parameters, and both players holding the flamer and the hammer from the start, as players who bought
/// them would: the pack's starter skins with the two weapons' default skins after them, so that the blue blaster stays
/// the starter weapon.
std::map<std::string, std::string> PackParameters() {
    std::map<std::string, std::string> parameters = ROUND_PARAMETERS;
    parameters[STARTER_SKINS] = PackParameter(STARTER_SKINS) + FLAMER_AND_HAMMER_SKINS;
    return parameters;
}

/// The id of the other player, whose robot's weapon the player's game saw strike by itself.
std::string StrikerSeenBy(PlayerWindow& player) {
    static const std::regex strike(R"(battle: player ([0-9]+) strikes)");
    const std::optional<std::string> line = player.program().LastLine(" strikes");
    std::smatch found;
    return line && std::regex_search(*line, found, strike) ? found[1].str() : "";
}

/// Turns the player's robot away from `from` and drives off, out of a flamer's reach of it; where it let go.
Place DriveAway(PlayerWindow& player, const Place& at, const Place& from) {
    const double apart = std::max(1.0, std::hypot(at.x - from.x, at.z - from.z));
    return DriveStep(player, at, at.x + (at.x - from.x) / apart * AWAY_UNITS,
                     at.z + (at.z - from.z) / apart * AWAY_UNITS, AWAY_DRIVE_MS);
}

/// Drives `player` a little towards where `other` stands, as the room reads where a robot faces from where it
/// drives, and waits until it comes to rest: its weapon then faces the way the other comes.
void FaceTheOther(PlayerWindow& player, PlayerWindow& other) {
    const Place there = CurrentPlace(other);
    RestingPlace(player, DriveStep(player, CurrentPlace(player), there.x, there.z, NEAR_DRIVE_MS));
}

class BattleWeaponsPlayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        sRoot = std::filesystem::current_path() / "build" / "play" / "battleweapons";
        std::filesystem::remove_all(sRoot);
        const std::filesystem::path pack = CompilePackWith(sRoot / "pack", PackParameters());
        sBackend = std::make_unique<PlayBackend>(sRoot / "backend", pack);
        sAnn = std::make_unique<PlayerWindow>("Ann", sRoot / "ann", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
        sBen = std::make_unique<PlayerWindow>("Ben", sRoot / "ben", sBackend->address(), STAGE_WIDTH, STAGE_HEIGHT);
    }
    static void TearDownTestSuite() {
        sAnn.reset();
        sBen.reset();
        sBackend.reset();
    }
    static void SaveBoth(const std::string& step) {
        SaveScreen("battle-" + step + "-ann", *sAnn->Screen());
        SaveScreen("battle-" + step + "-ben", *sBen->Screen());
    }
    /// Drives `driver` at `target`, which stands where it came to rest, in steps that grow short as it comes near,
    /// until `arrived` holds; whether it did. Each step starts where the last one came to rest: heading for the target
    /// from where the robot let go, with the slide after it unreckoned, circles the target at the slide's distance.
    static bool ApproachUntil(PlayerWindow& driver, PlayerWindow& target, const std::function<bool()>& arrived) {
        const Place other = StandingPlace(target);
        Place at = StandingPlace(driver);
        for (int step = 0; step < APPROACH_STEPS; ++step) {
            if (arrived()) {
                return true;
            }
            const bool near = std::hypot(other.x - at.x, other.z - at.z) < NEAR_UNITS;
            at =
                RestingPlace(driver, DriveStep(driver, at, other.x, other.z, near ? NEAR_DRIVE_MS : APPROACH_DRIVE_MS));
        }
        return arrived();
    }

    /// Both weapons work by themselves at close range: `driver` stays where her flame reaches `target`, and closes
    /// in again only once it stops reaching him, as a hammer's blows and a slide push the two apart, until the room
    /// ends the round; whether it did. A drive while the flame burns would only carry her past him.
    static bool FightUntilTheRoundEnds(PlayerWindow& driver, PlayerWindow& target) {
        const std::string burns = "battle: player " + StrikerSeenBy(target) + " hit player";
        const size_t from = driver.program().LinesWritten();
        const auto over = [&] {
            return driver.program().CountLinesFrom(from, ROUND_OVER) > 0;
        };
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(FIGHT_MS);
        while (std::chrono::steady_clock::now() < end) {
            const size_t look = driver.program().LinesWritten();
            if (driver.WaitUntil("the round's end", over, FIGHT_LOOK_MS)) {
                return true;
            }
            if (driver.program().CountLinesFrom(look, burns) == 0) {
                CloseInUntilTheFlameBurns(driver, target, burns, end);
            }
        }
        return over();
    }

    /// Brings `driver` back to where her flame reaches `target`, by the game's line `burns` of her hits, or until
    /// `end`: from within the flame's reach, she first drives off a little.
    static void CloseInUntilTheFlameBurns(PlayerWindow& driver, PlayerWindow& target, const std::string& burns,
                                          std::chrono::steady_clock::time_point end) {
        const Place other = StandingPlace(target);
        const Place at = StandingPlace(driver);
        const double apart = std::hypot(at.x - other.x, at.z - other.z);
        if (apart < FLAME_REACH_UNITS) {
            DriveAway(driver, at, other);
            RestingPlace(driver, at);
        }
        const size_t since = driver.program().LinesWritten();
        ApproachUntil(driver, target, [&] {
            return driver.program().CountLinesFrom(since, burns) > 0 || std::chrono::steady_clock::now() >= end;
        });
    }

    static std::filesystem::path sRoot;
    static std::unique_ptr<PlayBackend> sBackend;
    static std::unique_ptr<PlayerWindow> sAnn;
    static std::unique_ptr<PlayerWindow> sBen;
};

std::filesystem::path BattleWeaponsPlayTest::sRoot;
std::unique_ptr<PlayBackend> BattleWeaponsPlayTest::sBackend;
std::unique_ptr<PlayerWindow> BattleWeaponsPlayTest::sAnn;
std::unique_ptr<PlayerWindow> BattleWeaponsPlayTest::sBen;

TEST_F(BattleWeaponsPlayTest, AFlamerBurnsAShieldThatComesBackAndAHammerSwingsUntilTheKillGoalEndsTheRound) {
    // Both sign up, leave, and are given their robots with weapons they hold, as the robot editor would save them;
    // the next game of each fights with that robot.
    for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
        ASSERT_TRUE(player->Start()) << player->program().Tail(20);
        ASSERT_TRUE(player->SignUp(PASSWORD)) << player->program().Tail(30);
        player->Quit();
    }
    EXPECT_EQ(SaveArmedRobot(sBackend->address(), "Ann", PASSWORD, FLAMER, {}, sRoot / "ann-robot"), "");
    EXPECT_EQ(SaveArmedRobot(sBackend->address(), "Ben", PASSWORD, HAMMER, {SMALL_SHIELD}, sRoot / "ben-robot"), "");
    for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
        ASSERT_TRUE(player->Start()) << player->program().Tail(20);
        ASSERT_TRUE(player->LogIn(PASSWORD)) << player->program().Tail(30);
    }
    for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
        ASSERT_TRUE(DriveIntoTheBattlePortal(*player)) << player->program().Tail(40);
    }
    for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
        ASSERT_TRUE(player->WaitForAnyLine("battle: the round is in play", ROUND_MS)) << player->name() << "\n"
                                                                                      << player->program().Tail(40);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(FADE_MS));
    SaveBoth("armed");

    // Ben drives a little towards Ann, as the room reads where a robot faces from where it drives: his hammer faces
    // the way she comes, and it swings once she is near, before her flame burns him down. She drives at him until her
    // flamer burns him by itself: his shield takes it first.
    FaceTheOther(*sBen, *sAnn);
    const bool burning =
        ApproachUntil(*sAnn, *sBen, [] { return sBen->program().CountLines(" strikes") > 0 && ShieldWasHit(*sBen); });
    ASSERT_TRUE(burning) << sAnn->program().Tail(30) << "\n" << sBen->program().Tail(30);
    SaveBoth("flame");
    SaveScreen("battle-shield-absorbs-ben", *sBen->Screen());

    // She turns away and drives off a little, as the room reads where a robot heads from where it drives; the flame
    // stops, and after a while the room brings Ben's shield back.
    DriveAway(*sAnn, CurrentPlace(*sAnn), StandingPlace(*sBen));
    const bool back = sBen->WaitUntil(
        "Ben's shield to come back", [] { return ShieldCameBack(*sBen); }, SHIELD_BACK_MS);
    ASSERT_TRUE(back) << sAnn->program().Tail(30) << "\n" << sBen->program().Tail(30);
    SaveScreen("battle-shield-back-ben", *sBen->Screen());
    ASSERT_EQ(sBen->program().CountLines(BLASTED), 0) << "the flame blasted Ben before Ann drove off\n"
                                                      << sBen->program().Tail(30);

    // She turns back and drives into him: his hammer swings by itself and hurts her, her flame burns on, until one
    // of them is blasted and the round ends at the kill goal. Her flame needs no facing, so she may have burned him
    // from his side and driven off further to it: he faces her again first, or she would come at the hammer's back.
    FaceTheOther(*sBen, *sAnn);
    sAnn->program().SkipWrittenLines();
    const bool swinging = ApproachUntil(*sAnn, *sBen, [] { return sAnn->program().CountLines(" strikes") > 0; });
    ASSERT_TRUE(swinging) << sAnn->program().Tail(30) << "\n" << sBen->program().Tail(30);
    SaveBoth("hammer");
    const bool over = FightUntilTheRoundEnds(*sAnn, *sBen);
    ASSERT_TRUE(over) << sAnn->program().Tail(30) << "\n" << sBen->program().Tail(30);
    const int blasts = sAnn->program().CountLines(BLASTED) + sBen->program().CountLines(BLASTED);
    // The room checks the kill goal once a step, after the hits that came in since the last: when the flame and the
    // hammer finish both robots within one step, both blasts count.
    EXPECT_GE(blasts, 1);
    EXPECT_LE(blasts, 2);
    // Ben's game comes to the room's word in a frame of its own, which a busy machine may give it long after Ann's.
    ASSERT_TRUE(sBen->WaitForLine(ROUND_OVER)) << sBen->program().Tail(30);
    // The frame that takes the blast and the round's end also brings the blast's first explosion, which a busy
    // machine draws late: the pictures wait until the end of the round has hidden the battle's clock on each
    // screen, and then for the banner that says that the match is finished.
    for (PlayerWindow* player : {sAnn.get(), sBen.get()}) {
        EXPECT_TRUE(player->WaitForOtherColour(CLOCK_X, CLOCK_Y, CLOCK_NAVY, COLOUR_TOLERANCE, CLOCK_GONE_MS))
            << player->name() << ": the battle's clock still shows after the round's end";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(WINNER_LINE_MS));
    SaveBoth("kill-goal");
}

}  // namespace
}  // namespace tl::test
